/*
 * Battle zone and ranking calls, with a handler for each send. All bodies are empty, so a battle
 * can be started, revived in or finished through them without a request or a change of state.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendGetBattleZoneReq() {}
void NHttpConnector::SendBattleInfoReq() {}
void NHttpConnector::SendGetColloseumRankReq() {}
void NHttpConnector::SendGetColloseumLogReq() {}
void NHttpConnector::SendBattleStartReq() {}
void NHttpConnector::SendGetGameServerInfoReq() {}
void NHttpConnector::SendBattleReviveReq() {}
// All three arguments are plain ints, so only their order tells them apart at the call.
void NHttpConnector::SendBattleResultReq(int, int, int) {}

void NHttpConnector::RecvGetBattleZoneAck(const JsonView&) {}
void NHttpConnector::RecvBattleInfoAck(const JsonView&) {}
void NHttpConnector::RecvGetColloseumRankAck(const JsonView&) {}
void NHttpConnector::RecvGetColloseumLogAck(const JsonView&) {}
void NHttpConnector::RecvBattleStartAck(const JsonView&) {}
void NHttpConnector::RecvGetGameServerInfoAck(const JsonView&) {}
void NHttpConnector::RecvBattleReviveAck(const JsonView&) {}
void NHttpConnector::RecvBattleResultAck(const JsonView&) {}

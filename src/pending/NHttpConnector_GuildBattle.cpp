/*
 * Guild battle calls, with a handler for each send. Start and result are not reported anywhere,
 * and the rank list reply is dropped unread.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendRegisterMercenaryReq(int) {}
void NHttpConnector::SendGuildBattleStartReq() {}
void NHttpConnector::SendGuildBattleResultReq(bool) {}
void NHttpConnector::SendGetGuildBattleRankListReq() {}

void NHttpConnector::RecvRegisterMercenaryAck(const JsonView&) {}
void NHttpConnector::RecvGuildBattleStartAck(const JsonView&) {}
void NHttpConnector::RecvGuildBattleResultAck(const JsonView&) {}
void NHttpConnector::RecvGetGuildBattleRankListAck(const JsonView&) {}

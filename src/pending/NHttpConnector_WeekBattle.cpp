/*
 * Week battle calls, with a handler for each send. Neither the start nor the outcome passed in
 * goes any further.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendGetWeekBattleInfoReq() {}
void NHttpConnector::SendWeekBattleStartReq(int) {}
void NHttpConnector::SendWeekBattleResultReq(bool) {}

void NHttpConnector::RecvGetWeekBattleInfoAck(const JsonView&) {}
void NHttpConnector::RecvWeekBattleStartAck(const JsonView&) {}
void NHttpConnector::RecvWeekBattleResultAck(const JsonView&) {}

/*
 * Two parallel sets of calls, PvP and DayPvP, covering team, ranking, targets, start, result and
 * the reset of the count. The sets match in order and parameters, and each send has its handler.
 * All return at once, so no match is reported and no count is reset.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendSetPvPTeamReq() {}
void NHttpConnector::SendGetPvPTeamReq() {}
void NHttpConnector::SendGetPvPRankReq() {}
void NHttpConnector::SendGetPvPTargetReq() {}
void NHttpConnector::SendPvPStartReq(int) {}
void NHttpConnector::SendPvPResultReq(bool) {}
void NHttpConnector::SendResetPvPCountReq() {}
// From here on the names carry Day. A call from the wrong set compiles just as well, since the
// parameters are the same.
void NHttpConnector::SendSetDayPvPTeamReq() {}
void NHttpConnector::SendGetDayPvPTeamReq() {}
void NHttpConnector::SendGetDayPvPRankReq() {}
void NHttpConnector::SendGetDayPvPTargetReq() {}
void NHttpConnector::SendDayPvPStartReq(int) {}
void NHttpConnector::SendDayPvPResultReq(bool) {}
void NHttpConnector::SendResetDayPvPCountReq() {}

void NHttpConnector::RecvSetPvPTeamAck(const JsonView&) {}
void NHttpConnector::RecvGetPvPTeamAck(const JsonView&) {}
void NHttpConnector::RecvGetPvPRankAck(const JsonView&) {}
void NHttpConnector::RecvGetPvPTargetAck(const JsonView&) {}
void NHttpConnector::RecvPvPStartAck(const JsonView&) {}
void NHttpConnector::RecvPvPResultAck(const JsonView&) {}
void NHttpConnector::RecvResetPvPCountAck(const JsonView&) {}
// The handlers keep the same split, with the Day set second.
void NHttpConnector::RecvSetDayPvPTeamAck(const JsonView&) {}
void NHttpConnector::RecvGetDayPvPTeamAck(const JsonView&) {}
void NHttpConnector::RecvGetDayPvPRankAck(const JsonView&) {}
void NHttpConnector::RecvGetDayPvPTargetAck(const JsonView&) {}
void NHttpConnector::RecvDayPvPStartAck(const JsonView&) {}
void NHttpConnector::RecvDayPvPResultAck(const JsonView&) {}
void NHttpConnector::RecvResetDayPvPCountAck(const JsonView&) {}

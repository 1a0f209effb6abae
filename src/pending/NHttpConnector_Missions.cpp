/*
 * Mission calls, with a handler for each send. The two sets of counts are neither read nor reset,
 * so the caller still holds them afterwards.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendGetMissionInfoReq() {}
void NHttpConnector::SendAddMissionCountReq(const MissionCounts&, const MissionCounts&) {}
void NHttpConnector::SendMissionRewardReq(int) {}

void NHttpConnector::RecvGetMissionInfoAck(const JsonView&) {}
void NHttpConnector::RecvAddMissionCountAck(const JsonView&) {}
void NHttpConnector::RecvMissionRewardAck(const JsonView&) {}

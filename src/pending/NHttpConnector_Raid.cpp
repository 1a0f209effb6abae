/*
 * Raid calls with empty bodies: no server information or key is requested, and no result is
 * reported.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendGetRaidLobbyServerInfoReq(int) {}
void NHttpConnector::SendGetRaidKeyReq(int) {}
// Has neither the Req ending nor a handler of its own name.
void NHttpConnector::SendStartRaid() {}
void NHttpConnector::SendResultRaidReq(int, bool) {}

void NHttpConnector::RecvGetRaidLobbyServerInfoAck(const JsonView&) {}
void NHttpConnector::RecvGetRaidKeyAck(const JsonView&) {}
void NHttpConnector::RecvResultRaidAck(const JsonView&) {}

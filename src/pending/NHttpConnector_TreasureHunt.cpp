/*
 * Treasure hunt calls, with a handler for each send. None takes an argument, and none fetches,
 * rewards or refreshes anything.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendGetTreasureHuntInfoReq() {}
void NHttpConnector::SendGetTreasureHuntRewardReq() {}
void NHttpConnector::SendRefreshTreasureHuntReq() {}

void NHttpConnector::RecvGetTreasureHuntInfoAck(const JsonView&) {}
void NHttpConnector::RecvGetTreasureHuntRewardAck(const JsonView&) {}
void NHttpConnector::RecvRefreshTreasureHuntAck(const JsonView&) {}

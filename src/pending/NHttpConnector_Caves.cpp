/*
 * Cave calls, with a handler for each send. Starting, finishing, cancelling or collecting has no
 * effect here: no request goes out and no reply is read.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendGetCaveListReq() {}
// The party is taken by reference and is neither copied nor changed.
void NHttpConnector::SendStartCaveReq(int, const HeroParty&) {}
void NHttpConnector::SendBuyCaveReq(int) {}
void NHttpConnector::SendNowEndCaveReq(int) {}
void NHttpConnector::SendCaveRewardReq(int) {}
void NHttpConnector::SendCancelCaveReq(int) {}

void NHttpConnector::RecvGetCaveListAck(const JsonView&) {}
void NHttpConnector::RecvStartCaveAck(const JsonView&) {}
void NHttpConnector::RecvBuyCaveAck(const JsonView&) {}
void NHttpConnector::RecvNowEndCaveAck(const JsonView&) {}
void NHttpConnector::RecvCaveRewardAck(const JsonView&) {}
void NHttpConnector::RecvCancelCaveAck(const JsonView&) {}

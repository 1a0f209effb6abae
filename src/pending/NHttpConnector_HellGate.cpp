/*
 * Two parallel sets of calls, one named Hell and one named HellGateHell, with the same parameters
 * in both. Each send has its handler, and all bodies are empty.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendHellInfoReq() {}
void NHttpConnector::SendGetHellTableReq() {}
void NHttpConnector::SendHellStartReq(int) {}
void NHttpConnector::SendHellResultReq(bool) {}
// The second set starts here. Its names differ from the first only by the added HellGate, so a
// wrong pick still compiles.
void NHttpConnector::SendHellGateHellInfoReq() {}
void NHttpConnector::SendGetHellGateHellTableReq() {}
void NHttpConnector::SendHellGateHellStartReq(int) {}
void NHttpConnector::SendHellGateHellResultReq(bool) {}

void NHttpConnector::RecvHellInfoAck(const JsonView&) {}
void NHttpConnector::RecvGetHellTableAck(const JsonView&) {}
void NHttpConnector::RecvHellStartAck(const JsonView&) {}
void NHttpConnector::RecvHellResultAck(const JsonView&) {}
void NHttpConnector::RecvHellGateHellInfoAck(const JsonView&) {}
void NHttpConnector::RecvGetHellGateHellTableAck(const JsonView&) {}
void NHttpConnector::RecvHellGateHellStartAck(const JsonView&) {}
void NHttpConnector::RecvHellGateHellResultAck(const JsonView&) {}

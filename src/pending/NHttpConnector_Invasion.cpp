/*
 * Invasion calls from the search for a target to the result and the log, with a handler for each
 * send. No step leads to the next, since no request goes out and no handler acts on its reply.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendCanInWorldReq() {}
// Spelled Invad here and in its handler, but Invade in the other names.
void NHttpConnector::SendSearchInvadReq() {}
void NHttpConnector::SendGetTargetMapReq(int) {}
void NHttpConnector::SendSetInvadeDefenseTeamReq() {}
void NHttpConnector::SendGetInvadeTargetTeamReq() {}
void NHttpConnector::SendInvadeStartReq() {}
void NHttpConnector::SendInvadeResultReq(bool) {}
void NHttpConnector::SendGetInvadeLogReq() {}

void NHttpConnector::RecvCanInWorldAck(const JsonView&) {}
void NHttpConnector::RecvSearchInvadAck(const JsonView&) {}
void NHttpConnector::RecvGetTargetMapAck(const JsonView&) {}
void NHttpConnector::RecvSetInvadeDefenseTeamAck(const JsonView&) {}
void NHttpConnector::RecvGetInvadeTargetTeamAck(const JsonView&) {}
void NHttpConnector::RecvInvadeStartAck(const JsonView&) {}
void NHttpConnector::RecvInvadeResultAck(const JsonView&) {}
void NHttpConnector::RecvGetInvadeLogAck(const JsonView&) {}

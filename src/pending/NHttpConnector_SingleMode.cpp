/*
 * Single mode calls for information, start, result, reward and reset, with a handler for each
 * send. They return at once, so a result passed in here is not stored or sent.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendGetSingleModeInfoReq() {}
void NHttpConnector::SendSingleModeStartReq(int) {}
void NHttpConnector::SendSingleModeResultReq(int, bool) {}
void NHttpConnector::SendGetSingleModeRewardReq(int) {}
void NHttpConnector::SendResetSingleModeCountReq(int) {}

void NHttpConnector::RecvGetSingleModeInfoAck(const JsonView&) {}
void NHttpConnector::RecvSingleModeStartAck(const JsonView&) {}
void NHttpConnector::RecvSingleModeResultAck(const JsonView&) {}
void NHttpConnector::RecvGetSingleModeRewardAck(const JsonView&) {}
void NHttpConnector::RecvResetSingleModeCountAck(const JsonView&) {}

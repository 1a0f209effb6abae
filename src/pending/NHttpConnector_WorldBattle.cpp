/*
 * Defines three request senders and three reply handlers with empty bodies, so no packet goes out
 * and a reply's JSON is dropped unread.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendGameStartReq(int) {}
void NHttpConnector::SendGameResultReq(bool) {}
void NHttpConnector::SendSweepStartReq(int, int) {}

void NHttpConnector::RecvGameStartAck(const JsonView&) {}
void NHttpConnector::RecvGameResultAck(const JsonView&) {}
void NHttpConnector::RecvSweepStartAck(const JsonView&) {}

/*
 * Mail calls with empty bodies: no list is fetched and no present is collected.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendMailList() {}
void NHttpConnector::SendMailPresentListReq() {}
void NHttpConnector::SendMailGiftStaminaListReq() {}
void NHttpConnector::SendRecvMailPresentReq(int) {}
void NHttpConnector::SendRecvMailGiftStaminaReq(int) {}

void NHttpConnector::RecvMailPresentListAck(const JsonView&) {}
void NHttpConnector::RecvMailGiftStaminaListAck(const JsonView&) {}
// The doubled Recv is the handler's prefix followed by a protocol name that itself begins with
// Recv.
void NHttpConnector::RecvRecvMailPresentAck(const JsonView&) {}
void NHttpConnector::RecvRecvMailGiftStaminaAck(const JsonView&) {}

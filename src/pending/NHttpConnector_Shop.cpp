/*
 * Shop and package calls, with a handler for each send. Nothing is listed or bought through them,
 * and the popup calls record no choice.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendGetShopListReq() {}
void NHttpConnector::SendBuyShopItemReq(int) {}
void NHttpConnector::SendGetPackageListReq() {}
void NHttpConnector::SendBuyPackageReq(int) {}
void NHttpConnector::SendGetDayPackageListReq() {}
// A second request beside the one without a number. It has its own handler,
// RecvGetDayPackageList2Ack, so the two replies stay apart; the popup pair is split in the same
// way.
void NHttpConnector::SendGetDayPackageList2Req() {}
void NHttpConnector::SendNoDayPopupReq() {}
void NHttpConnector::SendNoDayPopup2Req() {}

void NHttpConnector::RecvGetShopListAck(const JsonView&) {}
void NHttpConnector::RecvBuyShopItemAck(const JsonView&) {}
void NHttpConnector::RecvGetPackageListAck(const JsonView&) {}
void NHttpConnector::RecvBuyPackageAck(const JsonView&) {}
void NHttpConnector::RecvGetDayPackageListAck(const JsonView&) {}
void NHttpConnector::RecvGetDayPackageList2Ack(const JsonView&) {}
void NHttpConnector::RecvNoDayPopupAck(const JsonView&) {}
void NHttpConnector::RecvNoDayPopup2Ack(const JsonView&) {}

/*
 * World map, tax, city and stamina calls, with a handler for each send. No tax is collected and no
 * stamina is bought, because both halves are empty.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendGetMapInfoReq() {}
// Recv is part of the protocol's name here, so this is still a request, and its handler is
// RecvRecvTaxAck.
void NHttpConnector::SendRecvTaxReq(int) {}
void NHttpConnector::SendRecvTaxAllReq() {}
void NHttpConnector::SendUpdateTaxReq(int) {}
void NHttpConnector::SendAddCityExpReq(int, int) {}
void NHttpConnector::SendGetCIDInfoReq(int) {}
void NHttpConnector::SendGetStaminaReq() {}
void NHttpConnector::SendBuyStaminaInfoReq() {}
void NHttpConnector::SendBuyStaminaReq() {}

void NHttpConnector::RecvGetMapInfoAck(const JsonView&) {}
void NHttpConnector::RecvRecvTaxAck(const JsonView&) {}
void NHttpConnector::RecvRecvTaxAllAck(const JsonView&) {}
void NHttpConnector::RecvUpdateTaxAck(const JsonView&) {}
void NHttpConnector::RecvAddCityExpAck(const JsonView&) {}
void NHttpConnector::RecvGetCIDInfoAck(const JsonView&) {}
void NHttpConnector::RecvGetStaminaAck(const JsonView&) {}
void NHttpConnector::RecvBuyStaminaInfoAck(const JsonView&) {}
void NHttpConnector::RecvBuyStaminaAck(const JsonView&) {}

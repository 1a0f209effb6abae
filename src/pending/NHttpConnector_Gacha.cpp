/*
 * Draw calls with a handler for each send. Nothing is spent and nothing is won through them, as
 * both halves are empty.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendGetGotChaInfoReq() {}
void NHttpConnector::SendGotChaGoldReq(int) {}
void NHttpConnector::SendGotChaCashReq(int) {}
// Names are case-sensitive: the item and wing draws spell it Gotcha, the others GotCha, and the
// handlers follow their sends.
void NHttpConnector::SendItemGotchaReq(ItemKind) {}
void NHttpConnector::SendGotchaWingReq(bool) {}

void NHttpConnector::RecvGetGotChaInfoAck(const JsonView&) {}
void NHttpConnector::RecvGotChaGoldAck(const JsonView&) {}
void NHttpConnector::RecvGotChaCashAck(const JsonView&) {}
void NHttpConnector::RecvItemGotchaAck(const JsonView&) {}
void NHttpConnector::RecvGotchaWingAck(const JsonView&) {}

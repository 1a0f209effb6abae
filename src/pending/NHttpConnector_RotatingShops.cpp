/*
 * Calls for six shops: event, PvP, Colloseum, soul stone, guild and raid. Each shop has the same
 * three steps, which are to get the list, to update it and to buy an item by number. All bodies
 * are empty, so no stock is loaded or renewed and nothing is paid for.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendGetEventShopListReq() {}
void NHttpConnector::SendUpdateEventShopListReq() {}
void NHttpConnector::SendBuyEventShopItemReq(int) {}
// Only the event shop has slot calls besides the three common steps.
void NHttpConnector::SendGetEventShopSlotReq() {}
void NHttpConnector::SendBuyEventShopSlotReq(int) {}
void NHttpConnector::SendGetPvPShopListReq() {}
void NHttpConnector::SendUpdatePvPShopListReq() {}
void NHttpConnector::SendBuyPvPShopItemReq(int) {}
void NHttpConnector::SendGetColloseumShopListReq() {}
void NHttpConnector::SendUpdateColloseumShopListReq() {}
void NHttpConnector::SendBuyColloseumShopItemReq(int) {}
void NHttpConnector::SendGetSoulStoneShopListReq() {}
void NHttpConnector::SendUpdateSoulStoneShopListReq() {}
void NHttpConnector::SendBuySoulStoneShopItemReq(int) {}
void NHttpConnector::SendGetGuildShopListReq() {}
// Leaves the word Shop out of its name, while its handler is RecvUpdateGuildShopListAck. A search
// for one name does not find the other.
void NHttpConnector::SendUpdateGuildListReq() {}
void NHttpConnector::SendBuyGuildShopItemReq(int) {}
void NHttpConnector::SendGetRaidShopListReq() {}
void NHttpConnector::SendUpdateRaidShopListReq() {}
void NHttpConnector::SendBuyRaidShopItemReq(int) {}

void NHttpConnector::RecvGetEventShopListAck(const JsonView&) {}
void NHttpConnector::RecvUpdateEventShopListAck(const JsonView&) {}
void NHttpConnector::RecvBuyEventShopItemAck(const JsonView&) {}
void NHttpConnector::RecvGetEventShopSlotAck(const JsonView&) {}
void NHttpConnector::RecvBuyEventShopSlotAck(const JsonView&) {}
// The PvP shop handlers write Pvp where the sends write PvP, so a case-sensitive search for either
// finds only half of the calls.
void NHttpConnector::RecvGetPvpShopListAck(const JsonView&) {}
void NHttpConnector::RecvUpdatePvpShopListAck(const JsonView&) {}
void NHttpConnector::RecvBuyPvpShopItemAck(const JsonView&) {}
void NHttpConnector::RecvGetColloseumShopListAck(const JsonView&) {}
void NHttpConnector::RecvUpdateColloseumShopListAck(const JsonView&) {}
void NHttpConnector::RecvBuyColloseumShopItemAck(const JsonView&) {}
void NHttpConnector::RecvGetSoulStoneShopListAck(const JsonView&) {}
void NHttpConnector::RecvUpdateSoulStoneShopListAck(const JsonView&) {}
void NHttpConnector::RecvBuySoulStoneShopItemAck(const JsonView&) {}
void NHttpConnector::RecvGetGuildShopListAck(const JsonView&) {}
void NHttpConnector::RecvUpdateGuildShopListAck(const JsonView&) {}
void NHttpConnector::RecvBuyGuildShopItemAck(const JsonView&) {}
void NHttpConnector::RecvGetRaidShopListAck(const JsonView&) {}
void NHttpConnector::RecvUpdateRaidShopListAck(const JsonView&) {}
void NHttpConnector::RecvBuyRaidShopItemAck(const JsonView&) {}

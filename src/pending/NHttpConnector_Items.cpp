/*
 * Inventory, equipment, potion and bonus calls, with a handler for each send. Equipping, selling
 * or using an item through them leaves the inventory untouched, because no request goes out and no
 * reply is read.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendGetItemListReq() {}
void NHttpConnector::SendEquipItemReq(int, int) {}
void NHttpConnector::SendEquipItemRestoreReq(int, EquipSlot) {}
void NHttpConnector::SendGetPotionReq() {}
void NHttpConnector::SendSetPotionReq(int, int) {}
// Takes no arguments, so the call itself does not say which items are meant.
void NHttpConnector::SendSellItemReq() {}
void NHttpConnector::SendBuyItemSlotReq() {}
void NHttpConnector::SendGetUserBonusReq() {}
void NHttpConnector::SendUseBonusItemReq(int) {}
void NHttpConnector::SendSetItemNewReq(ItemTab) {}

void NHttpConnector::RecvGetItemListAck(const JsonView&) {}
void NHttpConnector::RecvEquipItemAck(const JsonView&) {}
void NHttpConnector::RecvEquipItemRestoreAck(const JsonView&) {}
void NHttpConnector::RecvGetPotionAck(const JsonView&) {}
void NHttpConnector::RecvSetPotionAck(const JsonView&) {}
void NHttpConnector::RecvSellItemAck(const JsonView&) {}
void NHttpConnector::RecvBuyItemSlotAck(const JsonView&) {}
void NHttpConnector::RecvGetUserBonusAck(const JsonView&) {}
void NHttpConnector::RecvUseBonusItemAck(const JsonView&) {}
void NHttpConnector::RecvSetItemNewAck(const JsonView&) {}

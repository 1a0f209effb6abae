/*
 * Item enhancement and crafting calls, split into one variant for the inventory and one for
 * equipped items. No request goes out, and the replies leave the items as they were.
 */
#include "net/web/NHttpConnector.h"

void NHttpConnector::SendEnhanceItemInvenReq() {}
void NHttpConnector::SendEnhanceItemEquipReq() {}
void NHttpConnector::SendOverEnhanceItemInvenReq() {}
void NHttpConnector::SendOverEnhanceItemEquipReq() {}
void NHttpConnector::SendItemCraftInvenReq(int) {}
// The equipped variant takes a slot besides the number, unlike the inventory one.
void NHttpConnector::SendItemCraftEquipReq(int, EquipSlot) {}

void NHttpConnector::RecvEnhanceItemInvenAck(const JsonView&) {}
void NHttpConnector::RecvEnhanceItemEquipAck(const JsonView&) {}
void NHttpConnector::RecvOverEnhanceItemInvenAck(const JsonView&) {}
void NHttpConnector::RecvOverEnhanceItemEquipAck(const JsonView&) {}
void NHttpConnector::RecvItemCraftInvenAck(const JsonView&) {}
void NHttpConnector::RecvItemCraftEquipAck(const JsonView&) {}

/*
 * Remembers what the shops offer and what the player has bought: event-shop slots, packages,
 * purchase counts and item ids. Slots are replaced by id, packages are worked off from the front,
 * and a purchase count must be entered before it can be changed.
 */
#include "state/NMyInfo.h"

void NMyInfo::ClearEventShopSlotInfo() {
    m_vecEventShopSlotInfo.clear();
}

void NMyInfo::AddEventShopSlotInfo(const stEventShopSlotInfo& slot) {
    Upsert(m_vecEventShopSlotInfo, slot, &stEventShopSlotInfo::nID);
}

stEventShopSlotInfo* NMyInfo::GetEventShopSlotInfo(int slotId) {
    return FindBy(m_vecEventShopSlotInfo, &stEventShopSlotInfo::nID, slotId);
}

// A slot that has not been entered counts as locked.
bool NMyInfo::GetEventShopSlotLock(int slotId) const {
    const stEventShopSlotInfo* slot = FindBy(m_vecEventShopSlotInfo, &stEventShopSlotInfo::nID, slotId);
    return !slot || !slot->bOpen;
}

void NMyInfo::SetOpenEventShopSlot(int slotId) {
    if (stEventShopSlotInfo* slot = GetEventShopSlotInfo(slotId)) slot->bOpen = true;
}

void NMyInfo::ClearPackageInfo() {
    m_vecPackageInfo.clear();
}

void NMyInfo::AddPackageInfo(const stPackgeInfo& package) {
    m_vecPackageInfo.push_back(package);
}

stPackgeInfo* NMyInfo::GetPackageInfo(PackageBonus type) {
    return FindBy(m_vecPackageInfo, &stPackgeInfo::eType, type);
}

// Removes the front package, and only if it has this type; a match further back stays until it
// reaches the front.
void NMyInfo::DeletePackInfo(PackageBonus type) {
    if (!m_vecPackageInfo.empty() && m_vecPackageInfo.front().eType == type) {
        m_vecPackageInfo.erase(m_vecPackageInfo.begin());
    }
}

int NMyInfo::GetBuyPackageCount(int packageId) const {
    const auto entry = m_mapBuyPackageCount.find(packageId);
    return entry != m_mapBuyPackageCount.end() ? entry->second : 0;
}

// Keeps a count that is already there, whereas SetBuyPackageCount changes nothing but existing
// ones. With 2 stored for package 7, adding 5 leaves 2 and setting 5 stores 5; setting a count for
// an unknown package does nothing, and it still reads as 0.
void NMyInfo::AddBuyPackageCount(int packageId, int count) {
    m_mapBuyPackageCount.try_emplace(packageId, count);
}

void NMyInfo::SetBuyPackageCount(int packageId, int count) {
    const auto entry = m_mapBuyPackageCount.find(packageId);
    if (entry != m_mapBuyPackageCount.end()) entry->second = count;
}

void NMyInfo::ClearBuyPackageCount() {
    m_mapBuyPackageCount.clear();
}

void NMyInfo::AddBuyShopNID(int itemId) {
    m_vecBuyShopNID.push_back(itemId);
}

void NMyInfo::ClearBuyShopNID() {
    m_vecBuyShopNID.clear();
}

int NMyInfo::GetBuyShopNidIdx(int index) const {
    return AtOr(m_vecBuyShopNID, index, 0);
}

stDayPackageInfo* NMyInfo::GetDayPackInfo() {
    return &m_DayPackageInfo;
}

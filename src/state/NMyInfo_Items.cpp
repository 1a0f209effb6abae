/*
 * Keeps the player's items in one vector keyed by serial number, and filters it for the inventory
 * screens by kind and list mode. Worn equipment is stored as copies inside each hero, while the
 * quick slots hold serials that are looked up on use. Equipping therefore copies an item out of
 * the list, and later changes to the list entry do not reach the worn copy. Most changes also
 * redraw the lobby or inventory screen if it exists. Pointers into the vector may go stale when
 * items are added, deleted or sorted.
 */
#include <algorithm>
#include <functional>

#include "core/NHelper.h"
#include "core/NLobby.h"
#include "core/NSort.h"
#include "core/ToInt.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/inventory/NUiGameInven.h"

namespace {

// By ItemSort.
constexpr std::array kItemOrders = {&NSort::CompItemSortGrade, &NSort::CompItemSortType, &NSort::CompItemSortEnLevel,
                                    &NSort::CompItemSortNew};

// By ItemTab.
constexpr std::array kTabKinds = {ItemKind::Weapon, ItemKind::Armor, ItemKind::Accessory, ItemKind::Jewel,
                                  ItemKind::Wing};

constexpr std::array kQuickPotionTypes = {StatType::MaxHp, StatType::MaxSp, StatType::PartyHpPercent,
                                          StatType::PartySpPercent};

using ItemFilter = std::function<bool(const stItemInfo&)>;

const TblItem* RowOf(const stItemInfo& item) {
    return g_pNTblItem->GetRecord(item.nID);
}

bool IsOfKind(const stItemInfo& item, ItemKind kind) {
    const TblItem* row = RowOf(item);
    // Even ItemKind::Any needs a chart row here, so an unknown item is of no kind.
    return row && (kind == ItemKind::Any || row->kind == kind);
}

bool IsQuickPotion(const stItemInfo& item) {
    const TblItem* row = RowOf(item);
    return row && row->kind == ItemKind::Consumable && Contains(kQuickPotionTypes, row->statType);
}

// The item that the inventory screen is working on: a worn one, or the one selected in the list.
const stItemInfo* FindTargetItem(NMyInfo& player) {
    const NUiGameInven* inventory = screens::Switchboard().getUiGameInven();
    // No inventory screen means no target, and MaterialsFor then accepts nothing.
    if (!inventory) return nullptr;
    if (!inventory->IsEquipMode()) return player.GetItemSelectInfo();
    return player.GetEquipItemInfo(player.m_nSelectHeroNID, inventory->GetSelectEquipItemIdx());
}

// Over-enhancing consumes another item of exactly the target's grade.
ItemFilter MaterialsFor(const stItemInfo* target) {
    const TblItem* targetRow = target ? RowOf(*target) : nullptr;
    // The lambda copies the target's pointer, not the item, so the filter must be used before the
    // item list or the hero's equipment changes.
    return [=](const stItemInfo& item) {
        const TblItem* row = RowOf(item);
        // targetRow is tested first because the target itself may be null. Comparing serials keeps
        // an item from being offered as its own material, while another item with the same id
        // still qualifies.
        return targetRow && row && item.nSID != target->nSID && row->grade == targetRow->grade &&
               row->gradeStep == targetRow->gradeStep;
    };
}

ItemFilter MakeFilter(NMyInfo& player, ItemKind kind, ItemListMode mode) {
    // The first two modes choose their own items and ignore `kind`, so they must come before the
    // comparison below.
    if (mode == ItemListMode::OverEnhance) return MaterialsFor(FindTargetItem(player));
    if (mode == ItemListMode::QuickPotion) return IsQuickPotion;
    // Relies on the numbering of ItemListMode: modes after Sell never list consumables, even when
    // any kind is asked for. Inserting a mode changes this rule for it according to its place.
    if (mode > ItemListMode::Sell) {
        return [kind](const stItemInfo& item) { return IsOfKind(item, kind) && !IsOfKind(item, ItemKind::Consumable); };
    }
    // The unfiltered inventory shows even an item that the chart does not know.
    return [kind](const stItemInfo& item) { return kind == ItemKind::Any || IsOfKind(item, kind); };
}

bool CanWear(const stCharInfo& hero, const stItemInfo& item, EquipSlot slot) {
    const TblHero* heroRow = g_pNTblHero->GetRecord(hero.nID);
    const TblItem* row = RowOf(item);
    if (!heroRow || !row || row->kind == ItemKind::Consumable) return false;
    // Kinds and slots are numbered apart (armour is kind 4 but slot 3), so the kind is matched through its slot.
    if (NHelper::GetItemTypeToEquipSlot(row->kind) != slot) return false;
    // Only weapons are tied to the hero, through the weapon kind in the hero's row; other kinds
    // fit any hero.
    return row->kind != ItemKind::Weapon || row->subKind == heroRow->weaponKind;
}

}  // namespace

void NMyInfo::AddItemInfo(const stItemInfo& item) {
    Upsert(m_vecItemInfo, item, &stItemInfo::nSID);
}

void NMyInfo::ClearItemInfo() {
    m_vecItemInfo.clear();
}

void NMyInfo::DeleteItemInfo(int serial) {
    EraseBy(m_vecItemInfo, &stItemInfo::nSID, serial);
    // Redrawn whether or not the serial was found.
    if (NUiGameInven* inventory = screens::LobbyInventory()) inventory->RefreshItem();
}

stItemInfo* NMyInfo::GetItemInfoIdx(int index) {
    return AtOrNull(m_vecItemInfo, index);
}

stItemInfo* NMyInfo::GetItemInfoSID(int serial) {
    return FindBy(m_vecItemInfo, &stItemInfo::nSID, serial);
}

stItemInfo* NMyInfo::GetItemInfoNID(int itemId) {
    return FindBy(m_vecItemInfo, &stItemInfo::nID, itemId);
}

stItemInfo* NMyInfo::GetItemSelectInfo() {
    const int serial = g_pNLobby->GetSelectItemSID();
    // A negative serial stands for no selection, and a serial whose item has gone also gives null.
    return serial >= 0 ? GetItemInfoSID(serial) : nullptr;
}

void NMyInfo::SortItem(ItemSort order) {
    // Remembered even if the order is not in kItemOrders, in which case the items are not moved.
    m_nItemSortType = order;
    if (const auto* before = AtOrNull(kItemOrders, order)) std::ranges::sort(m_vecItemInfo, *before);
    if (NUiGameInven* inventory = screens::IfVisible(screens::LobbyInventory())) inventory->RefreshItem();
}

// Must be called with the same kind and mode as GetItemInfoIdxWithType for its count to bound that
// method's index.
int NMyInfo::GetItemInfoCountWithType(ItemKind kind, ItemListMode mode) {
    return CountIf(m_vecItemInfo, MakeFilter(*this, kind, mode));
}

stItemInfo* NMyInfo::GetItemInfoIdxWithType(int index, ItemKind kind, ItemListMode mode) {
    return NthIf(m_vecItemInfo, index, MakeFilter(*this, kind, mode));
}

void NMyInfo::SetItemNew(int serial, bool isNew) {
    if (stItemInfo* item = GetItemInfoSID(serial)) item->bNew = isNew;
}

void NMyInfo::GetIsItemNew(ItemTab tab, std::vector<int>* serials) const {
    if (tab == ItemTab::None) return;
    // A tab outside kTabKinds falls back to any kind. Serials are appended, so the caller starts
    // with an empty vector if it wants only this tab's.
    const ItemKind kind = AtOr(kTabKinds, tab, ItemKind::Any);
    for (const stItemInfo& item : m_vecItemInfo) {
        if (item.bNew && IsOfKind(item, kind)) serials->push_back(item.nSID);
    }
}

// Returns -1 for a class out of range but 0 when the player has no such material, so callers can
// tell the two apart.
int NMyInfo::GetHeroEnItem(int heroClass) const {
    if (heroClass < 0 || heroClass >= kHeroClassCount) return -1;
    const stItemInfo* material = FindIf(m_vecItemInfo, [heroClass](const stItemInfo& item) {
        const TblItem* row = RowOf(item);
        // The materials' stat types run in class order: class 2 looks for the value two after
        // FirstHeroMaterial. This breaks if either numbering is rearranged.
        return row && row->Is(ConsumableKind::HeroMaterial) &&
               ToInt(row->statType) == ToInt(StatType::FirstHeroMaterial) + heroClass;
    });
    return material ? material->nCount : 0;
}

stItemInfo* NMyInfo::GetEquipItemInfo(int heroId, EquipSlot slot) {
    stCharInfo* hero = GetCharInfoNID(heroId);
    return hero ? AtOrNull(hero->EquipItem, slot) : nullptr;
}

// Stores the item as given, for any hero, without asking CanWear. SetEquipSlot is the checked way
// for the selected hero.
void NMyInfo::SetEquipItem(int heroId, EquipSlot slot, const stItemInfo& item) {
    stItemInfo* worn = GetEquipItemInfo(heroId, slot);
    // An unknown hero or slot changes nothing worn, so there is nothing to redraw.
    if (!worn) return;
    *worn = item;

    if (NUiGameInven* inventory = screens::LobbyInventory()) {
        inventory->UpdateStatusInfo(slot == EquipSlot::Weapon);
        inventory->RefreshHero();
        inventory->UpdateNewEquipItemSlot(slot);
    }
}

void NMyInfo::SetEquipSlot(EquipSlot slot, int serial) {
    stItemInfo* worn = GetEquipItemInfo(m_nSelectHeroNID, slot);
    const stItemInfo* item = GetItemInfoSID(serial);
    // A non-null `worn` proves that the selected hero exists, which is why GetCharSelectInfo can
    // be dereferenced in the last test. An item already worn in the slot is not put on again.
    if (!worn || !item || worn->nSID == serial || !CanWear(*GetCharSelectInfo(), *item, slot)) return;
    *worn = *item;

    if (NUiGameLobby* hub = screens::LobbyHub()) hub->UpdateLobbyFace();
    if (NUiGameInven* inventory = screens::LobbyInventory()) inventory->UpdateStatusInfo(slot == EquipSlot::Weapon);
}

void NMyInfo::SetItemSlotItem(int slot, int serial) {
    SetAt(m_nItemSlotItem, slot, serial);
}

int NMyInfo::GetItemSlotItemIdx(int slot) const {
    return AtOr(m_nItemSlotItem, slot, -1);
}

// Resolves the serial on each call, so a slot whose item was deleted gives null instead of an old
// pointer.
stItemInfo* NMyInfo::GetItemSlotInfo(int slot) {
    const int* serial = AtOrNull(m_nItemSlotItem, slot);
    return serial ? GetItemInfoSID(*serial) : nullptr;
}

void NMyInfo::ClearItemSlotItem() {
    m_nItemSlotItem = {};
}

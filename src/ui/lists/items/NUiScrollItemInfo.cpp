/*
 * Shows items in a grid of six columns, for the inventory or the codex. The list type picks the
 * source of entries; BindRow ties widgets to cells, and SetItemInfo copies an entry's ids and
 * looks into each cell. A tap comes back through OnSlotBtnUp and splits into an inventory and a
 * codex path. The choice itself is not kept here: the inventory's lives in NLobby and the codex's
 * in its screen, and the cells are drawn from those.
 */
#include "ui/lists/items/NUiScrollItemInfo.h"

#include "core/Containers.h"
#include "core/NHelper.h"
#include "core/NLobby.h"
#include "core/ToInt.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/codex/NUiGameBook.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

using SubState = NUiGameInven::eSUB_STATE;

// Tag offsets from a cell's first widget. They have to stay below kCellTagStep, or a cell would
// reach into its neighbour.
enum Offset {
    kButton = 0,
    kHighlight = 1,
    kIcon = 2,
    kCount = 3,
    kLimit = 5,
    kLimitIcon = 6,
    kLimitText = 7,
    kSelection = 8,
    kNewMark = 9,
    kGrade = 11,
    kEnhanceBackground = 12,
    kEnhanceLevel = 13,
    kCheck = 14,
};
enum Text { kOtherGrade = 315, kCannotWear = 698 };

// Column 2 of an inventory row starts at tag 360 + 2 * 15 = 390, so its icon is 392. In the codex
// the same column starts at 122.
constexpr int kCellTagStep = 15;
constexpr int kInventoryFirstCell = 360;
constexpr int kCodexFirstCell = 92;

// By the host's item tab.
constexpr std::array kTabKinds = {ItemKind::Weapon, ItemKind::Armor, ItemKind::Accessory,
                                  ItemKind::Jewel,  ItemKind::Wing,  ItemKind::Consumable};

NUiGameInven* Inventory() {
    return screens::Switchboard().getUiGameInven();
}

NUiGameBook* Codex() {
    return screens::Switchboard().getUiGameBook();
}

// Tests a range, so it relies on the order of eSUB_STATE: a state placed between Sell and OverEn
// counts as a material mode too.
bool IsMaterialMode(int subType) {
    return subType >= ToInt(SubState::Sell) && subType <= ToInt(SubState::OverEn);
}

}  // namespace

// Tab 1 gives Armor; a tab outside the table, such as 6, gives Any and so lifts the filter.
ItemKind NUiScrollItemInfo::KindOfTab(int tab) {
    return AtOr(kTabKinds, tab, ItemKind::Any);
}

int NUiScrollItemInfo::GetOwnerSubType() const {
    // The cast to a signed byte turns a stored 255 back into -1 before the value is widened to
    // int.
    return m_pUiGame ? static_cast<signed char>(m_pUiGame->GetSubUiType()) : NUiGame::kNoSubUiType;
}

// Has to filter exactly as GetEntry does, or the number of rows would not fit the entries. The
// host's sub state is handed on as an ItemListMode, so the values of the two enums must match.
int NUiScrollItemInfo::GetEntryCount() const {
    switch (m_eListType) {
        case ListType::Inventory:
            return g_pNMyInfo->GetItemInfoCountWithType(m_eItemKind, static_cast<ItemListMode>(GetOwnerSubType()));
        case ListType::Codex: {
            const NUiGameBook* codex = Codex();
            return codex ? codex->GetItemCountWithType(m_eItemKind) : 0;
        }
        default: return 0;
    }
}

const stItemInfo* NUiScrollItemInfo::GetEntry(int index) const {
    switch (m_eListType) {
        case ListType::Inventory:
            return g_pNMyInfo->GetItemInfoIdxWithType(index, m_eItemKind, static_cast<ItemListMode>(GetOwnerSubType()));
        case ListType::Codex: {
            const NUiGameBook* codex = Codex();
            return codex ? codex->GetItemInfoIdxWithType(index, m_eItemKind) : nullptr;
        }
        default: return nullptr;
    }
}

int NUiScrollItemInfo::GetMaxUiItemCount() const {
    // As the game has always rounded: a seventh of a row is not enough for one more.
    return static_cast<int>(static_cast<float>(GetEntryCount()) / 6.0f + 0.9f);
}

// The rows stand flush with the top of the container, and its margin lies below the last.
void NUiScrollItemInfo::UpdateUiVislbleAndPos() {
    const int count = GetMaxUiItemCount();
    // With a container 500 high and rows of 120, row 0 sits at 380 and row 1 at 260. Rows past the
    // count are hidden but placed all the same.
    const float height = GetSize(getUiPaneItem()).height;
    for (int row = 0; row < GetUiListCount(); ++row) {
        NUiPane* pane = GetUiItem(row);
        Show(pane, row < count);
        SetPositionY(pane, height - static_cast<float>(row + 1) * GetSize(pane).height);
    }
}

// Both layouts share the offsets and differ only in the first tag. The tap handler holds a
// reference to the cell, so it sees the item that the cell shows when tapped, not the one at
// binding. For the same reason a bound row must not move in memory.
void NUiScrollItemInfo::BindRow(stUiItemListItem& row, const WidgetScope& widgets) {
    const int first = m_eListType == ListType::Codex ? kCodexFirstCell : kInventoryFirstCell;
    for (int column = 0; column < kColumnCount; ++column) {
        stUiItemSlot& cell = row.m_Slots[column];
        const WidgetScope scope = widgets.Shifted(first + column * kCellTagStep);
        cell.m_Slot.Bind(scope, {.button = kButton,
                                 .icon = kIcon,
                                 .selection = kSelection,
                                 .grade = kGrade,
                                 .enhanceBackground = kEnhanceBackground,
                                 .enhanceLevel = kEnhanceLevel,
                                 .count = kCount});
        cell.m_UiPaneCheck = scope.Find(kCheck);
        cell.m_UiPaneBg = scope.Find(kHighlight);
        cell.m_UiPaneLimit = scope.Find(kLimit);
        cell.m_UiTextLimit = scope.FindText(kLimitText);
        cell.m_UiPaneLimitIcon = scope.Find(kLimitIcon);
        cell.m_UiPaneNew = scope.Find(kNewMark);
        scope.BindTap(cell.m_Slot.m_UiBtn, &NUiScrollItemInfo::OnSlotBtnUp, std::cref(cell));
    }
}

void NUiScrollItemInfo::SetItemInfo(stUiItemListItem& row, int index) {
    for (int column = 0; column < kColumnCount; ++column) {
        // Row 2 takes entries 12 to 17. A null entry hides its cell, which is how a last row that
        // is partly filled comes out right.
        SetItemInfo(row.m_Slots[column], GetEntry(index * kColumnCount + column));
    }
}

void NUiScrollItemInfo::SetItemInfo(stUiItemSlot& cell, const stItemInfo* item) const {
    Show(cell.m_Slot.m_UiBtn, item != nullptr);
    if (!item) {
        // Zeroed ids make OnSlotBtnUp ignore the cell.
        cell.m_nItemNID = 0;
        cell.m_nItemSID = 0;
        return;
    }
    const TblItem* row = g_pNTblItem->GetRecord(item->nID);
    if (!row) return;
    // Both ids are needed: the serial tells one owned item from another, the item id names its
    // table row. They are stored first because the selection tests below read them from the cell.
    cell.m_nItemSID = item->nSID;
    cell.m_nItemNID = row->itemId;
    NUiHelper::SetEquipItemWithEnLevel(cell.m_Slot, item, false);

    if (m_eListType == ListType::Codex) {
        Hide({cell.m_UiPaneBg, cell.m_Slot.m_UiPaneEnBg, cell.m_Slot.m_UiTextEnLevel, cell.m_UiPaneCheck,
              cell.m_UiPaneNew, cell.m_UiPaneLimit});
        // The codex refills its rows after each choice, so the frame stays on the item that it shows.
        const NUiGameBook* codex = Codex();
        Show(cell.m_Slot.m_UiPaneSelect, codex && cell.m_nItemNID == codex->GetSelectItemNID());
        return;
    }
    // The frame follows the single selected serial, while the check follows the set of serials
    // picked as material. A cell can carry both.
    const bool selected = cell.m_nItemSID == g_pNLobby->GetSelectItemSID();
    Show({cell.m_Slot.m_UiPaneSelect, cell.m_UiPaneBg}, selected);
    Show(cell.m_UiPaneCheck, IsMaterialMode(GetOwnerSubType()) && g_pNLobby->GetIsSelectItemSID(cell.m_nItemSID));
    Show(cell.m_UiPaneNew, item->bNew);
    ShowLimit(cell, *item);
}

// Marks what the selected hero cannot wear, or not yet.
void NUiScrollItemInfo::ShowLimit(const stUiItemSlot& cell, const stItemInfo& item) const {
    // Hidden first, so that each early return leaves no mark from the item that the cell held
    // before.
    Hide(cell.m_UiPaneLimit);
    if (GetOwnerSubType() > ToInt(SubState::Items)) return;
    const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(g_pNMyInfo->m_nSelectHeroNID);
    const TblHero* heroRow = hero ? g_pNTblHero->GetRecord(hero->nID) : nullptr;
    const TblItem* row = g_pNTblItem->GetRecord(item.nID);
    if (!heroRow || !row) return;

    // Only weapons and armour are bound to a kind of hero. For other items heroKind is filled with
    // the armour kind, but kindBound keeps it from being compared.
    const bool kindBound = row->kind == ItemKind::Weapon || row->kind == ItemKind::Armor;
    const int heroKind = row->kind == ItemKind::Weapon ? heroRow->weaponKind : heroRow->armorKind;
    // A wrong kind outranks a missing level. For a hero of level 20, a fitting sword of level 30
    // shows the level text, while one of the wrong kind shows only that it cannot be worn.
    if (kindBound && heroKind != row->subKind) {
        Show(cell.m_UiPaneLimit);
        SetTextTable(cell.m_UiTextLimit, kCannotWear);
    } else if (row->needLevel > hero->nLevel) {
        Show(cell.m_UiPaneLimit);
        SetText(cell.m_UiTextLimit, NHelper::GetLevelText(row->needLevel));
    }
}

// Returns the first match, row by row, or null. The pointer leads into m_Rows and holds only as
// long as the rows stay in place.
template <class Visit>
const stUiItemSlot* NUiScrollItemInfo::FindCell(const Visit& matches) const {
    for (const stUiItemListItem& row : m_Rows) {
        for (const stUiItemSlot& cell : row.m_Slots) {
            if (matches(cell)) return &cell;
        }
    }
    return nullptr;
}

NUiButton* NUiScrollItemInfo::GetItemBtnIdx(int position) const {
    const int row = position / kColumnCount;
    // The sign needs its own test: -1 / 6 is 0 in C++, so the row alone would look valid. Position
    // 14 is row 2, column 2.
    if (position < 0 || row >= SizeOf(m_Rows)) return nullptr;
    return m_Rows[row].m_Slots[position % kColumnCount].m_Slot.m_UiBtn.get();
}

// With several copies of an item on show, the first one is returned.
NUiButton* NUiScrollItemInfo::GetItemBtnID(int itemId) const {
    const stUiItemSlot* cell = FindCell([&](const stUiItemSlot& slot) { return slot.m_nItemNID == itemId; });
    return cell ? cell->m_Slot.m_UiBtn.get() : nullptr;
}

int NUiScrollItemInfo::GetItemBtnNID(const NUiButton* button) const {
    const stUiItemSlot* cell = FindCell([&](const stUiItemSlot& slot) { return slot.m_Slot.m_UiBtn == button; });
    // The button is tested as well, since a null button would match a cell whose button was never
    // bound.
    return button && cell ? cell->m_nItemNID : -1;
}

// Gives 0 for the button of an emptied cell, and -1 for a button that is in no cell.
int NUiScrollItemInfo::GetBtnSID(const NUiButton* button) const {
    const stUiItemSlot* cell = FindCell([&](const stUiItemSlot& slot) { return slot.m_Slot.m_UiBtn == button; });
    return button && cell ? cell->m_nItemSID : -1;
}

void NUiScrollItemInfo::OnSlotBtnUp(const stUiItemSlot& cell) {
    if (m_eListType == ListType::Inventory && cell.m_nItemSID > 0) return OnSlotInvenUp(cell.m_nItemSID);
    if (m_eListType == ListType::Codex && cell.m_nItemNID > 0) OnSlotBookUp(cell.m_nItemNID);
}

// A tap means something different in each sub state: it toggles an item for sale, toggles a
// material, or in the remaining states moves the single selection.
void NUiScrollItemInfo::OnSlotInvenUp(int serial) {
    NUiGameInven* inventory = Inventory();
    const SubState state = static_cast<SubState>(GetOwnerSubType());
    NLobby& lobby = *g_pNLobby;

    if (state == SubState::Sell) {
        const bool toggled =
            lobby.GetIsSelectItemSID(serial) ? lobby.DeleteSelectItemSID(serial) : lobby.AddSelectItemSID(serial);
        // When the lobby reports no change, neither the price nor the rows are redrawn.
        if (!toggled) return;
        if (inventory) inventory->UpdateItemInfo_SelectCount_Price();
        return ReUpdateList();
    }

    if (state == SubState::Enhance || state == SubState::Sum || state == SubState::OverEn) {
        bool changed = false;
        if (lobby.GetIsSelectItemSID(serial)) {
            changed = lobby.DeleteSelectItemSID(serial);
        } else {
            // Only adding is checked, so a material can be taken out again in any case. A base of
            // grade 5, step 1 refuses a material of grade 5, step 2, and a missing record counts
            // as a mismatch.
            if (state == SubState::OverEn) {
                const stItemInfo* base = inventory ? inventory->GetTargetItem() : nullptr;
                const stItemInfo* tapped = g_pNMyInfo->GetItemInfoSID(serial);
                const TblItem* baseRow = base ? g_pNTblItem->GetRecord(base->nID) : nullptr;
                const TblItem* row = tapped ? g_pNTblItem->GetRecord(tapped->nID) : nullptr;
                if (!baseRow || !row || baseRow->grade != row->grade || baseRow->gradeStep != row->gradeStep) {
                    return ShowMessage(kOtherGrade);
                }
            }
            changed = lobby.AddSelectItemSID(serial);
        }
        if (!changed) return;
        if (state != SubState::OverEn && inventory) inventory->UpdateItemInfo_SelectCount_Price();
        // Comes before the test for the inventory, so the check marks follow the selection even
        // when that screen is absent.
        ReUpdateList();
        if (!inventory) return;
        if (state == SubState::Enhance) inventory->UpdateEnhanceInfo(false);
        if (state == SubState::Sum) inventory->UpdateSum_OverEnhanceInfo(true);
        if (state == SubState::OverEn) inventory->UpdateSum_OverEnhanceInfo(false);
        return;
    }

    // Tapping the selected item again leaves the selection alone but still refreshes the equipment
    // slots.
    if (serial != lobby.GetSelectItemSID()) lobby.SetSelectItemSID(serial);
    if (inventory) inventory->UpdateEquipSlot();
}

// Moves the frame straight from the old cell to the new one and then tells the codex. Either cell
// may be absent from the rows; the choice is stored all the same.
void NUiScrollItemInfo::OnSlotBookUp(int itemId) {
    NUiGameBook* codex = Codex();
    if (itemId < 0 || !codex || itemId == codex->GetSelectItemNID()) return;

    const stUiItemSlot* framed = nullptr;
    const stUiItemSlot* chosen = nullptr;
    for (const stUiItemListItem& row : m_Rows) {
        for (const stUiItemSlot& cell : row.m_Slots) {
            // The old cell is known by its visible frame, not by its item.
            if (IsVisible(cell.m_Slot.m_UiPaneSelect)) framed = &cell;
            if (cell.m_nItemNID == itemId && cell.m_Slot.m_UiPaneSelect) chosen = &cell;
        }
        if (framed && chosen) break;
    }
    // Hiding comes first: if both pointers name the same cell, it ends up framed.
    if (framed) Hide(framed->m_Slot.m_UiPaneSelect);
    if (chosen) Show(chosen->m_Slot.m_UiPaneSelect);
    // Set before UpdateItem, because refilled cells compare themselves with this id.
    codex->SetSelectItemNID(itemId);
    codex->UpdateItem();
}

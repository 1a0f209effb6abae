/*
 * Shows the consumables that NMyInfo lists for the quick slots, in rows of six. BindRow ties
 * widgets to cells, SetItemInfo fills them, and a tap stores the cell's serial in NLobby as the
 * selected item. That selection is shared state: cells only compare themselves with it when they
 * are filled.
 */
#include "ui/lists/items/NUiScrollUseItemInfo.h"

#include "core/Containers.h"
#include "core/NLobby.h"
#include "data/ItemTables.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Offset { kButton = 0, kHighlight = 1, kIcon = 2, kCount = 3, kSelection = 5 };

constexpr int kFirstCell = 9;
// Column 3 starts at tag 9 + 3 * 6 = 27, so its count is 30.
constexpr int kCellTagStep = 6;

// The kind and mode must be the same as in the row's SetItemInfo, or rows and entries would not
// match.
int EntryCount() {
    return g_pNMyInfo->GetItemInfoCountWithType(ItemKind::Consumable, ItemListMode::QuickPotion);
}

}  // namespace

int NUiScrollUseItemInfo::GetMaxUiItemCount() const {
    // One entry gives 0.17 + 0.9, cut to 1 row; six still give 1, and none gives 0.
    return static_cast<int>(static_cast<float>(EntryCount()) / 6.0f + 0.9f);
}

void NUiScrollUseItemInfo::BindRow(stUiUseItemListItem& row, const WidgetScope& widgets) {
    for (int column = 0; column < kColumnCount; ++column) {
        stUiUseItemSlot& cell = row.m_Slots[column];
        const WidgetScope scope = widgets.Shifted(kFirstCell + column * kCellTagStep);
        cell.m_UiBtn = scope.FindButton(kButton);
        cell.m_UiPaneBg = scope.Find(kHighlight);
        cell.m_UiPaneIcon = scope.Find(kIcon);
        cell.m_UiTextCount = scope.FindText(kCount);
        cell.m_UiPaneSelect = scope.Find(kSelection);
        // Bound by reference, so the handler reads the cell's current serial; the cell must keep
        // its address.
        scope.BindTap(cell.m_UiBtn, &NUiScrollUseItemInfo::OnSlotBtnUp, std::cref(cell));
    }
}

void NUiScrollUseItemInfo::SetItemInfo(stUiUseItemListItem& row, int index) {
    for (int column = 0; column < kColumnCount; ++column) {
        const int entry = index * kColumnCount + column;
        SetItemInfo(row.m_Slots[column],
                    g_pNMyInfo->GetItemInfoIdxWithType(entry, ItemKind::Consumable, ItemListMode::QuickPotion));
    }
}

void NUiScrollUseItemInfo::SetItemInfo(stUiUseItemSlot& cell, const stItemInfo* item) {
    Show(cell.m_UiBtn, item != nullptr);
    if (!item) {
        // A serial of 0 makes OnSlotBtnUp ignore the cell.
        cell.m_nItemNID = 0;
        cell.m_nItemSID = 0;
        return;
    }
    const TblItem* row = g_pNTblItem->GetRecord(item->nID);
    if (!row) return;
    cell.m_nItemSID = item->nSID;
    cell.m_nItemNID = row->itemId;
    NUiHelper::SetEquipItemImg(cell.m_UiPaneIcon, row->itemId, cell.m_UiPaneBg, false);
    const bool stacks = row->kind == ItemKind::Consumable;
    Show(cell.m_UiTextCount, stacks);
    if (stacks) SetNumber(cell.m_UiTextCount, item->nCount);
    // Reads the serial stored above, so it has to follow that assignment.
    Show({cell.m_UiPaneSelect, cell.m_UiPaneBg}, cell.m_nItemSID == g_pNLobby->GetSelectItemSID());
}

void NUiScrollUseItemInfo::OnSlotBtnUp(const stUiUseItemSlot& cell) {
    if (cell.m_nItemSID > 0 && cell.m_nItemSID != g_pNLobby->GetSelectItemSID()) {
        g_pNLobby->SetSelectItemSID(cell.m_nItemSID);
    }
}

int NUiScrollUseItemInfo::GetBtnSID(const NUiButton* button) const {
    for (const stUiUseItemListItem& row : m_Rows) {
        for (const stUiUseItemSlot& cell : row.m_Slots) {
            // Without the test for null, a null button would match an unbound cell.
            if (button && cell.m_UiBtn == button) return cell.m_nItemSID;
        }
    }
    return -1;
}

NUiButton* NUiScrollUseItemInfo::GetItemBtnIdx(int position) const {
    const int row = position / kColumnCount;
    // -1 / 6 is 0, so a negative position must be caught by itself.
    if (position < 0 || row >= SizeOf(m_Rows)) return nullptr;
    return m_Rows[row].m_Slots[position % kColumnCount].m_UiBtn.get();
}

NUiButton* NUiScrollUseItemInfo::GetItemBtnID(int itemId) const {
    for (const stUiUseItemListItem& row : m_Rows) {
        for (const stUiUseItemSlot& cell : row.m_Slots) {
            if (cell.m_nItemNID == itemId) return cell.m_UiBtn;
        }
    }
    return nullptr;
}

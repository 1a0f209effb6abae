/*
 * Lays the flags of the area in m_nArea out in rows of three and lets the player pick one. The
 * pick is stored in the popup that owns the list, as m_nSelectFlagID, and the cells only mirror it
 * in their background. A tap finds its cell by the button, writes the flag to the popup and
 * repaints the backgrounds without filling the rows again.
 */
#include "ui/lists/NUiScrollFlag.h"

#include "data/WorldTables.h"
#include "ui/popups/option/NUiGamePopUpFlag.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiResizePane.h"

namespace {

enum CellTagOffset { kButton = 0, kBackground = 1, kFlag = 2, kName = 3 };

constexpr int kFirstCellTag = 28;
// Each cell takes four tags in a row, so the three cells start at 28, 32 and 36.
constexpr int kCellTagStep = 4;
constexpr int kChosenFrame = 11;
constexpr int kOtherFrame = 164;

}  // namespace

int NUiScrollFlag::GetMaxUiItemCount() const {
    // The rows that the area's flags fill, three to a row, in single precision as the game has always counted them.
    const float flags = static_cast<float>(g_pNTblFlag->GetAreaCount(m_nArea));
    // Adding 0.9 before the cut rounds up: 7 flags give 2.33 + 0.9 = 3.23, so 3 rows, while 6 give
    // 2.9, so 2.
    return static_cast<int>(flags / 3.0f + 0.9f);
}

void NUiScrollFlag::BindRow(stUiFlagListItem& row, const WidgetScope& widgets) {
    for (int column = 0; column < stUiFlagListItem::kSlotCount; ++column) {
        const WidgetScope cell = widgets.Shifted(kFirstCellTag + column * kCellTagStep);
        stUiFlagSlot& slot = row.m_Slots[column];
        slot.m_UiBtn = cell.FindButton(kButton);
        slot.m_UiResizeBg = cell.Find<NUiResizePane>(kBackground);
        slot.m_UiPaneFlag = cell.Find(kFlag);
        slot.m_UiTextName = cell.FindText(kName);
        cell.BindTap(slot.m_UiBtn, &NUiScrollFlag::OnSlotBtnUp);
    }
}

void NUiScrollFlag::SetItemInfo(stUiFlagListItem& row, int index) {
    for (int column = 0; column < stUiFlagListItem::kSlotCount; ++column) {
        SetItemInfo(row.m_Slots[column], index * stUiFlagListItem::kSlotCount + column);
    }
}

void NUiScrollFlag::SetItemInfo(stUiFlagSlot& cell, int index) const {
    const NUiGamePopUpFlag* popUp = GetPopUp();
    if (!popUp) return;
    // Relies on an area's flags standing together in the table. With the area starting at 40,
    // column 1 of row 2 is index 7 and reads record 47.
    const int order = g_pNTblFlag->GetAreaStartIdx(m_nArea) + index;
    const TblFlag* row = order >= 0 && order < g_pNTblFlag->GetCount() ? g_pNTblFlag->GetRecordOrder(order) : nullptr;
    // The cells that run past the area's end stay hidden.
    Show(cell.m_UiBtn, row && row->areaId == m_nArea);
    if (!row) return;
    cell.m_nFlagID = row->flagId;
    SetText(cell.m_UiTextName, row->countryName);
    SetFrame(cell.m_UiPaneFlag, row->flagId);
    SetBg(cell.m_UiResizeBg, popUp->m_nSelectFlagID, row->flagId);
}

int NUiScrollFlag::GetBtnNID(const NUiButton* button) const {
    for (const stUiFlagListItem& row : m_Rows) {
        for (const stUiFlagSlot& cell : row.m_Slots) {
            // The test for null keeps a failed cast from matching a cell that has no button.
            if (button && cell.m_UiBtn == button) return cell.m_nFlagID;
        }
    }
    return -1;
}

void NUiScrollFlag::SetBg(NUiResizePane* background, int selectedId, int flagId) {
    // The three slices are consecutive frames: 11 to 13 for the chosen cell, 164 to 166 for
    // another.
    const int first = selectedId == flagId ? kChosenFrame : kOtherFrame;
    SetSlices(background, {first, first + 1, first + 2});
}

void NUiScrollFlag::OnSlotBtnUp(NUiPane* sender) {
    NUiGamePopUpFlag* popUp = GetPopUp();
    if (!popUp) return;
    const int flagId = GetBtnNID(dynamic_cast<const NUiButton*>(sender));
    // Covers an unknown button as well as a tap on the flag already picked, which needs no
    // repaint.
    if (flagId < 0 || flagId == popUp->m_nSelectFlagID) return;
    popUp->m_nSelectFlagID = flagId;
    for (stUiFlagListItem& row : m_Rows) {
        for (stUiFlagSlot& cell : row.m_Slots) SetBg(cell.m_UiResizeBg, flagId, cell.m_nFlagID);
    }
}

// Null when the list's owner is not the flag popup; cells are then not filled and taps do nothing.
NUiGamePopUpFlag* NUiScrollFlag::GetPopUp() const {
    return dynamic_cast<NUiGamePopUpFlag*>(m_pUiGame);
}

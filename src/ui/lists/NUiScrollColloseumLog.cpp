/*
 * Shows the score entries that the colosseum's score popup holds; the list keeps no data of its
 * own. Both the count and each fill look the popup up again through the popup manager, so no
 * pointer to it outlives a call.
 */
#include "ui/lists/NUiScrollColloseumLog.h"

#include "ui/popups/pvp/NUiGamePopUpColloseumScore.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag { kTitle = 14, kScore = 16, kCount = 18, kTime = 19 };
enum Text { kKillsOf = 360, kRoomOf = 361 };

const NUiGamePopUpColloseumScore* GetPopUp() {
    return g_pNPopUpMgr->GetPopUp<NUiGamePopUpColloseumScore>();
}

}  // namespace

int NUiScrollColloseumLog::GetMaxUiItemCount() const {
    const NUiGamePopUpColloseumScore* popUp = GetPopUp();
    return popUp ? popUp->GetInfoCount() : 0;
}

void NUiScrollColloseumLog::BindRow(stUiColloLogItem& row, const WidgetScope& widgets) {
    row.m_UiPane = widgets.GetRootPane();
    row.m_UiTextTitle = widgets.FindText(kTitle);
    row.m_UiTextScore = widgets.FindText(kScore);
    row.m_UiTextCount = widgets.FindText(kCount);
    row.m_UiTextTime = widgets.FindText(kTime);
}

void NUiScrollColloseumLog::SetItemInfo(stUiColloLogItem& row, int index) {
    const NUiGamePopUpColloseumScore* popUp = GetPopUp();
    // Covers both a popup that is gone and an index without an entry; the row is then left as it
    // was.
    const auto* entry = popUp ? popUp->GetInfoIdx(index) : nullptr;
    if (!entry) return;
    SetTextTable(row.m_UiTextTitle, kRoomOf, entry->nRoom);
    SetTextTable(row.m_UiTextScore, kKillsOf, entry->nCount);
    // The same count as in the line above, here as a bare number with separators.
    SetCommaNumber(row.m_UiTextCount, entry->nCount);
    SetText(row.m_UiTextTime, entry->strTime);
}

/*
 * Shows the ranking entries that NMyInfo holds, one to a row. BindRow finds the widgets once for a
 * row, and SetItemInfo writes every text and the flag from the entry at the row's index. The rows
 * take no taps, so they remember no player.
 */
#include "ui/lists/NUiScrollColloseumRank.h"

#include "core/NHelper.h"
#include "core/Rank.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {
enum Tag { kLevel = 29, kNick = 30, kFlag = 31, kKill = 32, kRank = 35 };
enum Text { kKills = 354 };
}  // namespace

int NUiScrollColloseumRank::GetMaxUiItemCount() const {
    return SizeOf(g_pNMyInfo->m_vecColloseumRank);
}

void NUiScrollColloseumRank::BindRow(stUiColloRankItem& row, const WidgetScope& widgets) {
    row.m_UiPane = widgets.GetRootPane();
    row.m_UiTextRank = widgets.FindText(kRank);
    row.m_UiTextLevel = widgets.FindText(kLevel);
    row.m_UiTextNick = widgets.FindText(kNick);
    row.m_UiTextKill = widgets.FindText(kKill);
    row.m_UiPaneFlag = widgets.Find(kFlag);
}

void NUiScrollColloseumRank::SetItemInfo(stUiColloRankItem& row, int index) {
    const stColloseumRank* entry = g_pNMyInfo->GetColloseumRank(index);
    if (!entry) return;
    if (IsRanked(entry->nRank)) {
        SetNumber(row.m_UiTextRank, entry->nRank);
    } else {
        // The text is cleared rather than skipped, or a row filled again would keep the rank of
        // its earlier entry.
        SetText(row.m_UiTextRank, std::string());
    }
    SetText(row.m_UiTextLevel, NHelper::GetLevelText(entry->nLevel));
    SetText(row.m_UiTextNick, entry->strNick);
    SetText(row.m_UiTextKill, fmt::format("{} {}", NHelper::GetCommaString(entry->nKill), GameText(kKills)));
    // The nation's number is used directly as the frame number.
    SetFrame(row.m_UiPaneFlag, entry->nNation);
}

/*
 * Fills the rows of a player ranking from one of two lists that g_pNMyInfo holds. m_nRankType
 * picks the list, and both the row count and the entry lookup switch on it, so a new type needs a
 * case in each. BindRow finds a row's widgets by tag; SetItemInfo later writes one entry into them
 * and may do so again with another entry as rows are reused.
 */
#include "ui/lists/NUiScrollPvPRank.h"

#include "core/NHelper.h"
#include "core/Rank.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag { kLevel = 21, kNick = 22, kFlag = 23, kFirstHero = 24, kRank = 58 };

// Four heroes start at tags 24, 32, 40 and 48. The last one's level is at 55, still below kRank at
// 58.
constexpr int kHeroTagStep = 8;
constexpr stCharSlotUi::Tags kHeroTags{.pane = kFirstHero,
                                       .button = kFirstHero + 1,
                                       .background = kFirstHero + 2,
                                       .portrait = kFirstHero + 3,
                                       .grade = kFirstHero + 6,
                                       .level = kFirstHero + 7};

}  // namespace

int NUiScrollPvPRank::GetMaxUiItemCount() const {
    switch (m_nRankType) {
        case RankType::Arena: return SizeOf(g_pNMyInfo->m_vecPvPRankInfo);
        case RankType::DayPvP: return SizeOf(g_pNMyInfo->m_vecDayPvPRankInfo);
    }
    return 0;
}

const stPvPRankInfo* NUiScrollPvPRank::GetEntry(int index) const {
    switch (m_nRankType) {
        case RankType::Arena: return g_pNMyInfo->GetPvPRankInfo(index);
        case RankType::DayPvP: return g_pNMyInfo->GetDayPvPRankInfo(index);
    }
    return nullptr;
}

void NUiScrollPvPRank::BindRow(stUiPvPRankItem& row, const WidgetScope& widgets) {
    row.m_UiPane = widgets.GetRootPane();
    row.m_UiTextRank = widgets.FindText(kRank);
    row.m_UiTextLevel = widgets.FindText(kLevel);
    row.m_UiTextNick = widgets.FindText(kNick);
    row.m_UiPaneFlag = widgets.Find(kFlag);
    for (int k = 0; k < kPartySize; ++k) row.m_CharSlot[k].Bind(widgets.Shifted(k * kHeroTagStep), kHeroTags);
}

void NUiScrollPvPRank::SetItemInfo(stUiPvPRankItem& row, int index) {
    const stPvPRankInfo* entry = GetEntry(index);
    if (!entry) return;
    if (IsRanked(entry->nRank)) {
        SetNumber(row.m_UiTextRank, entry->nRank);
    } else {
        // A reused row would otherwise keep the number of the entry it showed before.
        SetText(row.m_UiTextRank, std::string());
    }
    SetText(row.m_UiTextLevel, NHelper::GetLevelText(entry->nLevel));
    SetText(row.m_UiTextNick, entry->strNick);
    for (int k = 0; k < kPartySize; ++k) {
        const stCharMiniInfo& hero = entry->Hero[k];
        NUiHelper::SetCharSlot(row.m_CharSlot[k], hero.nID, hero.nGrade, hero.nLevel);
    }
    SetFrame(row.m_UiPaneFlag, entry->nNation);
}

// The ranking of the arena or of day PvP: rank, level, name, flag and the four heroes of each player's defence team.
#pragma once

#include <array>

#include "state/records/PvPRecords.h"
#include "ui/lists/NUiScrollList.h"
#include "ui/toolkit/SlotWidgets.h"

struct stUiPvPRankItem {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiText> m_UiTextRank;
    engine::Retained<NUiText> m_UiTextLevel;
    engine::Retained<NUiText> m_UiTextNick;
    engine::Retained<NUiPane> m_UiPaneFlag;
    std::array<stCharSlotUi, kPartySize> m_CharSlot;
};

class NUiScrollPvPRank : public NUiScrollList<stUiPvPRankItem> {
public:
    enum class RankType { Arena = 0, DayPvP = 1 };
    using stUiPvPRankItem = ::stUiPvPRankItem;

    explicit NUiScrollPvPRank(RankType type = RankType::Arena) : m_nRankType(type) {}

    int GetMaxUiItemCount() const override;

    RankType m_nRankType;

private:
    void BindRow(stUiPvPRankItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stUiPvPRankItem& row, int index) override;
    const stPvPRankInfo* GetEntry(int index) const;
};

// The colosseum's ranking: rank, level, name, flag and kills of each player.
#pragma once

#include "ui/lists/NUiScrollList.h"

// The widgets of one row, found by BindRow and written by SetItemInfo.
struct stUiColloRankItem {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiText> m_UiTextRank;
    engine::Retained<NUiText> m_UiTextLevel;
    engine::Retained<NUiText> m_UiTextNick;
    engine::Retained<NUiText> m_UiTextKill;
    engine::Retained<NUiPane> m_UiPaneFlag;
};

class NUiScrollColloseumRank : public NUiScrollList<stUiColloRankItem> {
public:
    using stUiColloRankItem = ::stUiColloRankItem;

    // The size of the ranking in NMyInfo, read anew at each call.
    int GetMaxUiItemCount() const override;

private:
    void BindRow(stUiColloRankItem& row, const WidgetScope& widgets) override;
    // Without an entry at that index the row stays unchanged; an unranked player gets an empty
    // rank.
    void SetItemInfo(stUiColloRankItem& row, int index) override;
};

// The runs of a sweep, and last the bonus for all of them. Every record has a row of its own, up to the most rows
// that a screen copies, so the list never recycles. The rows start collapsed and open one after another, each in the
// place of the one before, while input is blocked.
#pragma once

#include <array>

#include "core/BusyHold.h"
#include "state/records/WorldRecords.h"
#include "ui/lists/NUiScrollList.h"
#include "ui/toolkit/ResultPresentation.h"
#include "ui/toolkit/SlotWidgets.h"

struct stUiSweepList {
    engine::Retained<NUiText> m_UiTextMoney;
    engine::Retained<NUiText> m_UiTextEXP;
    engine::Retained<NUiText> m_UiTextCount;
    engine::Retained<NUiPane> m_UiPaneLvUP;
    engine::Retained<NUiPane> m_UiPaneReward;
    engine::Retained<NUiPane> m_UiPaneEXP;
    engine::Retained<NUiPane> m_UiPaneMoney;
    engine::Retained<NUiText> m_UiTextNotGet;
    // The part that opens, and the part that shows once it has.
    engine::Retained<NUiPane> m_UiPaneMain;
    engine::Retained<NUiPane> m_UiPanevisible;
    ResultBonusBadge m_GoldBonus;
    ResultBonusBadge m_ExpBonus;
    engine::Retained<NUiPane> m_UiPaneHeroBonus;
    std::array<stUiRewardSlot, kMaxSweepRewards> m_Rewards;
};

class NUiScrollSweep : public NUiScrollList<stUiSweepList> {
public:
    NUiScrollSweep();

    int GetMaxUiItemCount() const override;
    // Opens the next row, and the others follow. Ignored while a row is opening, and once all are open.
    void OnShowOpenAction();

private:
    void BindRow(stUiSweepList& row, const WidgetScope& widgets) override;
    void SetItemInfo(stUiSweepList& row, int index) override;

    void OnItemOpenAction();
    void OnEndOpenAction();
    void OnEndMoveAction();

    // The rows that are open.
    int m_nOpenStep = 0;
    // From a row's first move until the next row stands in its place.
    bool m_bOpening = false;
    BusyHold m_Busy;
};

// The floors of the hell gate at the player's difficulty, one row each: cleared, the floor to fight, or locked, with
// the floor's reward and the highlight of the selected one. A tap selects a floor.
#pragma once

#include "ui/lists/NUiScrollList.h"
#include "ui/toolkit/SlotWidgets.h"

struct stUIHellGateItem {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiButton> m_UiBtn;
    engine::Retained<NUiPane> m_UiPaneBg;
    engine::Retained<NUiPane> m_UiPaneClear;
    engine::Retained<NUiText> m_UiTextFloor;
    engine::Retained<NUiPane> m_UiPaneSelect;
    stUiRewardSlot m_Reward;
    // 0 while the row shows no floor.
    int m_nFloorID = 0;
};

class NUiScrollHellGateInfo : public NUiScrollList<stUIHellGateItem> {
public:
    static constexpr int kPoolCount = 10;

    int GetMaxUiItemCount() const override;
    // Scrolls so that floor `floor`, counted from 1, stands at the top.
    void UpdateListSelectID(int floor);
    // The floor of the row whose button that is; -1 for none.
    int GetBtnID(const NUiPane* button) const;

private:
    void BindRow(stUIHellGateItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stUIHellGateItem& row, int index) override;
    void OnSlotBtnUp(NUiPane* sender);
};

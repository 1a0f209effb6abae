// The invasions that the player made and those suffered, the attacks first. A suffered one can be answered.
#pragma once

#include "ui/lists/NUiScrollList.h"

struct stUiInvadeLogItem {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiText> m_UiTextName;
    engine::Retained<NUiText> m_UiTextTime;
    engine::Retained<NUiText> m_UiTextState;
    engine::Retained<NUiText> m_UiTextMoney;
    engine::Retained<NUiButton> m_UiBtnReMatch;
    engine::Retained<NUiPane> m_UiPaneStateBg;
    engine::Retained<NUiPane> m_UiPaneStateIcon;
    // Of the entry shown; 0 until the row is first filled.
    int m_nDataIdx = 0;
};

class NUiScrollInvadeLog : public NUiScrollList<stUiInvadeLogItem> {
public:
    using stUiInvadeLogItem = ::stUiInvadeLogItem;

    int GetMaxUiItemCount() const override;

private:
    void BindRow(stUiInvadeLogItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stUiInvadeLogItem& row, int index) override;
    // Looks for the attacker's city, to strike back.
    void OnSlotBtnUp(const stUiInvadeLogItem& row);
};

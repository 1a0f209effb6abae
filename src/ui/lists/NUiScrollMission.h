// The missions of the mission screen's tab: name, description, progress and reward, a tip that names the reward, and
// one button that leads to where the mission is done, claims its reward, or shows that it is finished.
#pragma once

#include "data/MissionKinds.h"
#include "ui/lists/NUiScrollList.h"
#include "ui/toolkit/SlotWidgets.h"

struct stMissionItem {
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiResizePane> m_UiPaneBg;
    engine::Retained<NUiPane> m_UiPaneItemIcon;
    engine::Retained<NUiPane> m_UiPaneItemIconEdge;
    engine::Retained<NUiText> m_UiTextItemTitle;
    engine::Retained<NUiText> m_UiTextItemInfo;
    engine::Retained<NUiText> m_UiTextCountTitle;
    engine::Retained<NUiPane> m_UiPaneItemCountPane;
    engine::Retained<NUiText> m_UiTextItemCountText;
    engine::Retained<NUiProgressBar> m_UiBarItemCountBar;
    engine::Retained<NUiButton> m_UiBtnGet;
    engine::Retained<NUiText> m_UiPaneGetText;
    engine::Retained<NUiResizePane> m_UiResizePaneGetBtnImg;
    engine::Retained<NUiResizePane> m_UiResizePaneNotGetBtnImg;
    engine::Retained<NUiResizePane> m_UiResizePaneShortCutBtnImg;
    engine::Retained<NUiPane> m_UiPaneClearBtnImg;
    engine::Retained<NUiPane> m_UiPaneTip;
    engine::Retained<NUiText> m_UiTextTipName;
    engine::Retained<NUiText> m_UiTextTipValue;
    engine::Retained<NUiButton> m_UiBtnTip;
    stUiRewardSlot m_Reward;
    // 0 while the row shows no mission.
    int m_nMissionID = 0;
    MissionList m_eList = MissionList::Daily;
};

class NUiScrollMission : public NUiScrollList<stMissionItem> {
public:
    static constexpr int kNoTip = -1;

    int GetMaxUiItemCount() const override;
    // Folds every open tip away at once.
    void OnTipOff();
    int GetOpenTip() const { return m_nOpenTip; }

private:
    void BindRow(stMissionItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stMissionItem& row, int index) override;

    void OnSlotBtnUp(const stMissionItem& row);
    void OnTipUp(int row);
    NUiPane* GetTip(int row) const;

    int m_nOpenTip = kNoTip;
};

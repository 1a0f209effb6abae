// The six missions of a single-mode chapter: each with its progress, its reward and a button to claim it.
#pragma once

#include <array>

#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/SlotWidgets.h"

class NUiProgressBar;
class NUiScrollView;

class NUiGamePopUpSingleMisson : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::SingleMisson;
    static constexpr int kRowCount = 6;

    // The widgets of one row, looked up once when the row is built and reused at each refill.
    struct stMissionList {
        engine::Retained<NUiPane> m_UiPane;
        engine::Retained<NUiPane> m_UiPaneIcon;
        engine::Retained<NUiPane> m_UiPaneClear;
        engine::Retained<NUiText> m_UiTextTitle;
        engine::Retained<NUiText> m_UiTextInfo;
        engine::Retained<NUiText> m_UiTextCount;
        engine::Retained<NUiText> m_UiTextGet;
        engine::Retained<NUiButton> m_UiBtnGet;
        engine::Retained<NUiProgressBar> m_UiBar;
        engine::Retained<NUiPane> m_UiResizeGetOn;
        engine::Retained<NUiPane> m_UiResizeGetOff;
        engine::Retained<NUiPane> m_UiPaneTip;
        engine::Retained<NUiText> m_UiTextTipName;
        engine::Retained<NUiText> m_UiTextTipValue;
        engine::Retained<NUiButton> m_UiBtnTip;
        stUiRewardSlot m_Reward;
        // Stays 0 until SetItem works out the mission. UpdateMissionInfo finds the row by it, and
        // a claim sends it to the server.
        int m_nMissionID = 0;
    };

    // Only stores the chapter, counted from 1; rows already filled keep their old mission until
    // SetItem runs again.
    void SetChapter(int chapter) { m_nChapter = chapter; }
    // Fills row i (0 to 5) for the chapter.
    void SetItem(int i);
    // Fills the row again if it shows this mission, for use when its progress or state has
    // changed.
    void UpdateMissionInfo(int missionId);

private:
    void CustomizeByType() override;
    void AddItem();
    void OnGetUp(int row);
    void OnTipUp(int row);
    void CloseTip(int row);

    int m_nChapter = 0;
    // The row whose tip is open, or -1 for none; it turns to the new row as soon as the opening
    // starts.
    int m_nTipRow = -1;
    std::array<stMissionList, kRowCount> m_Rows;
    engine::Retained<NUiScrollView> m_UiScroll;
};

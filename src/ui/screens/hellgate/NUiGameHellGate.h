// The screen of the hell gate tower: the floors of the chosen difficulty on the left, the chosen floor's details or the
// rules on the right, the time until the tower resets, and the button that prepares the battle of the chosen floor.
#pragma once

#include <array>

#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/SlotWidgets.h"
#include "ui/toolkit/TabBar.h"

class NUiScrollHellGateInfo;

class NUiGameHellGate : public NUiGame {
public:
    enum class eRIGHT_PAGE { Info = 0, Rule = 1 };

    NUiGameHellGate();

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void SetSubUiType(int type) override;
    void UpdateHellGateTime();

    // Shows the selected floor.
    void UpdateHellGateInfo();
    void UpdateHellGate();
    void ReUpdateHellGate();
    void UpdateRule();
    void SetSelectLeftMenu(int difficulty);
    void SetSelectRightMenu(int page);
    NUiButton* GetReadyBtn() const { return m_UiBtnReady; }
    NUiScrollHellGateInfo* getUiScrollInfo() const { return m_UiScrollInfo; }

protected:
    void OnCompleteOpen() override;
    void OnEndUiOpen(engine::Node* pane) override;
    void OnEndUiClose(engine::Node* pane) override;

private:
    void OnReadyBattleUp();
    void OnTipUp();
    void CloseTip();

    engine::Retained<NUiText> m_UiTextTime;
    engine::Retained<NUiScrollHellGateInfo> m_UiScrollInfo;
    engine::Retained<NUiText> m_UiTextBaseTitle;
    engine::Retained<NUiText> m_UiTextCondition;
    engine::Retained<NUiText> m_UiTextPartyCount;
    engine::Retained<NUiText> m_UiTextNeedHeart;
    engine::Retained<NUiPane> m_UiPaneRightInfo;
    engine::Retained<NUiPane> m_UiPaneRightRule;
    engine::Retained<NUiPane> m_UiPaneInfoBg;
    engine::Retained<NUiPane> m_UiPaneInfoClear;
    engine::Retained<NUiPane> m_UiPaneTip;
    engine::Retained<NUiText> m_UiTextTipName;
    engine::Retained<NUiText> m_UiTextTipValue;
    engine::Retained<NUiButton> m_UiBtnReady;
    stMoveUi m_LeftPanel;
    stMoveUi m_RightPanel;
    TabBar m_RightPages{eTAB_STYLE::Inven};
    TabBar m_Difficulties;
    stUiRewardSlot m_Reward;
    bool m_bTipOpen = false;
};

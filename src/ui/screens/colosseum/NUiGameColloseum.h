// The colosseum screen: on the left its zones, its ranking and its rewards; on the right the player's golem stones
// and kills, or the rules. The battle button enters the zone chosen, through the party of one.
#pragma once

#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/SlotWidgets.h"
#include "ui/toolkit/TabBar.h"

class NUiScrollColloseumInfo;
class NUiScrollColloseumRank;
class NUiNumberPane;

class NUiGameColloseum : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void SetSubUiType(int type) override;

    // The stones and kills; also after a purchase in the colosseum shop.
    void UpdateInfo();
    void UpdateList();
    void UpdateRank();

    void SetSelectLeftMenu(int tab);
    void SetSelectRightMenu(int tab);
    int GetSelectLeftMenu() const { return m_LeftTabs.GetSelected(); }
    int GetSelectRightMenu() const { return m_RightTabs.GetSelected(); }

private:
    enum LeftTab { kZonesTab = 0, kRankingTab = 1, kRewardsTab = 2 };
    enum RightTab { kInfoTab = 0, kRulesTab = 1 };

    void OnCompleteOpen() override {}
    void OnEndUiOpen(engine::Node* pane) override;
    void OnEndUiClose(engine::Node* pane) override;

    void InitMyRank();
    void InitReward();
    void InitRule();

    void OnBattleReady();
    void OnShopUp();
    void OnScoreListUp();

    stMoveUi m_LeftPanel;
    stMoveUi m_RightPanel;
    TabBar m_LeftTabs{eTAB_STYLE::Status};
    TabBar m_RightTabs{eTAB_STYLE::Inven};

    engine::Retained<NUiPane> m_UiPaneLeftRank;
    engine::Retained<NUiPane> m_UiPaneReward;
    engine::Retained<NUiPane> m_UiPaneList;
    engine::Retained<NUiScrollColloseumInfo> m_ScrollInfo;
    engine::Retained<NUiScrollColloseumRank> m_ScrollRank;
    engine::Retained<NUiPane> m_UiPaneInfo;
    engine::Retained<NUiPane> m_UiPaneRule;
    engine::Retained<NUiText> m_UiTextDayStone;
    engine::Retained<NUiText> m_UiTextTotalStone;
    engine::Retained<NUiNumberPane> m_UiNumKill;
    engine::Retained<NUiPane> m_UiPaneLogNew;
};

// What the arena and the day PvP share: the ranking and the rewards on the left, and on the right three opponents, the
// player's defence team and the rules. The two screens differ only by their row of `stPvPScreenKind`.
#pragma once

#include <array>

#include "core/enums/eGAME_MODE.h"
#include "core/enums/eLOBBY_UI_TYPE.h"
#include "state/records/PvPRecords.h"
#include "ui/lists/NUiScrollPvPRank.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/SlotWidgets.h"
#include "ui/toolkit/TabBar.h"
#include "ui/toolkit/heroes/DefenderSlots.h"

struct stPvPScreenKind {
    using ReadyType = NUiGamePopUpReady::eREADY_TYPE;

    PvPKind kind;
    eLOBBY_UI_TYPE screen;
    const char* layout;
    eGAME_MODE mode;
    ReadyType fight;
    ReadyType defence;
    int noTicketsText;
    int noDefendersText;
    int ruleText;
    NUiScrollPvPRank::RankType rankType;
};

class NUiGamePvPBase : public NUiGame {
public:
    struct stUiPvPEnemyInfo {
        engine::Retained<NUiPane> m_UiPane;
        engine::Retained<NUiText> m_UiTextRank;
        engine::Retained<NUiText> m_UiTextLevel;
        engine::Retained<NUiText> m_UiTextName;
        engine::Retained<NUiPane> m_UiPaneFlag;
        engine::Retained<NUiPane> m_UiPaneBtnNormal;
        engine::Retained<NUiText> m_UiTextTime;
        std::array<stCharSlotUi, kPartySize> m_CharSlot;
    };

    explicit NUiGamePvPBase(const stPvPScreenKind& kind) : m_Kind(kind) {}

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void SetSubUiType(int type) override;

    // Every frame while the screen is shown.
    void UpdateWaitTime();
    // After the replies that change the tickets, the opponents or the defence team.
    void UpdatePvPCount();
    void UpdatePvPEnemyInfo();
    void UpdateDefenderSelect();
    void UpdateAllRank();

    void SetSelectLeftMenu(int tab);
    void SetSelectRightMenu(int tab);
    int GetSelectLeftMenu() const { return m_LeftTabs.GetSelected(); }
    int GetSelectRightMenu() const { return m_RightTabs.GetSelected(); }

protected:
    // The reward table's own columns.
    virtual void FillReward(const WidgetScope& row, int index) = 0;
    virtual int GetRewardCount() const = 0;
    virtual void OnShopUp() {}

private:
    enum LeftTab { kRankingTab = 0, kRewardsTab = 1 };
    enum RightTab { kOpponentsTab = 0, kDefenceTab = 1, kRulesTab = 2 };

    void OnCompleteOpen() override {}
    void OnEndUiOpen(engine::Node* pane) override;
    void OnEndUiClose(engine::Node* pane) override;

    void InitMyPvPRank();
    void InitPvPReward();
    void InitRule();

    void OnEnemySelectUp(int slot);
    void OnPvPEnemyRefreshUp();
    void OnDefenderSelectUp();
    void OnDefCharSlotUp();
    void OpenDefence();

    PvPLadder Ladder() const;

    const stPvPScreenKind& m_Kind;
    stMoveUi m_LeftPanel;
    stMoveUi m_RightPanel;
    TabBar m_LeftTabs{eTAB_STYLE::Status};
    TabBar m_RightTabs{eTAB_STYLE::Inven};
    std::array<stUiPvPEnemyInfo, kPvPEnemyCount> m_Enemies;
    DefenderSlots m_Defenders;

    engine::Retained<NUiScrollPvPRank> m_ScrollRank;
    engine::Retained<NUiPane> m_UiPaneLeftRank;
    engine::Retained<NUiPane> m_UiPaneReward;
    engine::Retained<NUiPane> m_UiPaneEnemySelect;
    engine::Retained<NUiPane> m_UiPaneRule;
    engine::Retained<NUiPane> m_UiPaneDefSelect;
    engine::Retained<NUiButton> m_UiBtnHeroSelect;
    engine::Retained<NUiButton> m_UiBtnRefresh;
    engine::Retained<NUiText> m_UiTextAbleCn;
};

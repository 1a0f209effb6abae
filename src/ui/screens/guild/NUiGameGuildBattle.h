// The weekly guild battle. On the left the guild-battle ranking, the guild's members with their scores and the reward
// table; on the right the guild's record and the week's remaining time, the mercenaries that members lend each other,
// and the rules. From here the player lends a hero of his own and starts a battle with a party of mercenaries.
#pragma once

#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/TabBar.h"
#include "ui/toolkit/TemplateRows.h"

class NUiScrollBase;
class NUiScrollCharInfo;
class NUiScrollGuildInfo;
class NUiScrollGuildMemberInfo;

class NUiGameGuildBattle : public NUiGame {
public:
    NUiGameGuildBattle();
    ~NUiGameGuildBattle() override;

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;

    // The record, the lists, and the ranking asked for again. Also after the player's guild information arrives.
    void UpdateGuild();
    // Every frame, while the week runs down.
    void UpdateGuildTimeBar();
    NUiScrollBase* getScrollRank() const;

    void SetSelectLeftMenu(int tab);
    void SetSelectRightMenu(int tab);

private:
    void InitRecord();
    void InitReward();
    void InitRule();
    void PlaceCaptionWithIcon(int captionTag, int iconTag, int stringId);

    void OnLeftMenuUp(int tab) { SetSelectLeftMenu(tab); }
    void OnRightMenuUp(int tab) { SetSelectRightMenu(tab); }
    void OnBattleUp();
    void OnRegisterMencenaryUp();
    void OnGuildShopUp();
    void OnInfoUp();

    TabBar m_LeftTabs;
    TabBar m_RightTabs{eTAB_STYLE::Inven};
    engine::Retained<NUiPane> m_PaneRank;
    engine::Retained<NUiPane> m_PaneMember;
    engine::Retained<NUiPane> m_PaneReward;
    engine::Retained<NUiPane> m_PaneRecord;
    engine::Retained<NUiPane> m_PaneMercenary;
    engine::Retained<NUiPane> m_PaneRule;
    engine::Retained<NUiScrollGuildMemberInfo> m_ScrollMember;
    engine::Retained<NUiScrollGuildInfo> m_ScrollRank;
    engine::Retained<NUiScrollCharInfo> m_ScrollMercenary;
    TemplateRows m_Rewards;
};

/*
 * Runs the colosseum screen: a left panel with tabs for zones, ranking and rewards, and a right
 * one with tabs for the player's figures and the rules. Init binds the widgets and fills the
 * rewards, the rules and the player's own rank, while the zone and ranking lists are refreshed
 * when their tab is chosen or the screen opens again. Both panels slide in and out, and the right
 * one decides when an opening or a closing counts as finished. The battle button checks the chosen
 * zone against the player's level before it brings up the ready pop-up.
 */
#include "ui/screens/colosseum/NUiGameColloseum.h"

#include <vector>

#include "battle/stage/NStage.h"
#include "core/Containers.h"
#include "core/NHelper.h"
#include "core/Rank.h"
#include "data/RewardTables.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "state/records/ShopRecords.h"
#include "ui/lists/NUiScrollColloseumInfo.h"
#include "ui/lists/NUiScrollColloseumRank.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiNumberPane.h"

namespace {

enum Tag {
    kLeftPanel = 2,
    kFirstLeftTab = 5,
    kZonePane = 15,
    kZoneView = 16,
    kRankPane = 24,
    kRankView = 25,
    kCaptionBack = 77,
    kCaption = 79,
    kMyRank = 39,
    kMyKills = 40,
    kRewardPane = 44,
    kRewardView = 45,
    kRewardContainer = 46,
    kRewardRow = 47,
    kRewardRank = 51,
    kRewardFirst = 55,
    kRewardSecond = 58,
    kRightPanel = 59,
    kFirstRightTab = 61,
    kBattleButton = 75,
    kShopButton = 80,
    kInfoPane = 84,
    kScoreButton = 90,
    kTodayStones = 94,
    kNewLog = 95,
    kNewLogMark = 96,
    kTotalStones = 101,
    kKillCount = 89,
    kRulePane = 102,
    kRuleView = 103,
    kRuleContainer = 104,
    kRuleText = 105,
};
enum Text {
    kBattle = 80,
    kZones = 305,
    kRanking = 86,
    kRewards = 87,
    kRank = 88,
    kInformation = 230,
    kRules = 231,
    kNoticeTitle = 308,
    kFixedTodayStones = 346,
    kFixedTotalStones = 347,
    kFixedShop = 348,
    kFixedKills = 349,
    kFixedLog = 350,
    kRuleWords = 351,
    kKills = 354,
    kChooseZone = 358,
    kFixedMyRank = 343,
};

// The left tabs are therefore tags 5, 8 and 11, and the right ones 61 and 64.
constexpr int kTabTagStep = 3;
constexpr int kLeftTabCount = 3;
constexpr int kRightTabCount = 2;
constexpr int kListPoolCount = 10;
constexpr int kRewardRowTagStep = 10000;
constexpr float kRewardEndMargin = 20;
constexpr float kRuleMargin = 40;
// Serves both as the event that is asked about and as the number of the script that is played.
constexpr int kColloseumTutorial = 20;
constexpr int kTutorialBefore = 8;

using Open = NUiGame::eUI_OPEN_TYPE;
constexpr Open kLeftSlide = Open::Left;
constexpr Open kRightSlide = Open::Right;

}  // namespace

bool NUiGameColloseum::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_colloseum.ngui")) return false;
    m_LeftPanel.Set(Find(kLeftPanel));
    m_RightPanel.Set(Find(kRightPanel));
    // Hidden until the screen opens, so that its first opening slides them in and ends as every later one does.
    Hide({m_LeftPanel.m_UiPane.get(), m_RightPanel.m_UiPane.get()});
    // The handler receives the index in which the tabs are added, so this order must agree with
    // kZonesTab, kRankingTab and kRewardsTab.
    constexpr int kLeftCaptions[kLeftTabCount] = {kZones, kRanking, kRewards};
    for (int tab = 0; tab < kLeftTabCount; ++tab) {
        m_LeftTabs.Add(*this, kFirstLeftTab + tab * kTabTagStep, kLeftCaptions[tab]);
    }
    m_LeftTabs.BindTaps(*this, &NUiGameColloseum::SetSelectLeftMenu);
    constexpr int kRightCaptions[kRightTabCount] = {kInformation, kRules};
    for (int tab = 0; tab < kRightTabCount; ++tab) {
        m_RightTabs.Add(*this, kFirstRightTab + tab * kTabTagStep, kRightCaptions[tab]);
    }
    m_RightTabs.BindTaps(*this, &NUiGameColloseum::SetSelectRightMenu);

    m_UiPaneLeftRank = Find(kRankPane);
    m_UiPaneReward = Find(kRewardPane);
    m_UiPaneList = Find(kZonePane);
    m_UiPaneInfo = Find(kInfoPane);
    m_UiPaneRule = Find(kRulePane);
    m_UiTextDayStone = FindText(kTodayStones);
    m_UiTextTotalStone = FindText(kTotalStones);
    m_UiNumKill = Find<NUiNumberPane>(kKillCount);
    m_UiPaneLogNew = Find(kNewLog);

    BindTap(kBattleButton, &NUiGameColloseum::OnBattleReady);
    BindTap(kShopButton, &NUiGameColloseum::OnShopUp);
    BindTap(kScoreButton, &NUiGameColloseum::OnScoreListUp);
    SetCaptions({{kCaption, kBattle},
                 {74, kFixedTodayStones},
                 {87, kFixedTotalStones},
                 {83, kFixedShop},
                 {93, kFixedKills},
                 {100, kFixedLog},
                 {38, kFixedMyRank}});
    SetText(FindText(kNewLogMark), "!");
    // The plate behind the battle caption ends where its text does.
    if (NUiText* caption = FindText(kCaption)) {
        // The plate starts at the edge from which the caption is placed: a caption at 20 whose
        // text is 130 wide needs a plate of 150.
        SetWidth(Find(kCaptionBack), caption->getPositionX() + caption->GetTextBoundingBox().size.width);
    }
    InitRule();
    // The battle that the player comes back from may have added to the log.
    Show(m_UiPaneLogNew, g_pNStage->GetGameMode() == eGAME_MODE::Colloseum);

    m_ScrollInfo = CreateList<NUiScrollColloseumInfo>(*this, {kZoneView, kListPoolCount});
    m_ScrollRank = CreateList<NUiScrollColloseumRank>(*this, {kRankView, kListPoolCount});
    InitMyRank();
    InitReward();
    // Hides the node directly; SetUiVisible(false) would start the closing slides instead.
    setVisible(false);
    return true;
}

// Closing starts both slides and leaves the hiding to OnEndUiClose. Opening shows the screen
// first, slides the panels in and then refreshes the chosen tab.
void NUiGameColloseum::SetUiVisible(bool show, engine::Node* parent) {
    if (!show) {
        PlayUiClose(kLeftSlide, m_LeftPanel.m_BasePos, m_LeftPanel.m_UiPane);
        PlayUiClose(kRightSlide, m_RightPanel.m_BasePos, m_RightPanel.m_UiPane);
        // Without a right panel no close ends, so the screen goes at once.
        if (!m_RightPanel.m_UiPane) NUiGame::SetUiVisible(false, parent);
        return;
    }
    // Read before the base class shows the screen, since afterwards it would be true in any case.
    const bool wasVisible = isVisible();
    NUiGame::SetUiVisible(true, parent);
    PlayUiOpen(kLeftSlide, m_LeftPanel.m_BasePos, m_LeftPanel.m_UiPane);
    PlayUiOpen(kRightSlide, m_RightPanel.m_BasePos, m_RightPanel.m_UiPane);
    // A screen that was already showing slides its panels again but keeps its tabs and lists as
    // they are.
    if (wasVisible) return;
    // A default is needed on the first opening; later the player finds the tabs as they were left.
    if (GetSelectLeftMenu() == TabBar::kNone) SetSelectLeftMenu(kZonesTab);
    if (GetSelectRightMenu() == TabBar::kNone) SetSelectRightMenu(kInfoTab);
    // Selecting a tab happens above just when none was chosen, so a reopened screen gets its fresh
    // list from this call.
    SetSubUiType(0);
}

// The type goes to the base class alone; what is refreshed depends on the left tab. The rewards
// need nothing here, as InitReward has laid them out.
void NUiGameColloseum::SetSubUiType(int type) {
    NUiGame::SetSubUiType(type);
    if (GetSelectLeftMenu() == kZonesTab) {
        UpdateList();
        // Comes after UpdateList, so that the player's chosen zone is marked in the refreshed
        // list.
        if (m_ScrollInfo) m_ScrollInfo->UpdateListSelectID(g_pNMyInfo->m_nSelectColloseumID);
    } else if (GetSelectLeftMenu() == kRankingTab) {
        UpdateRank();
    }
}

void NUiGameColloseum::OnEndUiOpen(engine::Node* pane) {
    NUiGame::OnEndUiOpen(pane);
    // Each panel ends an opening of its own; the tutorial starts once, with the right one.
    if (pane != m_RightPanel.m_UiPane) return;
    // Needs the earlier event done and this one not yet done, so a player who lacks the earlier
    // one sees no tutorial for now.
    if (g_pNMyInfo->GetIsEventID(kTutorialBefore) && !g_pNMyInfo->GetIsEventID(kColloseumTutorial)) {
        g_pNScript->PlayScriptTutorial(kColloseumTutorial);
    }
}

void NUiGameColloseum::OnEndUiClose(engine::Node* pane) {
    NUiGame::OnEndUiClose(pane);
    // The left panel's end is ignored. The base version is used because this class's own would
    // start the slides once more.
    if (pane == m_RightPanel.m_UiPane) NUiGame::SetUiVisible(false);
}

// Refreshes the list of the chosen tab before its pane appears, then shows that pane and hides the
// other two. If Select turns the tab down, nothing changes.
void NUiGameColloseum::SetSelectLeftMenu(int tab) {
    if (!m_LeftTabs.Select(tab)) return;
    if (tab == kZonesTab) UpdateList();
    if (tab == kRankingTab) UpdateRank();
    Show(m_UiPaneList, tab == kZonesTab);
    Show(m_UiPaneLeftRank, tab == kRankingTab);
    Show(m_UiPaneReward, tab == kRewardsTab);
}

void NUiGameColloseum::SetSelectRightMenu(int tab) {
    if (!m_RightTabs.Select(tab)) return;
    // The figures are read anew when the tab is chosen; the rules stay as InitRule set them.
    if (tab == kInfoTab) UpdateInfo();
    Show(m_UiPaneInfo, tab == kInfoTab);
    Show(m_UiPaneRule, tab == kRulesTab);
}

void NUiGameColloseum::UpdateInfo() {
    const NMyInfo& me = *g_pNMyInfo;
    // Shows the day's count and its maximum with a slash between them.
    SetText(m_UiTextDayStone, fmt::format("{}/{}", NHelper::GetCommaString(me.m_nGolemDayStone),
                                          NHelper::GetCommaString(me.m_nGolemMaxDayStone)));
    SetText(m_UiTextTotalStone, NHelper::GetCommaString(me.m_nGolemStone));
    SetNumber(m_UiNumKill, me.m_nColloseumKill);
}

void NUiGameColloseum::UpdateList() {
    if (m_ScrollInfo) m_ScrollInfo->UpdateList();
}

void NUiGameColloseum::UpdateRank() {
    if (m_ScrollRank) m_ScrollRank->UpdateList();
}

// An unranked player gets an empty rank text, while the kills are shown either way.
void NUiGameColloseum::InitMyRank() {
    const int rank = g_pNMyInfo->m_nColloseumRank;
    SetText(FindText(kMyRank), IsRanked(rank) ? fmt::format("{} {}", rank, GameText(kRank)) : std::string());
    SetText(FindText(kMyKills),
            fmt::format("{} {}", NHelper::GetCommaString(g_pNMyInfo->m_nColloseumKill), GameText(kKills)));
}

// Copies the template row once for each reward and stacks the copies from the top down. Positions
// count upwards from the container's lower edge, so the full height has to be known before the
// first row is placed.
void NUiGameColloseum::InitReward() {
    NUiPane* view = FindIfPresent(kRewardView);
    NUiPane* container = FindIfPresent(kRewardContainer);
    NUiPane* rowTemplate = FindIfPresent(kRewardRow);
    if (!view || !container || !rowTemplate) return;
    const float rowHeight = rowTemplate->getContentSize().height;
    std::vector<const TblColoReward*> rewards;
    // The rows are gathered first to learn their number; the pointers lead into the chart and are
    // not kept after this method.
    for (const TblColoReward& reward : *g_pNTblColoReward) rewards.push_back(&reward);
    // Three rows of 50 give 3 * 50 + 20 = 170.
    const float height = static_cast<float>(rewards.size()) * rowHeight + kRewardEndMargin;
    SetHeight(container, height);

    for (int row = 0; row < SizeOf(rewards); ++row) {
        const TblColoReward& reward = *rewards[row];
        const WidgetScope widgets = AddRow(rowTemplate, row, kRewardRowTagStep);
        // With that height of 170 the rows lie at 120, 70 and 20, which leaves the margin of 20
        // below the last one.
        SetPositionY(widgets.GetRootPane(), height - static_cast<float>(row + 1) * rowHeight);
        SetText(widgets.FindText(kRewardRank), reward.rankText);
        SetText(widgets.FindText(kRewardFirst), NHelper::GetCommaString(reward.reward1));
        SetText(widgets.FindText(kRewardSecond), NHelper::GetCommaString(reward.reward2));
    }
    // Starts the view at the first reward: a view of 300 over a content of 870 gets the offset
    // -570, which brings their upper edges together. A pane that does not scroll is left alone.
    if (auto* scroll = dynamic_cast<NUiScrollView*>(view))
        scroll->setContentOffset({0, view->getContentSize().height - height});
}

void NUiGameColloseum::InitRule() {
    NUiText* rule = FindText(kRuleText);
    NUiPane* view = Find(kRuleView);
    NUiPane* container = Find(kRuleContainer);
    if (!rule || !view || !container) return;
    SetTextTable(rule, kRuleWords);
    // Must come between setting the text and measuring it, because the height depends on where the
    // lines break.
    WrapText(rule);
    const float height = rule->GetTextBoundingBox().size.height + kRuleMargin;
    SetHeight(rule, height);
    SetHeight(container, height);
    // Aligns the upper edges: in a view of 400, a container of 600 is placed at -200.
    container->setPositionY(view->getContentSize().height - height);
}

// Without a chosen zone the player is told to choose one. If the zone is unknown or the level is
// outside its range, the tap has no effect.
void NUiGameColloseum::OnBattleReady() {
    const int zoneId = g_pNMyInfo->m_nSelectColloseumID;
    if (zoneId <= 0) {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, kNoticeTitle, kChooseZone);
        return;
    }
    const stColloseumInfo* zone = g_pNMyInfo->GetColloseumInfoID(zoneId);
    const int level = g_pNMyInfo->m_nUserLevel;
    // Both limits belong to the zone: with 10 to 20, level 20 may enter and level 21 may not.
    if (!zone || level < zone->nMin || level > zone->nMax) return;
    // Set before the pop-up is made, so that code which asks the stage for its mode from then on
    // finds the colosseum.
    g_pNStage->SetGameMode(eGAME_MODE::Colloseum);
    if (auto* ready = g_pNPopUpMgr->AddPopUp<NUiGamePopUpReady>()) {
        ready->SetReadyType(NUiGamePopUpReady::eREADY_TYPE::Colloseum);
    }
}

void NUiGameColloseum::OnShopUp() {
    screens::Switchboard().ShowEventShop(ShopKind::Colloseum, eLOBBY_UI_TYPE::Colloseum);
}

void NUiGameColloseum::OnScoreListUp() {
    g_Http->SendGetColloseumLogReq();
    // The mark goes as soon as the log is asked for, without waiting for the answer.
    Hide(m_UiPaneLogNew);
}

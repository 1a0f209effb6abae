/*
 * Runs the screen that the arena and the day PvP share; m_Kind and the virtual reward and shop
 * methods hold their differences. Init loads the layout, binds the widgets and does a first fill,
 * after which the Update methods refresh single parts from the ladder in the player's state. The
 * two side panels slide on their own, and the end of the right one's slide completes an opening or
 * a closing. Fights and defence set-up both set the game mode before they add the ready popup.
 */
#include "ui/screens/arena/NUiGamePvPBase.h"

#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "core/Rank.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Team.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kLeftPanel = 2,
    kFirstLeftTab = 4,
    kRankPane = 16,
    kRankView = 17,
    kMyRankPane = 61,
    kMyRankText = 63,
    kFirstMyHero = 66,
    kUnranked = 96,
    kRewardPane = 101,
    kRewardView = 102,
    kRewardContainer = 103,
    kRewardRow = 104,
    kRightPanel = 118,
    kFirstRightTab = 120,
    kOpponentsPane = 131,
    kFirstOpponent = 172,
    kRulePane = 276,
    kRuleView = 282,
    kRuleContainer = 283,
    kRuleText = 284,
    kDefencePane = 285,
    kFirstDefenderName = 297,
    kShopButton = 387,
    kTicketText = 392,
    kRefreshButton = 393,
    kTicketCaption = 395,
    kTicketIcon = 396,
    kNoTickets = 397,
    kDefenceButton = 398,
};
// Of an opponent row, from its rank text.
enum OpponentOffset {
    // Added to the tag of the row's rank text. The first row's rank text is 172, so its pane is
    // 132; the second row's are 220 and 180.
    kRowPane = -40,
    kLevel = -35,
    kName = -34,
    kFirstHeroButton = -32,
    kSelectButton = 1,
    kSelectPane = 3,
    kSelectCaption = 5,
    kWaitText = 6,
    kFlag = 7,
};
// Of a hero slot, from its button.
enum HeroOffset { kHeroBackground = 1, kHeroPortrait = 2, kHeroGrade = 5, kHeroLevel = 6 };
// Of one of the player's own heroes, from its portrait background.
enum MyHeroOffset { kMyPortrait = 1, kMyGrade = 4, kMyLevel = 5 };
enum Text {
    kRanking = 86,
    kRewards = 87,
    kRankSuffix = 88,
    kOpponents = 89,
    kRules = 91,
    kFight = 92,
    kRenewedOverTime = 96,
    kWait = 227,
    kMyRank = 343,
    kShopCaption = 93,
    kRefreshCaption = 94,
    // Also the caption of the defence tab.
    kChange = 60,
    kRuleCaption = 97,
    kDefenceTeam = 90,
    kDailyEntries = 99,
    kUnrankedText = 725,
    kAskReset = 769,
    kNoTicketsText = 770,
    kMustWait = 1815,
};

// The left tabs therefore start at tags 4 and 7, and the right ones at 120, 123 and 126.
constexpr int kTabTagStep = 3;
constexpr int kOpponentTagStep = 48;
constexpr int kHeroTagStep = 8;
constexpr int kRewardRowTagStep = 10000;
constexpr int kRankPoolCount = 10;
constexpr float kRewardEndMargin = 20;
constexpr float kRuleMargin = 40;
constexpr int kPvPTutorial = 19;
constexpr int kTutorialBefore = 8;

// Unlike the other teams' markers, the ladders' mark the sets past the fifth with this frame.
constexpr int kLaterSetFrame = 255;

// The arena's defence slots lie otherwise than the defence team popup's.
constexpr DefenderSlots::Tags kDefenderTags{.button = -6,
                                            .background = -3,
                                            .portrait = -2,
                                            .level = 8,
                                            .heroNumber = 12,
                                            .grade = 11,
                                            .pieceCaption = 4,
                                            .pieceBar = 6,
                                            .pieceCount = 7,
                                            .power = 2,
                                            .setMarkers = 13,
                                            .firstSetMarker = 14,
                                            .secondSetMarker = 15,
                                            .emptyHidesBackground = true,
                                            .laterSetFrame = kLaterSetFrame};

// The button has offset 0 because the scope given to Bind is already shifted to it.
constexpr stCharSlotUi::Tags kHeroTags{
    .button = 0, .background = kHeroBackground, .portrait = kHeroPortrait, .grade = kHeroGrade, .level = kHeroLevel};

using Open = NUiGame::eUI_OPEN_TYPE;
constexpr Open kLeftSlide = Open::Left;
constexpr Open kRightSlide = Open::Right;

std::string RankText(int rank) {
    return fmt::format("{} {}", rank, GameText(kRankSuffix));
}

// Only the player's own ranking row hides the level and the grade of a place without a hero; an opponent's row
// shows them whatever the list holds.
void ShowHero(const stCharSlotUi& slot, const stCharMiniInfo& hero, bool hideEmpty) {
    Show({slot.m_UiPane, slot.m_UiPaneCharImg, slot.m_UiPaneCharImgBg}, true);
    // An ID of 0 or less means that no hero stands in this place.
    Show({slot.m_UiTextLevel, slot.m_Grade.m_UiPaneImg}, !hideEmpty || hero.nID > 0);
    NUiHelper::SetCharSlot(slot, hero.nID, hero.nGrade, hero.nLevel);
}

}  // namespace

// Looked up anew at each call, so callers work on the ladder of this screen's own kind as it
// stands now.
PvPLadder NUiGamePvPBase::Ladder() const {
    return g_pNMyInfo->GetPvPLadder(m_Kind.kind);
}

bool NUiGamePvPBase::Init(engine::Node* parent) {
    // If the base or the layout fails, Init ends before any widget is looked up or bound.
    if (!NUiGame::Init(parent) || !Load(m_Kind.layout)) return false;
    m_LeftPanel.Set(Find(kLeftPanel));
    m_RightPanel.Set(Find(kRightPanel));
    // Hidden until the screen opens, so that its first opening slides them in and ends as every later one does.
    Hide({m_LeftPanel.m_UiPane.get(), m_RightPanel.m_UiPane.get()});
    m_LeftTabs.Add(*this, kFirstLeftTab, kRanking);
    m_LeftTabs.Add(*this, kFirstLeftTab + kTabTagStep, kRewards);
    m_LeftTabs.BindTaps(*this, &NUiGamePvPBase::SetSelectLeftMenu);
    // The order has to agree with kOpponentsTab, kDefenceTab and kRulesTab, by which
    // SetSelectRightMenu picks the pane to show.
    constexpr int kRightCaptions[] = {kOpponents, kChange, kRules};
    for (int tab = 0; tab < SizeOf(kRightCaptions); ++tab) {
        m_RightTabs.Add(*this, kFirstRightTab + tab * kTabTagStep, kRightCaptions[tab]);
    }
    m_RightTabs.BindTaps(*this, &NUiGamePvPBase::SetSelectRightMenu);

    m_UiPaneLeftRank = Find(kRankPane);
    m_UiPaneReward = Find(kRewardPane);
    m_UiPaneEnemySelect = Find(kOpponentsPane);
    m_UiPaneRule = Find(kRulePane);
    m_UiPaneDefSelect = Find(kDefencePane);
    m_UiBtnRefresh = BindTap(kRefreshButton, &NUiGamePvPBase::OnPvPEnemyRefreshUp);
    m_UiBtnHeroSelect = BindTap(kDefenceButton, &NUiGamePvPBase::OnDefenderSelectUp);
    m_UiTextAbleCn = FindText(kTicketText);
    BindTap(kShopButton, &NUiGamePvPBase::OnShopUp);

    for (int slot = 0; slot < kPvPEnemyCount; ++slot) {
        // Tags inside this scope count from the row's rank text, which is why that text is found
        // as 0 below. Slot 2 starts at 172 + 2 * 48 = 268.
        const WidgetScope row = Shifted(kFirstOpponent + slot * kOpponentTagStep);
        stUiPvPEnemyInfo& enemy = m_Enemies[slot];
        enemy.m_UiPane = row.Find(kRowPane);
        enemy.m_UiTextRank = row.FindText(0);
        enemy.m_UiTextLevel = row.FindText(kLevel);
        enemy.m_UiTextName = row.FindText(kName);
        enemy.m_UiPaneFlag = row.Find(kFlag);
        enemy.m_UiPaneBtnNormal = row.Find(kSelectPane);
        enemy.m_UiTextTime = row.FindText(kWaitText);
        // The slot is bound to the tap, so OnEnemySelectUp learns which opponent was chosen.
        row.BindTap(kSelectButton, &NUiGamePvPBase::OnEnemySelectUp, slot);
        row.SetCaptions({{kSelectCaption, kFight}});
        for (int k = 0; k < kPartySize; ++k) {
            // In the first row the hero buttons have the tags 140, 148 and so on, in steps of
            // kHeroTagStep.
            enemy.m_CharSlot[k].Bind(row.Shifted(kFirstHeroButton + k * kHeroTagStep), kHeroTags);
        }
    }
    m_Defenders.Bind(*this, kFirstDefenderName, kDefenderTags);
    m_Defenders.BindTaps(*this, &NUiGamePvPBase::OnDefCharSlotUp);

    SetCaptions({{62, kMyRank},
                 {390, kShopCaption},
                 {391, kRefreshCaption},
                 {400, kChange},
                 {281, kRuleCaption},
                 {290, kDefenceTeam},
                 {385, kDailyEntries},
                 {kTicketCaption, kRenewedOverTime},
                 {kNoTickets, kNoTicketsText}});
    InitRule();
    m_ScrollRank = CreateList<NUiScrollPvPRank>(*this, {kRankView, kRankPoolCount}, m_Kind.rankType);
    // This and the calls below show what the ladder already holds; Init itself sends no request
    // for newer data.
    InitMyPvPRank();
    InitPvPReward();
    UpdateDefenderSelect();
    UpdatePvPEnemyInfo();
    UpdatePvPCount();
    setVisible(false);
    return true;
}

void NUiGamePvPBase::SetUiVisible(bool show, engine::Node* parent) {
    if (!show) {
        // Hiding only starts the slides here. The screen stays visible until OnEndUiClose hears
        // that the right panel has finished.
        PlayUiClose(kLeftSlide, m_LeftPanel.m_BasePos, m_LeftPanel.m_UiPane);
        PlayUiClose(kRightSlide, m_RightPanel.m_BasePos, m_RightPanel.m_UiPane);
        // Without a right panel no close ends, so the screen goes at once.
        if (!m_RightPanel.m_UiPane) NUiGame::SetUiVisible(false, parent);
        return;
    }
    // The screen is made visible before the slides start, or they would run unseen.
    NUiGame::SetUiVisible(true, parent);
    PlayUiOpen(kLeftSlide, m_LeftPanel.m_BasePos, m_LeftPanel.m_UiPane);
    PlayUiOpen(kRightSlide, m_RightPanel.m_BasePos, m_RightPanel.m_UiPane);
    // Tabs are chosen only when none is selected yet, so a later opening returns to the tabs that
    // the player left.
    if (GetSelectLeftMenu() == TabBar::kNone) SetSelectLeftMenu(kRankingTab);
    if (GetSelectRightMenu() == TabBar::kNone) SetSelectRightMenu(kOpponentsTab);
    // Also refreshes the ranking when its tab is the selected one, which a reopened screen needs
    // because no tab is selected anew.
    SetSubUiType(0);
    UpdateDefenderSelect();
    // The wait text is refreshed only while the screen shows, so it may be stale now.
    UpdateWaitTime();
}

void NUiGamePvPBase::SetSubUiType(int type) {
    NUiGame::SetSubUiType(type);
    if (GetSelectLeftMenu() == kRankingTab) UpdateAllRank();
}

void NUiGamePvPBase::OnEndUiOpen(engine::Node* pane) {
    NUiGame::OnEndUiOpen(pane);
    // Each panel ends an opening of its own; the tutorial starts once, with the right one.
    if (pane != m_RightPanel.m_UiPane) return;
    // Two events decide: the one of kTutorialBefore must be recorded and the tutorial's own must
    // not be.
    if (g_pNMyInfo->GetIsEventID(kTutorialBefore) && !g_pNMyInfo->GetIsEventID(kPvPTutorial)) {
        g_pNScript->PlayScriptTutorial(kPvPTutorial);
    }
}

void NUiGamePvPBase::OnEndUiClose(engine::Node* pane) {
    NUiGame::OnEndUiClose(pane);
    // Calls the base version on purpose: this class's own SetUiVisible(false) would start the
    // closing slides again.
    if (pane == m_RightPanel.m_UiPane) NUiGame::SetUiVisible(false);
}

void NUiGamePvPBase::SetSelectLeftMenu(int tab) {
    // When Select returns false, the panes and the ranking stay as they are.
    if (!m_LeftTabs.Select(tab)) return;
    if (tab == kRankingTab) UpdateAllRank();
    Show(m_UiPaneLeftRank, tab == kRankingTab);
    Show(m_UiPaneReward, tab == kRewardsTab);
}

void NUiGamePvPBase::SetSelectRightMenu(int tab) {
    if (!m_RightTabs.Select(tab)) return;
    // The refresh button goes with the list of opponents; the defence button takes over on the
    // other two tabs.
    Show({m_UiPaneEnemySelect, m_UiBtnRefresh}, tab == kOpponentsTab);
    Show(m_UiPaneDefSelect, tab == kDefenceTab);
    Show(m_UiPaneRule, tab == kRulesTab);
    Show(m_UiBtnHeroSelect, tab != kOpponentsTab);
}

void NUiGamePvPBase::UpdateAllRank() {
    if (m_ScrollRank) m_ScrollRank->UpdateList();
}

void NUiGamePvPBase::UpdateWaitTime() {
    // The cast drops the fraction: 1.9 seconds count as 1, and 0.4 as no wait at all.
    // OnEnemySelectUp tests the uncut value instead.
    const int seconds = static_cast<int>(Ladder().waitSec);
    const bool waiting = seconds > 0;
    const std::string text =
        waiting ? fmt::format("{}\n{}", GameText(kWait), NHelper::GetConvertSecToTime(seconds, false)) : "";
    for (const stUiPvPEnemyInfo& enemy : m_Enemies) {
        // The fight button and the wait text replace each other, in every row alike, since the
        // wait belongs to the ladder and not to an opponent.
        Show(enemy.m_UiPaneBtnNormal, !waiting);
        Show(enemy.m_UiTextTime, waiting);
        if (waiting) SetText(enemy.m_UiTextTime, text);
    }
}

void NUiGamePvPBase::UpdatePvPCount() {
    const PvPLadder ladder = Ladder();
    // With at least one entry left the caption and icon show; at 0 the notice takes their place.
    // The count itself, such as "0/5", is written in both cases.
    Show({FindIfPresent(kTicketCaption), FindIfPresent(kTicketIcon)}, ladder.count > 0);
    Show(FindIfPresent(kNoTickets), ladder.count < 1);
    SetText(m_UiTextAbleCn, fmt::format("{}/{}", ladder.count, ladder.maxCount));
}

void NUiGamePvPBase::UpdatePvPEnemyInfo() {
    const PvPLadder ladder = Ladder();
    for (int slot = 0; slot < kPvPEnemyCount; ++slot) {
        const stPvPEnemyInfo& info = ladder.enemies[slot];
        const stUiPvPEnemyInfo& enemy = m_Enemies[slot];
        // A slot that the last list did not fill stays out of sight.
        Show(enemy.m_UiPane, info.nUID >= 0);
        // A hidden row keeps its old contents, which are overwritten when the slot is next filled.
        // A UID of 0 counts as filled.
        if (info.nUID < 0) continue;
        // An opponent without a rank gets an empty text, which also clears the rank of whoever
        // stood here before.
        SetText(enemy.m_UiTextRank, IsRanked(info.nRank) ? RankText(info.nRank) : "");
        SetText(enemy.m_UiTextLevel, NHelper::GetLevelText(info.nLevel));
        SetText(enemy.m_UiTextName, info.strNick);
        SetFrame(enemy.m_UiPaneFlag, info.nNation);
        for (int k = 0; k < kPartySize; ++k) ShowHero(enemy.m_CharSlot[k], info.Hero[k], false);
    }
}

void NUiGamePvPBase::InitMyPvPRank() {
    const stPvPRankInfo& mine = Ladder().myRank;
    // Ranks count from 1; 0 or less swaps the whole rank pane for the unranked text.
    const bool ranked = mine.nRank > 0;
    Show(FindIfPresent(kMyRankPane), ranked);
    NUiText* unranked = FindText(kUnranked);
    Show(unranked, !ranked);
    if (!ranked) {
        SetTextTable(unranked, kUnrankedText);
        return;
    }
    SetText(FindText(kMyRankText), RankText(mine.nRank));
    for (int k = 0; k < kPartySize; ++k) {
        const WidgetScope hero = Shifted(kFirstMyHero + k * kHeroTagStep);
        stCharSlotUi slot;
        // These slots have no button, so their tags count from the portrait background: 66 for the
        // first hero and 74 for the second.
        slot.Bind(hero, {.background = 0, .portrait = kMyPortrait, .grade = kMyGrade, .level = kMyLevel});
        ShowHero(slot, mine.Hero[k], true);
    }
}

void NUiGamePvPBase::InitPvPReward() {
    NUiPane* view = FindIfPresent(kRewardView);
    NUiPane* container = FindIfPresent(kRewardContainer);
    NUiPane* rowTemplate = FindIfPresent(kRewardRow);
    if (!view || !container || !rowTemplate) return;
    const int count = GetRewardCount();
    const float rowHeight = rowTemplate->getContentSize().height;
    // Ten rows of 50 give a height of 520. The first row is placed at 470 and the last at 20,
    // which leaves the margin below it.
    const float height = static_cast<float>(count) * rowHeight + kRewardEndMargin;
    SetHeight(container, height);
    for (int index = 0; index < count; ++index) {
        const WidgetScope row = AddRow(rowTemplate, index, kRewardRowTagStep);
        SetPositionY(row.GetRootPane(), height - static_cast<float>(index + 1) * rowHeight);
        FillReward(row, index);
    }
    if (auto* scroll = dynamic_cast<NUiScrollView*>(view)) {
        // Starts the view at the first row: with a view of 300 and a container of 520, the offset
        // is -220.
        scroll->setContentOffset({0, view->getContentSize().height - height});
    }
}

void NUiGamePvPBase::InitRule() {
    NUiText* rule = FindText(kRuleText);
    NUiPane* view = Find(kRuleView);
    NUiPane* container = Find(kRuleContainer);
    if (!rule || !view || !container) return;
    SetTextTable(rule, m_Kind.ruleText);
    // The text has to be wrapped before it is measured, because its height depends on the line
    // breaks.
    WrapText(rule);
    const float height = rule->GetTextBoundingBox().size.height + kRuleMargin;
    SetHeight(rule, height);
    SetHeight(container, height);
    // Lines up the tops of the text and the view: a container of 500 in a view of 300 goes to
    // -200.
    container->setPositionY(view->getContentSize().height - height);
}

void NUiGamePvPBase::UpdateDefenderSelect() {
    const PvPLadder ladder = Ladder();
    DefenderSlots::Team team{};
    // The ladder holds only the heroes' numbers, so each hero is looked up again and shown as it
    // is now.
    for (int slot = 0; slot < kPartySize; ++slot) team[slot] = g_pNMyInfo->GetCharInfoNID(ladder.defenders[slot]);
    m_Defenders.ShowTeam(team);
}

// The first obstacle found gives the message: the wait, then the entries, then the defence team. A
// player who must wait and has no entries is told only of the wait. Attacking also requires a full
// defence team.
void NUiGamePvPBase::OnEnemySelectUp(int slot) {
    const PvPLadder ladder = Ladder();
    // Half a second of wait already shows the button, but the server would still refuse.
    if (ladder.waitSec > 0) {
        ShowMessage(kMustWait);
    } else if (ladder.count <= 0) {
        ShowMessage(m_Kind.noTicketsText);
    } else if (team::Count(ladder.defenders) < kPartySize) {
        ShowMessage(m_Kind.noDefendersText);
    } else {
        // The opponent and the mode are set before the popup is added, so both are in place when
        // it is created.
        ladder.selectedEnemy = slot;
        g_pNStage->SetGameMode(m_Kind.mode);
        if (auto* ready = g_pNPopUpMgr->AddPopUp<NUiGamePopUpReady>()) ready->SetReadyType(m_Kind.fight);
    }
}

void NUiGamePvPBase::OnPvPEnemyRefreshUp() {
    // With an entry left, new opponents are requested from the ladder's own server call; without
    // one, the player is asked about a reset instead.
    if (Ladder().count > 0) {
        if (m_Kind.kind == PvPKind::Arena) {
            g_Http->SendGetPvPTargetReq();
        } else {
            g_Http->SendGetDayPvPTargetReq();
        }
        return;
    }
    // The question says which ladder's entries the gems buy back.
    AskToConfirm(ePOPUP_TYPE::AskResetPvPCount, kNoticeTitle, kAskReset, static_cast<int>(m_Kind.kind));
}

void NUiGamePvPBase::OnDefenderSelectUp() {
    // The button also shows on the rules tab, so the defence pane is selected first and is in view
    // behind the popup.
    SetSelectRightMenu(kDefenceTab);
    OpenDefence();
}

void NUiGamePvPBase::OnDefCharSlotUp() {
    // The tapped slot is not passed on: any of them opens the set-up of the whole team.
    OpenDefence();
}

void NUiGamePvPBase::OpenDefence() {
    // Defence uses the same game mode as a fight; only the ready type tells the two apart.
    g_pNStage->SetGameMode(m_Kind.mode);
    if (auto* ready = g_pNPopUpMgr->AddPopUp<NUiGamePopUpReady>()) ready->SetReadyType(m_Kind.defence);
}

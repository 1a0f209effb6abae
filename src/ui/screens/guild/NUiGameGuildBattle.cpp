/*
 * Drives the weekly guild battle's two tabbed halves. Init loads the layout, ties tabs, lists and
 * buttons to numbered widgets, and fills the reward table and the rules once. What changes is
 * drawn again on showing and by UpdateGuild, from the shared g_pNGuildInfo. SetUiVisible keeps an
 * order: it selects the first tab on both sides, brings the lent hero up to date, and only then
 * calls UpdateGuild, which redraws the record and two lists and asks the server for the ranking.
 * The battle and mercenary buttons both open the same ready pop-up and tell it which of the two
 * jobs it has.
 */
#include "ui/screens/guild/NUiGameGuildBattle.h"

#include <fmt/format.h>

#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "data/RewardTables.h"
#include "net/web/NHttpConnector.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lists/guild/NUiScrollGuildInfo.h"
#include "ui/lists/guild/NUiScrollGuildMemberInfo.h"
#include "ui/lists/heroes/NUiScrollCharInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/guild/NUiGamePopUpGuildExplain.h"
#include "ui/screens/guild/GuildSummary.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

// Tags of the widgets in gui_guild_battle.ngui, so a change in the layout must be followed here.
// The enums of this namespace are unscoped and share one set of names, so a new name must differ
// from those of all the others.
enum Tag {
    kFirstLeftTab = 4,
    kRankPane = 19,
    kRankView = 20,
    kMemberPane = 38,
    kMemberView = 39,
    kRewardPane = 56,
    kRewardView = 57,
    kRewardContainer = 58,
    kRewardRow = 59,
    kFirstRightTab = 76,
    kRecordPane = 86,
    kHelpButton = 94,
    kRecordTimeCaption = 109,
    kRecordScoreCaption = 110,
    kRecordWinsCaption = 111,
    kRecordRank = 112,
    kRecordScore = 113,
    kRecordWins = 114,
    kRecordRankCaption = 116,
    kWeekBar = 119,
    kWeekTime = 122,
    kRegisterButton = 124,
    kRegisterIcon = 126,
    kRegisterCaption = 127,
    kShopButton = 128,
    kShopIcon = 130,
    kShopCaption = 131,
    kBattleButton = 132,
    kBattleIcon = 134,
    kBattleCaption = 135,
    kBattlesCaption = 137,
    kBattles = 138,
    kMercenaryPane = 139,
    kMercenaryView = 140,
    kRulePane = 175,
    kRuleCaption = 180,
    kRuleView = 181,
    kRuleContainer = 182,
    kRuleText = 183,
};
// Tags inside one reward row. Each copy of the row is searched through its own scope, so the same
// four numbers serve them all.
enum RewardRowTag { kRewardText = 63, kReward1 = 67, kReward2 = 70, kReward3 = 73 };

// Ids in the game's text table. The two tab entries are the first ids of a run: the left tabs use
// 1702 to 1704, the right ones 1705 and 1706, and the third right tab takes kRules instead.
enum Text {
    kBattle = 80,
    kRules = 231,
    kNoMercenary = 1718,
    kGuildShop = 1022,
    kLeftTabNames = 1702,
    kRightTabNames = 1705,
    kTimeLeft = 1708,
    kScoreWord = 1709,
    kWinsWord = 1710,
    kRankWord = 1711,
    kBattlesWord = 1712,
    kLend = 1713,
    kWins = 1714,
    kLosses = 1715,
    kScoreUnit = 1723,
    kRuleTitle = 1729,
    kRuleBody = 1728,
};

// The order is that of the tabs in their bar, and Init's loop derives each tab's tag and caption
// from the same index.
enum LeftTab { kRankTab, kMemberTab, kRewardTab };
enum RightTab { kRecordTab, kMercenaryTab, kRuleTab };
constexpr int kTabCount = 3;
constexpr int kTabTagStep = 3;
constexpr int kMercenaryPoolCount = 9;
constexpr int kRewardTagStep = 10'000;
constexpr float kWeekSeconds = 604'800;
constexpr float kIconGap = 2;
constexpr float kRulePadding = 40;

// Filled by position, so the numbers follow the order in which stGuildSummaryTags declares its
// fields.
constexpr stGuildSummaryTags kRecordSummary{92, 93, 99, 106, 103};

}  // namespace

NUiGameGuildBattle::NUiGameGuildBattle() = default;

NUiGameGuildBattle::~NUiGameGuildBattle() = default;

bool NUiGameGuildBattle::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_guild_battle.ngui")) return false;
    m_eOpenType = eUI_OPEN_TYPE::Right;

    constexpr int kRightCaptions[kTabCount] = {kRightTabNames, kRightTabNames + 1, kRules};
    // Tab tags lie three apart: the left tabs are 4, 7 and 10, the right ones 76, 79 and 82.
    for (int tab = 0; tab < kTabCount; ++tab) {
        m_LeftTabs.Add(*this, kFirstLeftTab + tab * kTabTagStep, kLeftTabNames + tab);
        m_RightTabs.Add(*this, kFirstRightTab + tab * kTabTagStep, kRightCaptions[tab]);
    }
    m_LeftTabs.BindTaps(*this, &NUiGameGuildBattle::OnLeftMenuUp);
    m_RightTabs.BindTaps(*this, &NUiGameGuildBattle::OnRightMenuUp);

    m_PaneRank = Find(kRankPane);
    m_PaneMember = Find(kMemberPane);
    m_PaneReward = Find(kRewardPane);
    m_PaneRecord = Find(kRecordPane);
    m_PaneMercenary = Find(kMercenaryPane);
    m_PaneRule = Find(kRulePane);

    m_ScrollMember =
        CreateList<NUiScrollGuildMemberInfo>(*this, kMemberView, NUiScrollGuildMemberInfo::ListType::GuildBattle);
    m_ScrollRank = CreateList<NUiScrollGuildInfo>(*this, kRankView, NUiScrollGuildInfo::ListType::GuildBattleRank);
    m_ScrollMember->UpdateList();
    m_ScrollRank->UpdateList();
    m_ScrollMercenary =
        CreateList<NUiScrollCharInfo>(*this, {kMercenaryView, kMercenaryPoolCount}, HeroListType::GuildMercenaries);

    SetCaptions({{kRecordRankCaption, kRankWord},
                 {kRecordTimeCaption, kTimeLeft},
                 {kRecordScoreCaption, kScoreWord},
                 {kRecordWinsCaption, kWinsWord},
                 {kBattlesCaption, kBattlesWord},
                 {kRuleCaption, kRuleTitle}});
    InitRecord();

    BindTap(kBattleButton, &NUiGameGuildBattle::OnBattleUp);
    BindTap(kRegisterButton, &NUiGameGuildBattle::OnRegisterMencenaryUp);
    BindTap(kShopButton, &NUiGameGuildBattle::OnGuildShopUp);
    // Whether the help button shows is decided here once, from the flag's value while the screen
    // is being built.
    Show(BindTap(kHelpButton, &NUiGameGuildBattle::OnInfoUp), g_pNMyInfo->m_bGuildBattleOpen);

    InitReward();
    InitRule();
    return true;
}

NUiScrollBase* NUiGameGuildBattle::getScrollRank() const {
    return m_ScrollRank.get();
}

// Each showing starts from the ranking and the record, whichever tabs were open before.
void NUiGameGuildBattle::SetUiVisible(bool show, engine::Node* parent) {
    NUiGame::SetUiVisible(show, parent);
    if (!show) return;
    SetSelectLeftMenu(kRankTab);
    SetSelectRightMenu(kRecordTab);
    // The lent hero shows as he is now; one that the player no longer has keeps its registration.
    if (const stCharInfo* lent = g_pNGuildInfo->GetMyMercenaryInfo()) {
        if (const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(lent->nID)) g_pNGuildInfo->SetMyMercenaryInfo(*hero);
    }
    // Comes last, so that the lists are redrawn after the lent hero has been replaced.
    UpdateGuild();
}

// The ranking list itself is not redrawn here; only its data is requested. getScrollRank gives
// other code access to that list.
void NUiGameGuildBattle::UpdateGuild() {
    InitRecord();
    if (m_ScrollMercenary) m_ScrollMercenary->UpdateList();
    if (m_ScrollMember) m_ScrollMember->UpdateList();
    g_Http->SendGetGuildBattleRankListReq();
}

// ---- Tabs ----

void NUiGameGuildBattle::SetSelectLeftMenu(int tab) {
    // An index outside 0 to 2, or one that the bar does not accept, leaves the panes as they are.
    if (tab < 0 || tab >= kTabCount || !m_LeftTabs.Select(tab)) return;
    Show(m_PaneRank, tab == kRankTab);
    Show(m_PaneMember, tab == kMemberTab);
    Show(m_PaneReward, tab == kRewardTab);
    if (tab == kRankTab && m_ScrollRank) m_ScrollRank->UpdateList();
    if (tab == kMemberTab) {
        // The sort key and the view are fields of the shared guild state, and the guild screen
        // writes the view too. They are therefore set again whenever this tab is selected, and
        // before the sort that depends on them.
        g_pNGuildInfo->m_nMemberSortType = GuildMemberSort::Score;
        g_pNGuildInfo->m_nGuildViewType = GuildView::MyMembers;
        g_pNGuildInfo->SortGuildMemberInfo();
        if (m_ScrollMember) m_ScrollMember->UpdateList();
    }
}

void NUiGameGuildBattle::SetSelectRightMenu(int tab) {
    if (tab < 0 || tab >= kTabCount || !m_RightTabs.Select(tab)) return;
    Show(m_PaneRecord, tab == kRecordTab);
    Show(m_PaneMercenary, tab == kMercenaryTab);
    Show(m_PaneRule, tab == kRuleTab);
    if (tab == kMercenaryTab && m_ScrollMercenary) m_ScrollMercenary->UpdateList();
}

// ---- The record ----

void NUiGameGuildBattle::InitRecord() {
    const NGuildInfo& guild = *g_pNGuildInfo;
    ShowGuildSummary(*this, kRecordSummary, OwnGuildSummary());
    SetText(FindText(kRecordRank), GuildRankText(guild.m_nArenaRank, RankSpacing::Joined));
    SetText(FindText(kRecordScore), fmt::format("{}{}", guild.m_nScore, GameText(kScoreUnit)));
    SetText(FindText(kRecordWins),
            fmt::format("{}{} {}{}", guild.m_nWin, GameText(kWins), guild.m_nLose, GameText(kLosses)));
    SetText(FindText(kBattles), fmt::format("{}/{}", guild.m_nArenaCount, guild.m_nArenaMaxCount));
    PlaceCaptionWithIcon(kRegisterCaption, kRegisterIcon, kLend);
    PlaceCaptionWithIcon(kShopCaption, kShopIcon, kGuildShop);
    PlaceCaptionWithIcon(kBattleCaption, kBattleIcon, kBattle);
    UpdateGuildTimeBar();
}

// The caption and its icon stand together in the middle of their button.
void NUiGameGuildBattle::PlaceCaptionWithIcon(int captionTag, int iconTag, int stringId) {
    // The text is set before anything is measured, since the caption's width decides where the
    // icon goes. It is also set when the icon is missing and nothing can be placed.
    NUiText* caption = FindText(captionTag);
    NUiPane* icon = Find(iconTag);
    SetTextTable(caption, stringId);
    if (!caption || !icon || !caption->getParent()) return;
    // The icon counts at its scaled width, as it appears on the button.
    const float iconWidth = GetSize(icon).width * icon->getScaleX();
    const float captionWidth = GetTextSize(caption).width;
    // In a button 200 wide with an icon of 40 and a caption of 80, the caption goes to 100 + 20 +
    // 2 = 122 and the icon to 122 - 40 - 20 - 2 = 60. With both anchored at their centres, the
    // icon covers 40 to 80 and the caption 82 to 162.
    const float captionX = caption->getParent()->getContentSize().width / 2 + iconWidth / 2 + kIconGap;
    caption->setPositionX(captionX);
    icon->setPositionX(captionX - captionWidth / 2 - iconWidth / 2 - kIconGap);
}

// Only displays the time that g_pNGuildInfo holds; it does not count it down.
void NUiGameGuildBattle::UpdateGuildTimeBar() {
    const int seconds = static_cast<int>(g_pNGuildInfo->m_fGuildBattleSec);
    // The constant is a float, so this is no integer division: 302,400 seconds left give a rate of
    // 0.5.
    SetRate(Find<NUiProgressBar>(kWeekBar), seconds / kWeekSeconds);
    SetText(FindText(kWeekTime), NHelper::GetConvertSecToTime(seconds, false));
}

void NUiGameGuildBattle::InitReward() {
    auto* view = Find<NUiScrollView>(kRewardView);
    NUiPane* row = Find(kRewardRow);
    if (!view || !row || !Find(kRewardContainer)) return;

    const int count = g_pNTblGuildPvPReward->GetCount();
    const float rowHeight = GetSize(row).height;
    // A table shorter than the view still starts at its top edge.
    const float length = std::max(count * rowHeight, view->getContentSize().height);
    view->setContainerSize({GetSize(Find(kRewardContainer)).width, length}, false);
    // Positions grow upwards, so the first row stands one row height below the top. Ten rows of 50
    // in a view of 400 make a length of 500 and put the first row at 450; three rows keep the
    // length at 400 and start at 350.
    SetPositionY(row, length - rowHeight);
    m_Rewards = TemplateRows(*this, kRewardRow, kRewardTagStep);
    m_Rewards.SetCount(count);
    // The negative step sets each further row below the one before it.
    m_Rewards.Arrange({0, -rowHeight});
    int index = 0;
    for (const TblGuildPvPReward& reward : *g_pNTblGuildPvPReward) {
        const WidgetScope rewardRow = m_Rewards[index++];
        SetText(rewardRow.FindText(kRewardText), reward.rankText);
        SetCommaNumber(rewardRow.FindText(kReward1), reward.reward1);
        SetCommaNumber(rewardRow.FindText(kReward2), reward.reward2);
        SetCommaNumber(rewardRow.FindText(kReward3), reward.reward3);
    }
    view->setLocateContainer(view->minContainerOffset());
}

void NUiGameGuildBattle::InitRule() {
    NUiText* text = FindText(kRuleText);
    auto* view = Find<NUiScrollView>(kRuleView);
    SetTextTable(text, kRuleBody);
    // Wrapping must come before the measuring below, because the number of lines decides the
    // height.
    WrapText(text);
    if (!text || !view) return;
    const float height = GetTextSize(text).height + kRulePadding;
    // A text shorter than the view still starts at its top edge.
    const float containerHeight = std::max(height, view->getContentSize().height);
    SetHeight(text, height);
    // A text of 260 becomes 300 with its padding, and in a view of 400 it is placed at 100 so that
    // it touches the top. A text higher than the view is placed at 0.
    SetPositionY(text, containerHeight - height);
    view->setContainerSize({GetSize(Find(kRuleContainer)).width, containerHeight}, false);
    view->setLocateContainer(view->minContainerOffset());
}

// ---- Buttons ----

void NUiGameGuildBattle::OnBattleUp() {
    // Without a lent hero of his own the player gets a message, and the game mode stays untouched.
    if (!g_pNGuildInfo->GetMyMercenaryInfo()) return ShowMessage(kNoMercenary);
    g_pNStage->SetGameMode(eGAME_MODE::GuildBattle);
    if (auto* ready = g_pNPopUpMgr->AddPopUp<NUiGamePopUpReady>()) {
        ready->SetReadyType(NUiGamePopUpReady::eREADY_TYPE::GuildBattle);
    }
}

void NUiGameGuildBattle::OnRegisterMencenaryUp() {
    if (auto* ready = g_pNPopUpMgr->AddPopUp<NUiGamePopUpReady>()) {
        ready->SetReadyType(NUiGamePopUpReady::eREADY_TYPE::Mercenary);
    }
}

void NUiGameGuildBattle::OnGuildShopUp() {
    // The shop kind is in place before the switch to the shop. The screen to return to is written
    // after it, so it also replaces a value that the switch itself might store.
    g_pNMyInfo->m_nEventShopType = ShopKind::Guild;
    screens::Switchboard().SetLobbyUiVisible(eLOBBY_UI_TYPE::EventShop);
    g_pNMyInfo->m_nEventShopBackType = eLOBBY_UI_TYPE::GuildBattle;
}

void NUiGameGuildBattle::OnInfoUp() {
    if (auto* help = g_pNPopUpMgr->AddPopUp<NUiGamePopUpGuildExplain>()) {
        help->SetInfo(NUiGamePopUpGuildExplain::kGuildBattleHelp, 4);
    }
}

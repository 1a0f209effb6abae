/*
 * Runs the guild screen, where one row of four tabs serves both players in a guild and players
 * outside one. Membership and mastership are read from the shared g_pNGuildInfo whenever tabs are
 * labelled or pages switched, so its flags have to be right before either happens. SetSubUiType
 * chooses the pane and refreshes its list, SetSelectMenu moves the tab bar's selection, and the
 * Init methods fill a page's texts from the guild data. JoinGuild and ReleaseGuild take the open
 * screen from one state to the other. Both member lists share one sort type and view type, which
 * are written just before each sort.
 */
#include "ui/screens/guild/NUiGameGuild.h"

#include <fmt/format.h>

#include "core/BuildFlavour.h"
#include "core/NHelper.h"
#include "core/Rank.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "ui/lists/guild/NUiScrollGuildInfo.h"
#include "ui/lists/guild/NUiScrollGuildMemberInfo.h"
#include "ui/screens/guild/GuildEditBox.h"
#include "ui/screens/guild/GuildSummary.h"
#include "ui/toolkit/WidgetSetters.h"

// The pane that shows a guild found by name.
struct stFoundGuildTags {
    // Filled by position in kJoinFound and kSearchFound below. All six are plain ints, so a
    // changed order here would still compile and put texts in the wrong widgets.
    int pane, icon, rank, levelName, master, members;
};

namespace {

// These are the widget tags of gui_guild.ngui and have to match the layout. The tags of the
// summary lines and found-guild panes stand in the constants further down.
enum Tag {
    kFirstTab = 3,
    kCreateButton = 15,
    kCreateCaption = 17,
    kCreatePriceIcon = 18,
    kCreatePrice = 19,
    // Join page.
    kJoinPane = 24,
    kJoinSortMarker = 29,
    kJoinRankSortMarker = 34,
    kJoinLevelCaption = 28,
    kJoinRankCaption = 33,
    kJoinSearchCaption = 37,
    kJoinNameField = 43,
    kJoinView = 44,
    kJoinFoundPane = 66,
    kJoinFoundCaption = 80,
    // Requests page.
    kRequestPane = 86,
    kRequestView = 87,
    kRequestMarker = 109,
    kRequestCaption = 110,
    kRequestCount = 111,
    // Main page.
    kMainPane = 112,
    kMainLevelCaption = 116,
    kMainLoginSortMarker = 122,
    kMainLevelSortMarker = 117,
    kMainLoginCaption = 121,
    kAllStaminaButton = 123,
    kMainStaminaCaption = 126,
    kMainRank = 128,
    kMainView = 129,
    kMainNoticeCaption = 171,
    kMainNotice = 172,
    kMainRaidButton = 176,
    kMainLeaveCaption = 175,
    kMainRaidCaption = 178,
    kMainBattleCaption = 181,
    kMainShopMarker = 183,
    kMainShopMarker2 = 184,
    kMainShopCaption = 186,
    kHelpButton = 187,
    // Management page.
    kManagePane = 188,
    kManageLevelCaption = 192,
    kManageLevelSortMarker = 193,
    kManageLoginCaption = 197,
    kManageLoginSortMarker = 198,
    kManageRank = 200,
    kManageView = 201,
    kManageIconCaption = 227,
    kManageNoticeTitle = 243,
    kNoticeText = 244,
    kSaveNoticeCaption = 247,
    kManageDisbandCaption = 251,
    kAutoJoinMarker = 255,
    kManageAutoCaption = 256,
    kRequestsCaption = 259,
    kRequestsMarker = 260,
    kMembersCaption = 263,
    kMembersMarker = 264,
    // Search page.
    kSearchPane = 268,
    kSearchRank = 270,
    kSearchNoticeCaption = 293,
    kSearchNotice = 294,
    kSearchRaidButton = 298,
    kSearchLeaveCaption = 297,
    kSearchRaidCaption = 300,
    kSearchBattleCaption = 303,
    kSearchShopMarker = 305,
    kSearchShopMarker2 = 306,
    kSearchShopCaption = 308,
    kSearchFoundPane = 309,
    kSearchNameField = 328,
    kSearchCaption = 331,
    // Ranking page.
    kRankPane = 332,
    kRankView = 333,
};

// Ids handed to the text table by SetCaptions and SetTextTable.
enum Text {
    kLevelWord = 904,
    kLastLoginWord = 905,
    kStaminaWord = 906,
    kSearchWord = 911,
    kJoinTabName = 1000,
    kRankingTabName = 1001,
    kRequestsTabName = 1002,
    kMyGuildTabName = 1003,
    kSearchTabName = 1004,
    kManageTabName = 1005,
    kRankWord = 1006,
    kTypeName = 1007,
    kFoundGuild = 1008,  // no id is given for the create button's caption; it reads as the creation popup's heading
    kJoin = 1009,
    kAutoJoin = 1013,
    kReceivedRequests = 1015,
    kMembers = 1016,
    kChangeIcon = 1017,
    kGuildNotice = 1018,
    kDisband = 1019,
    kSaveNotice = 1020,
    kNoticeWord = 1021,
    kGuildShop = 1022,
    kLeave = 1023,
    kGuildRaid = 1024,
    kPendingRequests = 1027,
    kGuildBattle = 1701,
};

constexpr int kTabCount = 4;
constexpr int kTabTagStep = 3;
// Used in this file for the "(2/5)" beside the requests caption; nothing here refuses a sixth
// request.
constexpr int kMaxPendingRequests = 5;
constexpr int kFoundingPrice = 50'000;
constexpr int kMaxTypedCharacters = 200;
constexpr float kMarkerGap = 10;
constexpr engine::Color3 kDisabledColor{120, 120, 120};

// Both arrays are indexed by tab. Tab 2, for example, reads kRequestsTabName outside a guild and
// kSearchTabName inside one, so a new tab needs an entry in each as well as a higher kTabCount.
constexpr int kOutsideCaptions[kTabCount] = {kJoinTabName, kRankingTabName, kRequestsTabName, kMyGuildTabName};
constexpr int kMemberCaptions[kTabCount] = {kMyGuildTabName, kRankingTabName, kSearchTabName, kManageTabName};

// In the order icon, levelName, members, expText, expBar. The experience text has a higher tag
// than its bar, so for the main page 167 is the text and 164 the bar.
constexpr stGuildSummaryTags kMainSummary{155, 156, 160, 167, 164};
constexpr stGuildSummaryTags kSearchSummary{277, 278, 282, 289, 286};
constexpr stGuildSummaryTags kManageSummary{224, 228, 232, 239, 236};

constexpr stFoundGuildTags kJoinFound{kJoinFoundPane, 85, 83, 68, 70, 74};
constexpr stFoundGuildTags kSearchFound{kSearchFoundPane, 315, 313, 316, 318, 325};

// Sort keys travel as plain ints; SortMembers casts them back to the enum.
int SortKey(GuildMemberSort sort) {
    return static_cast<int>(sort);
}

}  // namespace

NUiGameGuild::NUiGameGuild() = default;

NUiGameGuild::~NUiGameGuild() = default;

bool NUiGameGuild::Init(engine::Node* parent) {
    // The layout must be loaded before anything is looked up by tag. If the base or the layout
    // fails, Init stops here with no tab, list or button bound.
    if (!NUiGame::Init(parent) || !Load("gui_guild.ngui")) return false;
    m_eOpenType = eUI_OPEN_TYPE::Right;

    // The tab buttons' tags lie three apart: 3, 6, 9 and 12 for tabs 0 to 3. The order of adding
    // gives each its index, which LabelTabs and the caption arrays rely on.
    for (int tab = 0; tab < kTabCount; ++tab) m_Tabs.Add(*this, kFirstTab + tab * kTabTagStep);
    m_Tabs.BindTaps(*this, &NUiGameGuild::OnMenuUp);

    // The panes are kept because SetSubUiType shows or hides all six at each change of page;
    // widgets needed less often are found by tag when used.
    m_RankPane = Find(kRankPane);
    m_JoinPane = Find(kJoinPane);
    m_JoinSearchText = FindText(kJoinNameField);
    m_RequestPane = Find(kRequestPane);
    m_MainPane = Find(kMainPane);
    m_SearchPane = Find(kSearchPane);
    m_SearchText = FindText(kSearchNameField);
    m_ManagePane = Find(kManagePane);
    m_NoticeText = FindText(kNoticeText);

    using GuildList = NUiScrollGuildInfo::ListType;
    using MemberList = NUiScrollGuildMemberInfo::ListType;
    // The five lists use two row classes, and the list type tells each list which page it serves.
    // Later code checks each pointer before use, so a list that is not there leaves its page
    // without rows and does not stop the rest.
    m_ScrollRankGuild = CreateList<NUiScrollGuildInfo>(*this, kRankView, GuildList::Rank);
    m_ScrollJoinGuild = CreateList<NUiScrollGuildInfo>(*this, kJoinView, GuildList::Join);
    m_ScrollRequestState = CreateList<NUiScrollGuildInfo>(*this, kRequestView, GuildList::RequestState);
    m_ScrollMainMamber = CreateList<NUiScrollGuildMemberInfo>(*this, kMainView, MemberList::Main);
    m_ScrollMgr = CreateList<NUiScrollGuildMemberInfo>(*this, kManageView, MemberList::Manage);

    SetCaptions({{kCreateCaption, kFoundGuild},
                 {kJoinLevelCaption, kLevelWord},
                 {kJoinRankCaption, kRankWord},
                 {kJoinSearchCaption, kSearchWord},
                 {kJoinFoundCaption, kJoin},
                 {kRequestCaption, kPendingRequests},
                 {kMainNoticeCaption, kNoticeWord},
                 {kMainLeaveCaption, kLeave},
                 {kMainRaidCaption, kGuildRaid},
                 {kMainShopCaption, kGuildShop},
                 {kMainBattleCaption, kGuildBattle},
                 {kMainLevelCaption, kLevelWord},
                 {kMainLoginCaption, kLastLoginWord},
                 {kMainStaminaCaption, kStaminaWord},
                 {kSearchNoticeCaption, kNoticeWord},
                 {kSearchLeaveCaption, kLeave},
                 {kSearchRaidCaption, kGuildRaid},
                 {kSearchShopCaption, kGuildShop},
                 {kSearchBattleCaption, kGuildBattle},
                 {kSearchCaption, kSearchWord},
                 {kManageNoticeTitle, kGuildNotice},
                 {kManageIconCaption, kChangeIcon},
                 {kSaveNoticeCaption, kSaveNotice},
                 {kManageAutoCaption, kAutoJoin},
                 {kManageDisbandCaption, kDisband},
                 {kManageLevelCaption, kLevelWord},
                 {kManageLoginCaption, kLastLoginWord},
                 {kRequestsCaption, kReceivedRequests},
                 {kMembersCaption, kMembers}});
    SetText(FindText(kCreatePrice), NHelper::GetCommaString(kFoundingPrice));

    // The guild raid is not open, and the shop and the help come with guild battle.
    Hide({Find(kMainRaidButton), Find(kSearchRaidButton)});
    const bool battleOpen = g_pNMyInfo->m_bGuildBattleOpen;
    Show({Find(kMainShopMarker), Find(kMainShopMarker2), Find(kSearchShopMarker), Find(kSearchShopMarker2),
          Find(kHelpButton)},
         battleOpen);

    BindButtons();
    m_GuildEditBox = CreateGuildEditBox(this, kMaxTypedCharacters);

    // Founding a guild is offered just to a player without one. JoinGuild hides the button again
    // and ReleaseGuild brings it back.
    Show(Find(kCreateButton), !g_pNGuildInfo->m_bGuild);
    LabelTabs();
    // Only the pages this player can reach are filled; the others wait until JoinGuild or
    // ReleaseGuild. The ranking is open to both sides. InitManage comes after InitMain because
    // both set the shared sort and view types, so a master starts with the view type at
    // Management.
    if (g_pNGuildInfo->m_bGuild) {
        InitRank();
        InitMain();
        InitSearch();
        if (g_pNGuildInfo->m_bGuildMaster) InitManage();
    } else {
        InitRank();
        InitJoin();
        InitRequestState();
    }
    // The screen starts hidden. SetUiVisible returns early in this case, so no tab is chosen until
    // the first opening.
    SetUiVisible(false, parent);
    return true;
}

// These getters lend the lists as their common base; the screen keeps ownership. They return null
// while Init has not made the list.
NUiScrollBase* NUiGameGuild::getScrollJoinGuild() const {
    return m_ScrollJoinGuild.get();
}

NUiScrollBase* NUiGameGuild::getScrollRankGuild() const {
    return m_ScrollRankGuild.get();
}

NUiScrollBase* NUiGameGuild::getScrollMainMamber() const {
    return m_ScrollMainMamber.get();
}

NUiScrollBase* NUiGameGuild::getScrollMgr() const {
    return m_ScrollMgr.get();
}

void NUiGameGuild::SetUiVisible(bool show, engine::Node* parent) {
    NUiGame::SetUiVisible(show, parent);
    if (!show) return;
    // Every opening starts on the first tab, in the member order last chosen on the main page.
    NUiGame::SetSubUiType(kNoSubUiType);
    // The reset above matters: a screen closed on its first tab would otherwise meet the early
    // return in SetSubUiType and reopen without refreshing its list. Outside a guild this same
    // index opens the join page.
    SetSubUiType(kMainTab);
    SetSelectMenu(kMainTab);
    // Without members there is nothing to sort, as for a player outside a guild.
    if (g_pNGuildInfo->m_vecMyGuildMemberInfo.empty()) return;
    // The main page's markers remember its order, because m_nMemberSortType is shared and may have
    // been last set for the management list. SortMembers also turns the view type back to
    // MyMembers.
    if (IsVisible(Find(kMainLevelSortMarker))) {
        SortMembers(SortKey(GuildMemberSort::Level), false);
    } else if (IsVisible(Find(kMainLoginSortMarker))) {
        SortMembers(SortKey(GuildMemberSort::LastLogin), false);
    }
}

// Moves only the tab bar's selection; the page itself changes in SetSubUiType, so the two are
// called in pairs. An index past the management tab is ignored.
void NUiGameGuild::SetSelectMenu(int tab) {
    if (tab > kManageTab) return;
    m_Tabs.Select(tab);
}

void NUiGameGuild::OnMenuUp(int tab) {
    SetSubUiType(tab);
    SetSelectMenu(tab);
}

void NUiGameGuild::SetSubUiType(int type) {
    // The page already open is not refreshed. Whoever changes the membership while a page is open
    // must first reset the type to kNoSubUiType, as JoinGuild and ReleaseGuild do, or the panes of
    // the old state stay in view.
    if (type == GetSubUiType()) return;
    NUiGame::SetSubUiType(type);
    const bool member = g_pNGuildInfo->m_bGuild;
    Show(m_RankPane, type == kRankingTab);
    Show(m_JoinPane, type == kJoinTab && !member);
    Show(m_RequestPane, type == kRequestsTab && !member);
    Show(m_MainPane, type == kMainTab && member);
    Show(m_SearchPane, type == kSearchTab && member);
    // No membership is asked for here: the way to this page is its tab button, which LabelTabs
    // shows only to a guild master.
    Show(m_ManagePane, type == kManageTab);

    switch (type) {
        case kMainTab:
            // The first tab is shared: the guild's own page for a member, the list of guilds to
            // join for anyone else.
            if (member) {
                UpdateGuildMain();
            } else if (m_ScrollJoinGuild) {
                m_ScrollJoinGuild->UpdateList();
            }
            break;
        case kRankingTab:
            if (m_ScrollRankGuild) m_ScrollRankGuild->UpdateList();
            break;
        case kSearchTab:
            // Also shared: a member gets the search page with the guild found earlier put away,
            // anyone else gets the state of the requests sent.
            if (member) {
                Hide(Find(kSearchFoundPane));
            } else if (m_ScrollRequestState) {
                m_ScrollRequestState->UpdateList();
            }
            break;
        case kManageTab:
            if (m_ScrollMgr) m_ScrollMgr->UpdateList();
            break;
    }
}

// Has to run again after either membership flag changes, since captions and the fourth tab are
// settled here and not when a tab is tapped.
void NUiGameGuild::LabelTabs() {
    const bool member = g_pNGuildInfo->m_bGuild;
    for (int tab = 0; tab < kTabCount; ++tab) {
        SetTextTable(m_Tabs[tab].m_UiText, member ? kMemberCaptions[tab] : kOutsideCaptions[tab]);
    }
    Show(m_Tabs[kManageTab].m_UiBtn, g_pNGuildInfo->m_bGuildMaster);
}

// Refreshes the member rows and the button that acts on all members. The button needs someone
// besides the player: with a member count of 1 it is grey and takes no touch, with 2 or more it is
// white and active.
void NUiGameGuild::UpdateGuildMain() {
    if (m_ScrollMainMamber) m_ScrollMainMamber->UpdateList();
    NUiButton* toAll = FindButton(kAllStaminaButton);
    // Here the button goes away altogether, and its colour and touch state are left alone.
    if (GetIsIOSReviewServer()) return Hide(toAll);
    const bool others = g_pNGuildInfo->m_nMemberCount > 1;
    SetRestingColor(toAll, others ? engine::kWhite : kDisabledColor);
    SetTouchEnabled(toAll, others);
}

// ---- Faces ----

void NUiGameGuild::CompleteCreateGuild() {
    // Both flags come before JoinGuild, which reads them to label the tabs, pick the member panes
    // and decide whether to fill the management page.
    g_pNGuildInfo->m_bGuild = true;
    g_pNGuildInfo->m_bGuildMaster = true;
    JoinGuild();
    if (m_ScrollMainMamber) m_ScrollMainMamber->UpdateList();
    if (m_ScrollMgr) m_ScrollMgr->UpdateList();
}

// Expects m_bGuild to be set already, and m_bGuildMaster too for a master. It turns the open
// screen to its member side and fills the member pages.
void NUiGameGuild::JoinGuild() {
    Hide(Find(kCreateButton));
    LabelTabs();
    // The join page and the guild's main page share the first tab. A player who joins while
    // looking at the join page would otherwise be taken as already there, and the join pane would
    // stay.
    NUiGame::SetSubUiType(kNoSubUiType);
    m_Tabs.ForgetSelection();
    SetSubUiType(kMainTab);
    SetSelectMenu(kMainTab);
    InitMain();
    InitSearch();
    InitRank();
    // A member whom the master-change reply made master finds his management page filled as well.
    if (g_pNGuildInfo->m_bGuildMaster) InitManage();
}

void NUiGameGuild::ReleaseGuild() {
    // The reverse of joining, with the flags cleared first for the same reason: LabelTabs then
    // hides the management tab, and SetSubUiType picks the panes for a player without a guild.
    g_pNGuildInfo->m_bGuild = false;
    g_pNGuildInfo->m_bGuildMaster = false;
    Show(Find(kCreateButton));
    LabelTabs();
    NUiGame::SetSubUiType(kNoSubUiType);
    m_Tabs.ForgetSelection();
    SetSubUiType(kJoinTab);
    SetSelectMenu(kJoinTab);
    // SetSubUiType has already refreshed the join list, but in whatever order the guilds had;
    // InitJoin sorts them by level and refreshes it again.
    InitJoin();
    InitRequestState();
    InitRank();
}

// Carries changed settings to the pages without rebuilding them: notice and emblem on all three
// guild pages, and the auto-join marker. Level, members and experience are not touched. Whatever
// the management page's notice field held gives way to the stored notice.
void NUiGameGuild::EditGuild() {
    const NGuildInfo& guild = *g_pNGuildInfo;
    for (const int notice : {kMainNotice, kSearchNotice, kNoticeText})
        ShowGuildNotice(FindText(notice), guild.m_strNotice);
    for (const stGuildSummaryTags& page : {kMainSummary, kSearchSummary, kManageSummary}) {
        SetFrame(Find(page.icon), guild.m_nMark);
    }
    Show(Find(kAutoJoinMarker), guild.m_bAutoJoin);
}

// ---- Pages ----

void NUiGameGuild::InitMain() {
    ShowGuildSummary(*this, kMainSummary, OwnGuildSummary());
    SetText(FindText(kMainRank), GuildRankText(g_pNGuildInfo->m_nRank));
    ShowGuildNotice(FindText(kMainNotice), g_pNGuildInfo->m_strNotice);
    Hide(Find(kMainLoginSortMarker));
    // The main list goes back to level order. SortMembers sets the view type, sorts the shared
    // member data and refreshes the rows, so no separate update is needed.
    SortMembers(SortKey(GuildMemberSort::Level), false);
}

void NUiGameGuild::InitSearch() {
    ShowGuildSummary(*this, kSearchSummary, OwnGuildSummary());
    SetText(FindText(kSearchRank), GuildRankText(g_pNGuildInfo->m_nRank));
    ShowGuildNotice(FindText(kSearchNotice), g_pNGuildInfo->m_strNotice);
    Hide(Find(kSearchFoundPane));
}

void NUiGameGuild::InitManage() {
    ShowGuildSummary(*this, kManageSummary, OwnGuildSummary());
    SetText(FindText(kManageRank), GuildRankText(g_pNGuildInfo->m_nRank));
    ShowGuildNotice(m_NoticeText, g_pNGuildInfo->m_strNotice);
    Show(Find(kAutoJoinMarker), g_pNGuildInfo->m_bAutoJoin);
    // The page keeps its last choice between requests and members in m_eManageView; exactly one of
    // the two values can match, so at most one marker shows.
    Show(Find(kRequestsMarker), m_eManageView == ManageView::Requests);
    Show(Find(kMembersMarker), m_eManageView == ManageView::Members);
    Hide(Find(kManageLoginSortMarker));
    // SortGuildMemberInfo takes no arguments, so the sort and view types must be written before it
    // runs. They are shared with the main list, whose next SortMembers call sets the view type
    // back to MyMembers.
    g_pNGuildInfo->m_nMemberSortType = GuildMemberSort::Level;
    g_pNGuildInfo->m_nGuildViewType = GuildView::Management;
    g_pNGuildInfo->SortGuildMemberInfo();
    if (m_ScrollMgr) m_ScrollMgr->ReUpdateList();
}

void NUiGameGuild::InitJoin() {
    Hide({Find(kJoinFoundPane), Find(kJoinRankSortMarker)});
    // The order goes back to the level's, and the guilds that a search result had covered come back with it.
    Show(Find(kJoinSortMarker));
    Show(Find(kJoinView));
    SetCaptions({{kJoinLevelCaption, kLevelWord}, {kJoinRankCaption, kRankWord}, {kJoinSearchCaption, kSearchWord}});
    // The search field shows its standard text again, so no earlier name stays in it.
    SetTextTable(m_JoinSearchText, kTypeName);
    // The sort type goes in before the sort, and the list is refreshed last so that its rows
    // follow the new order.
    g_pNGuildInfo->m_nGuildSortType = GuildSort::Level;
    g_pNGuildInfo->m_nGuildViewType = GuildView::None;
    g_pNGuildInfo->SortGuildInfo();
    if (m_ScrollJoinGuild) m_ScrollJoinGuild->UpdateList();
}

void NUiGameGuild::InitRank() {
    if (m_ScrollRankGuild) m_ScrollRankGuild->UpdateList();
}

void NUiGameGuild::InitRequestState() {
    NUiText* caption = FindText(kRequestCaption);
    // The text goes in first, because the marker's place is worked out from its measured width.
    SetTextTable(caption, kPendingRequests);
    // The caption stands centred on its x, so the marker goes just before where its text begins.
    if (caption) {
        // With the caption at x 200 and its text 80 wide, the text begins at 160 and the marker
        // goes to 150.
        const float left = caption->getPositionX() - GetTextSize(caption).width / 2;
        SetPositionX(Find(kRequestMarker), left - kMarkerGap);
    }
    // Two pending requests read "(2/5)", none "(0/5)".
    SetText(FindText(kRequestCount),
            fmt::format("({}/{})", SizeOf(g_pNGuildInfo->m_vecGuildRequestStateInfo), kMaxPendingRequests));
    if (m_ScrollRequestState) m_ScrollRequestState->UpdateList();
}

// Shared by the join and search pages, which differ only in their tags. The guild's id is kept
// along with the display, so m_nSelectSearchGuildID names the guild last shown on either page.
void NUiGameGuild::ShowFoundGuild(const stFoundGuildTags& tags, const stGuildListInfo& guild) {
    m_nSelectSearchGuildID = guild.nGuildID;
    Show(Find(tags.pane));
    SetFrame(Find(tags.icon), guild.nMark);
    // As in the lists, a guild below the first place is not on the ranking and shows no rank.
    SetText(FindText(tags.rank), IsRanked(guild.nRank) ? std::to_string(guild.nRank) : std::string());
    SetText(FindText(tags.levelName), GuildLevelName(guild.nLevel, guild.strName));
    SetText(FindText(tags.master), guild.strMasterName);
    SetText(FindText(tags.members), fmt::format("{}/{}", guild.nCount, guild.nMaxUser));
}

void NUiGameGuild::ShowJoinSearchPane(const stGuildListInfo& guild) {
    // The found guild takes the place of the list, which stays hidden until InitJoin shows it
    // again.
    Hide(Find(kJoinView));
    ShowFoundGuild(kJoinFound, guild);
    SetTextTable(FindText(kJoinFoundCaption), kJoin);
}

void NUiGameGuild::ShowSearchPane(const stGuildListInfo& guild) {
    // This page has no list to cover; the pane is hidden again when the tab is next entered or
    // InitSearch runs.
    ShowFoundGuild(kSearchFound, guild);
}

// ---- Sorting ----

void NUiGameGuild::SortMembers(int sortKey, bool managementList) {
    // The key is cast without a check, so it has to be a GuildMemberSort value. managementList
    // picks the view type and the list to refresh together; the list of the other page is not
    // refreshed, though both work from the same member data. The markers are left to
    // ShowMemberSortMarkers.
    g_pNGuildInfo->m_nMemberSortType = static_cast<GuildMemberSort>(sortKey);
    g_pNGuildInfo->m_nGuildViewType = managementList ? GuildView::Management : GuildView::MyMembers;
    g_pNGuildInfo->SortGuildMemberInfo();
    NUiScrollGuildMemberInfo* list = managementList ? m_ScrollMgr.get() : m_ScrollMainMamber.get();
    if (list) list->UpdateList();
}

void NUiGameGuild::ShowMemberSortMarkers(int sortKey) {
    // Any key other than Level counts as last login. The markers of both pages move together, and
    // since SetUiVisible reads those of the main page, this also settles the order at the next
    // opening.
    const bool byLevel = sortKey == SortKey(GuildMemberSort::Level);
    Show({Find(kMainLevelSortMarker), Find(kManageLevelSortMarker)}, byLevel);
    Show({Find(kMainLoginSortMarker), Find(kManageLoginSortMarker)}, !byLevel);
}

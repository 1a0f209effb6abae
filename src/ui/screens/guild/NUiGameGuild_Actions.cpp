// What the guild screen's buttons do, and the three kinds of text typed into its edit box.
#include <fmt/format.h>

#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "net/web/NHttpConnector.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lists/guild/NUiScrollGuildInfo.h"
#include "ui/lists/guild/NUiScrollGuildMemberInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/guild/NUiGamePopUpGuildExplain.h"
#include "ui/screens/guild/GuildSummary.h"
#include "ui/screens/guild/NUiGameGuild.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

// Tags that the button code looks up. The guild's own page and the search page each have their own
// leave, raid, battle and shop buttons, and each such pair is bound to one handler.
enum Tag {
    kCreateButton = 15,
    kSortByLevelButton = 25,
    kSortByRankButton = 30,
    kGuildLevelMarker = 29,
    kGuildRankMarker = 34,
    kJoinSearchButton = 35,
    kJoinRefreshButton = 38,
    kJoinNameButton = 41,
    kJoinView = 44,
    kJoinFoundPane = 66,
    kJoinFoundInfoButton = 75,
    kJoinFoundJoinButton = 78,
    kMainSortByLevelButton = 113,
    kMainSortByLoginButton = 118,
    kAllStaminaButton = 123,
    kMainLeaveButton = 173,
    kMainRaidButton = 176,
    kMainBattleButton = 179,
    kMainShopButton = 182,
    kHelpButton = 187,
    kManageSortByLevelButton = 189,
    kManageSortByLoginButton = 194,
    kIconButton = 225,
    kSaveNoticeButton = 245,
    kNoticeButton = 248,
    kDisbandButton = 249,
    kAutoJoinButton = 253,
    kAutoJoinMarker = 255,
    kRequestsButton = 257,
    kRequestsMarker = 260,
    kMembersButton = 261,
    kMembersMarker = 264,
    kRefreshRequestsButton = 265,
    kSearchLeaveButton = 295,
    kSearchRaidButton = 298,
    kSearchBattleButton = 301,
    kSearchShopButton = 304,
    kSearchFoundInfoButton = 319,
    kSearchNameButton = 326,
    kSearchButton = 329,
};

// Ids in the game's text table. kAskDisband takes the guild's name as its argument.
enum Text {
    kJoinSearchPlaceholder = 852,
    kSearchPlaceholder = 900,
    kTypeName = 1007,
    kBadNameLength = 1032,
    // The same text tells a member who has left, so it reads right for both.
    kMasterCannotLeave = 1034,
    kAskDisband = 1035,
    kForbiddenWords = 1137,
    kAskLeave = 1832,
};

// Both limits are allowed lengths and count characters, not bytes: names of 2 and 10 characters
// pass, those of 1 and 11 are refused.
constexpr int kMinNameLength = 2;
constexpr int kMaxNameLength = 10;
constexpr int kGuildHelpKind = 14;
constexpr int kGuildHelpPages = 4;

}  // namespace

// Values after the handler are handed to it on a tap. That is how one method serves several sort
// buttons: the key tells what to sort by, and the flag whether the management list is meant.
void NUiGameGuild::BindButtons() {
    BindTap(kCreateButton, &NUiGameGuild::OnCreateGuildUp);
    BindTap(kJoinNameButton, &NUiGameGuild::OnJoinInputGuildNameUp);
    BindTap(kSearchNameButton, &NUiGameGuild::OnInputGuildNameUp);
    BindTap(kNoticeButton, &NUiGameGuild::OnChangeNoticeUp);
    BindTap(kJoinSearchButton, &NUiGameGuild::OnJoinSearchGuildUp);
    BindTap(kSearchButton, &NUiGameGuild::OnSearchGuildUp);
    BindTap(kJoinRefreshButton, &NUiGameGuild::OnJoinSearchGuildRefreshUp);
    BindTap(kJoinFoundJoinButton, &NUiGameGuild::OnJoinSearchRequestUp);
    BindTap(kJoinFoundInfoButton, &NUiGameGuild::OnJoinSearchGuildInfoUp);
    BindTap(kSearchFoundInfoButton, &NUiGameGuild::OnJoinSearchGuildInfoUp);
    BindTap(kSortByLevelButton, &NUiGameGuild::OnSortGuildListUp, static_cast<int>(GuildSort::Level));
    BindTap(kSortByRankButton, &NUiGameGuild::OnSortGuildListUp, static_cast<int>(GuildSort::Rank));
    constexpr int byLevel = static_cast<int>(GuildMemberSort::Level);
    constexpr int byLogin = static_cast<int>(GuildMemberSort::LastLogin);
    BindTap(kMainSortByLevelButton, &NUiGameGuild::OnSortGuildMemberUp, byLevel, false);
    BindTap(kMainSortByLoginButton, &NUiGameGuild::OnSortGuildMemberUp, byLogin, false);
    BindTap(kManageSortByLevelButton, &NUiGameGuild::OnSortGuildMemberUp, byLevel, true);
    BindTap(kManageSortByLoginButton, &NUiGameGuild::OnSortGuildMemberUp, byLogin, true);
    BindTap(kAllStaminaButton, &NUiGameGuild::OnAllSendStamina);
    BindTap(kMainShopButton, &NUiGameGuild::OnGuildShopUp);
    BindTap(kSearchShopButton, &NUiGameGuild::OnGuildShopUp);
    BindTap(kMainBattleButton, &NUiGameGuild::OnGuildPvPUp);
    BindTap(kSearchBattleButton, &NUiGameGuild::OnGuildPvPUp);
    BindTap(kMainRaidButton, &NUiGameGuild::OnGuildRaidUp);
    BindTap(kSearchRaidButton, &NUiGameGuild::OnGuildRaidUp);
    BindTap(kHelpButton, &NUiGameGuild::OnGuildExplainUp);
    BindTap(kIconButton, &NUiGameGuild::OnChangeGuildIconUp);
    BindTap(kAutoJoinButton, &NUiGameGuild::OnAutoUp);
    BindTap(kSaveNoticeButton, &NUiGameGuild::OnSaveNoticeUp);
    BindTap(kDisbandButton, &NUiGameGuild::OnReleaseGuildUp);
    BindTap(kMainLeaveButton, &NUiGameGuild::OnGuildSecedeUp);
    BindTap(kSearchLeaveButton, &NUiGameGuild::OnGuildSecedeUp);
    BindTap(kRequestsButton, &NUiGameGuild::OnReceiveRequestUp);
    BindTap(kMembersButton, &NUiGameGuild::OnGuildMgrUp);
    BindTap(kRefreshRequestsButton, &NUiGameGuild::OnRefreshGuildRequest);
}

// ---- Text entry ----

void NUiGameGuild::StartTyping(EditMode mode) {
    // The mode is set first, because both edit box callbacks use it to decide which field the text
    // belongs to.
    m_eEditMode = mode;
    if (!m_GuildEditBox) return;
    // One box serves three purposes, so what was typed for the last one is cleared before the
    // keyboard opens.
    m_GuildEditBox->setText("");
    m_GuildEditBox->showKeyboard();
}

// Mirrors a guild name into its field while it is being typed. A notice is left alone until it is
// finished, since editBoxReturn must first check its words.
void NUiGameGuild::editBoxTextChanged(engine::EditBox*, const std::string& text) {
    if (m_eEditMode == EditMode::Notice) return;
    NUiText* field = m_eEditMode == EditMode::JoinSearchName ? m_JoinSearchText.get() : m_SearchText.get();
    // An emptied field asks for a name during typing; the placeholder comes back only in
    // editBoxReturn.
    if (NHelper::GetUtf8Count(text) < 1) {
        SetTextTable(field, kTypeName);
    } else {
        SetText(field, text);
    }
}

// Settles the finished text: it is shown or refused, but nothing is sent. Sending is left to the
// search buttons and to OnSaveNoticeUp, which read the text back from the fields.
void NUiGameGuild::editBoxReturn(engine::EditBox* box) {
    const std::string& text = box->getText();
    const int length = NHelper::GetUtf8Count(text);
    if (m_eEditMode == EditMode::Notice) {
        // A refused notice leaves the field with the text it had before.
        if (NHelper::GetIsProhibitWordChat(text)) return ShowMessage(kForbiddenWords);
        ShowGuildNotice(m_NoticeText, text);
        return;
    }
    const bool joinSearch = m_eEditMode == EditMode::JoinSearchName;
    NUiText* field = joinSearch ? m_JoinSearchText.get() : m_SearchText.get();
    const int placeholder = joinSearch ? kJoinSearchPlaceholder : kSearchPlaceholder;
    // Typing nothing counts as giving up, so the placeholder returns without a message. A name of
    // one character or of eleven gets the message as well.
    if (length < 1) return SetTextTable(field, placeholder);
    if (length > kMaxNameLength || length < kMinNameLength) {
        ShowMessage(kBadNameLength);
        return SetTextTable(field, placeholder);
    }
    SetText(field, text);
}

// ---- Joining and searching ----

void NUiGameGuild::OnCreateGuildUp() {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::CreateGuild);
}

// The field is sent as it shows, also while it shows its placeholder.
void NUiGameGuild::OnJoinSearchGuildUp() {
    if (m_JoinSearchText) g_Http->SendSearchGuildReq(m_JoinSearchText->GetText());
}

// The search on a member's page sends the same request as the one for joining, but reads its own
// field.
void NUiGameGuild::OnSearchGuildUp() {
    if (m_SearchText) g_Http->SendSearchGuildReq(m_SearchText->GetText());
}

// Goes back from a found guild to the list at once and asks for new recommendations, without
// waiting for the reply.
void NUiGameGuild::OnJoinSearchGuildRefreshUp() {
    Show(Find(kJoinView));
    Hide(Find(kJoinFoundPane));
    g_Http->SendGetRecommendGuildListReq();
}

// The found guild's pane closes as soon as the request is sent, whatever the answer will be.
void NUiGameGuild::OnJoinSearchRequestUp() {
    g_Http->SendJoinGuildReq(m_nSelectSearchGuildID);
    Hide(Find(kJoinFoundPane));
}

// Bound to the info buttons of both found-guild panes, which share the one selected id.
void NUiGameGuild::OnJoinSearchGuildInfoUp() {
    g_Http->SendGetGuildInfoReq(m_nSelectSearchGuildID);
}

void NUiGameGuild::OnSortGuildListUp(int sortKey) {
    // The key and the view are set before the sort, and the list is redrawn only after it, so that
    // it shows the new order.
    g_pNGuildInfo->m_nGuildSortType = static_cast<GuildSort>(sortKey);
    g_pNGuildInfo->m_nGuildViewType = GuildView::None;
    g_pNGuildInfo->SortGuildInfo();
    if (m_ScrollJoinGuild) m_ScrollJoinGuild->UpdateList();
    const bool byLevel = sortKey == static_cast<int>(GuildSort::Level);
    // One of the two markers shows at a time, so a new sort key would need more than this
    // either-or choice.
    ShowEither(byLevel, Find(kGuildLevelMarker), Find(kGuildRankMarker));
}

// Serves the sort buttons of both member lists. The flag goes only to the sorting; the markers
// depend on the key alone.
void NUiGameGuild::OnSortGuildMemberUp(int sortKey, bool managementList) {
    SortMembers(sortKey, managementList);
    ShowMemberSortMarkers(sortKey);
}

// ---- The guild's page ----

void NUiGameGuild::OnAllSendStamina() {
    g_Http->SendAllSendStaminaGuildReq();
}

void NUiGameGuild::OnGuildShopUp() {
    // The kind of shop is set before the shop is shown. The way back is written after the switch,
    // so that it leads to this screen whatever the switch stored.
    g_pNMyInfo->m_nEventShopType = ShopKind::Guild;
    screens::Switchboard().SetLobbyUiVisible(eLOBBY_UI_TYPE::EventShop);
    g_pNMyInfo->m_nEventShopBackType = eLOBBY_UI_TYPE::Guild;
}

void NUiGameGuild::OnGuildPvPUp() {
    g_pNStage->PlayEffectSound("FX_Guildwar");
    screens::Switchboard().SetLobbyUiVisible(eLOBBY_UI_TYPE::GuildBattle);
}

void NUiGameGuild::OnGuildExplainUp() {
    if (auto* help = g_pNPopUpMgr->AddPopUp<NUiGamePopUpGuildExplain>()) help->SetInfo(kGuildHelpKind, kGuildHelpPages);
}

// A refused master is told why; the words of a done leave belong to the leave reply.
void NUiGameGuild::OnGuildSecedeUp() {
    // Decided from the stored guild state, without asking the server.
    if (g_pNGuildInfo->m_bGuildMaster) return ShowMessage(kMasterCannotLeave);
    // Nothing is sent yet; the pop-up puts the question first.
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskLeaveGuild, nullptr, kAskLeave);
}

// ---- Management ----

void NUiGameGuild::OnChangeGuildIconUp() {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::ChangeGuildIcon);
}

// The stored notice goes with it, not one that is being edited.
void NUiGameGuild::OnAutoUp() {
    NGuildInfo& guild = *g_pNGuildInfo;
    // The stored flag and its marker change at once, before the server has answered. The edit
    // request carries mark, joining rule and notice together, so the two unchanged values are sent
    // along.
    guild.m_bAutoJoin = !guild.m_bAutoJoin;
    Show(Find(kAutoJoinMarker), guild.m_bAutoJoin);
    g_Http->SendEditGuildReq(guild.m_nMark, guild.m_bAutoJoin, guild.m_strNotice);
}

// The words are checked on what the field holds now, whatever put it there. The stored notice is
// not changed here, so until it is updated OnAutoUp goes on sending the earlier one.
void NUiGameGuild::OnSaveNoticeUp() {
    const std::string notice = m_NoticeText ? m_NoticeText->GetText() : std::string();
    if (NHelper::GetIsProhibitWordChat(notice)) return ShowMessage(kForbiddenWords);
    g_Http->SendEditGuildReq(g_pNGuildInfo->m_nMark, g_pNGuildInfo->m_bAutoJoin, notice);
}

void NUiGameGuild::OnReleaseGuildUp() {
    // The guild's name is an argument of the checked formatter, never a format of its own.
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskDisbandGuild, nullptr, GameText(kAskDisband, g_pNGuildInfo->m_strName));
}

// Choosing the view that is already open does nothing, so it does not reload the list either; new
// requests are fetched with the refresh button.
void NUiGameGuild::OnManageViewUp(ManageView view) {
    if (view == m_eManageView) return;
    m_eManageView = view;
    if (m_ScrollMgr) {
        using Type = NUiScrollGuildMemberInfo::ListType;
        // The list must know its type before it is laid out and filled, since the same widget
        // shows either join requests or members.
        m_ScrollMgr->SetListType(view == ManageView::Requests ? Type::ReceivedRequests : Type::Manage);
        m_ScrollMgr->UpdateUiVislbleAndPos();
        m_ScrollMgr->UpdateList();
    }
    // The markers follow the chosen view even when there is no list to switch.
    Show(Find(kRequestsMarker), view == ManageView::Requests);
    Show(Find(kMembersMarker), view == ManageView::Members);
}

// Only asks for the join requests; the list is not touched here.
void NUiGameGuild::OnRefreshGuildRequest() {
    g_Http->SendGetGuildMgrRequestListReq();
}

/*
 * Builds the friends screen from its layout and keeps its four pages in step with the account data
 * shared through g_pNMyInfo. Init binds the widgets once and leaves the screen hidden; each
 * showing starts again on the friends page, and a tab tap swaps the panes and refills the lists of
 * the page it opens. The update methods only redraw what g_pNMyInfo holds, so they belong after a
 * change to that data. Refresh buttons send requests through g_Http and leave the lists as they
 * are. The nickname search keeps its own state: SetSearchFriend stores the person found, and
 * OnSearchAddUp uses it.
 */
#include "ui/screens/friends/NUiGameFriend.h"

#include "core/BuildFlavour.h"
#include "core/Containers.h"
#include "core/Format.h"
#include "core/NHelper.h"
#include "data/GameText.h"
#include "data/RewardTables.h"
#include "net/web/NHttpConnector.h"
#include "platform/social/NFacebook.h"
#include "state/NMyInfo.h"
#include "ui/lists/friends/FriendRows.h"
#include "ui/lists/friends/NUiScrollAgreeFriend.h"
#include "ui/lists/friends/NUiScrollGameFriend.h"
#include "ui/lists/friends/NUiScrollRecommedFriend.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiButton.h"
#include "ui/toolkit/widgets/NUiResizePane.h"

namespace {

// Widget tags in gui_friend.ngui. A number here must agree with the layout, because Find and
// BindTap look widgets up by it; OnSortFriend also tells the four sort buttons apart by their
// tags.
enum Tag {
    kFirstTab = 3,
    kRequestDot = 11,
    kRequestAlert = 12,
    kInvitePane = 27,
    kSocialCount = 31,
    kInviteHint = 32,
    kRewardRow = 34,
    kRewardBackground = 35,
    kRewardPicture = 36,
    kRewardText = 37,
    kRewardPicture2 = 38,
    kRewardClaimed = 39,
    kInviteButton = 48,
    kInviteCaption = 50,
    kSocialPane = 51,
    kSocialView = 52,
    kSocialSortLevel = 71,
    kSocialLevelMark = 73,
    kSocialLevelCaption = 75,
    kSocialSortLogin = 76,
    kSocialLoginMark = 78,
    kSocialLoginCaption = 80,
    kGamePane = 81,
    kSendAllButton = 82,
    kSendAllCaption = 85,
    kGameView = 86,
    kGameSortLevel = 108,
    kGameLevelMark = 110,
    kGameLevelCaption = 112,
    kGameSortLogin = 113,
    kGameLoginMark = 115,
    kGameLoginCaption = 117,
    kFriendCount = 121,
    kGameRefreshButton = 122,
    kRecommendPane = 125,
    kRequestCount = 128,
    kSearchHint = 129,
    kNickField = 130,
    kTypedNick = 132,
    kSearchButton = 133,
    kRecommendCaption = 135,
    kRecommendRefreshButton = 136,
    kRequestRefreshButton = 139,
    kRequestView = 142,
    kRecommendView = 162,
    kSearchPane = 179,
    kSearchLevel = 183,
    kSearchNick = 184,
    kSearchFlag = 185,
    kSearchPortraitBg = 187,
    kSearchPortrait = 190,
    kSearchAddButton = 192,
};

// Ids into the game's string table. kInviteTab serves twice: as a tab's caption and, once the
// player is signed in, as the caption of the invite button.
enum Text {
    kNoticeTitle = 308,
    kInviteTab = 900,
    kSocialTab = 901,
    kFriendsTab = 902,
    kRequestsTab = 903,
    kByLevel = 904,
    kByLogin = 905,
    kSendAll = 906,
    kRecommendAgain = 911,
    kSocialLogIn = 912,
    kInviteHintText = 913,
    kInviteStep = 914,
    kRequests = 916,
    kSearchHintText = 917,
    kAskAdd = 919,
    kTypeNick = 923,
    kNotYourself = 1184,
    kFriendsAlready = 1185,
};

// A page's value is also the index of its tab, so it picks the entry in kTabCaptions and the tab's
// tags. The pages, the captions and the tabs in the layout have to keep the same order.
enum Page { kFriendsPage = 0, kRequestsPage = 1, kInvitePage = 2, kSocialPage = 3, kPageCount = 4 };
constexpr int kTabStride = 5;
constexpr int kTabCaptions[kPageCount] = {kFriendsTab, kRequestsTab, kInviteTab, kSocialTab};

constexpr stUiRewardSlot::Tags kInviteRewardTags{
    .pane = 40, .background = 41, .portrait = 43, .icon = 44, .grade = 46, .count = 47};
constexpr int kRewardTagStep = 1000;
constexpr engine::Vec2 kRewardGap{26, 25};

constexpr engine::Color3 kActive{255, 255, 255};
constexpr engine::Color3 kGrey{120, 120, 120};

// The box can be this small because the player reads the nickname in a separate text,
// m_TextInputNick, which ShowTypedNick keeps in step with the box.
constexpr engine::Size kEditBoxSize{10, 10};
constexpr engine::Vec2 kEditBoxPosition{568, 320};
constexpr int kDefaultAvatar = 1;

// The invited friends that a step of the ladder needs: 1, 10, 20, 30, 40, 50.
int InvitesForStep(int step) {
    // Step 0 would come to 0 invitations, so the floor lifts it to 1; steps 1 to 5 give 10 to 50
    // and are not affected.
    return std::max(1, 10 * step);
}

}  // namespace

void NUiGameFriend::stFBRewardItem::Clear() {
    *this = {};
}

// Defaulted here, where the included headers complete the list and widget classes that the class
// header only forward-declares.
NUiGameFriend::NUiGameFriend() = default;
NUiGameFriend::~NUiGameFriend() = default;

// Returns false when the base set-up or the layout fails, before any widget is bound. Otherwise
// the lists are created and filled once here, from whatever g_pNMyInfo already holds, and filled
// again when their page opens.
bool NUiGameFriend::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_friend.ngui")) return false;
    m_eOpenType = eUI_OPEN_TYPE::Right;

    m_InvitePane = Find(kInvitePane);
    m_FBFriendPane = Find(kSocialPane);
    m_GameFriendPane = Find(kGamePane);
    m_RecommendPane = Find(kRecommendPane);
    // Tab buttons have the tags 3, 8, 13 and 18, and each tab's mark lies 3 above its button. For
    // page 1 that gives 8 + 3 = 11, which is kRequestDot. All marks start hidden;
    // UpdateFriendSubNew at the end of Init may show that one again, so it has to come after this
    // loop.
    for (int page = 0; page < kPageCount; ++page) {
        const int button = kFirstTab + kTabStride * page;
        m_Tabs.Add(*this, button, kTabCaptions[page]);
        Hide(Find(button + 3));
    }
    m_Tabs.BindTaps(*this, &NUiGameFriend::OnMenuUp);

    // Invitations.
    InitFBRewardItem();
    SetTextTable(FindText(kInviteHint), kInviteHintText);
    SetNumber(FindText(kSocialCount), SizeOf(g_pNMyInfo->m_vecFBFriendInfo));
    SetFBText(g_pNFacebook->GetHasToken());
    BindTap(kInviteButton, &NUiGameFriend::OnFBLoginOrInvite);

    // Social-network friends.
    m_ScrollFBFriend = CreateList<NUiScrollGameFriend>(*this, kSocialView, static_cast<int>(FriendListType::Social));
    m_ScrollFBFriend->UpdateList();
    SetCaptions({{kSocialLevelCaption, kByLevel},
                 {kSocialLoginCaption, kByLogin},
                 {kGameLevelCaption, kByLevel},
                 {kGameLoginCaption, kByLogin},
                 {kSendAllCaption, kSendAll},
                 {kRecommendCaption, kRecommendAgain},
                 {kSearchHint, kSearchHintText}});
    m_BtnFBFriendSortLv = BindTap(kSocialSortLevel, &NUiGameFriend::OnSortFriend);
    m_BtnFBFriendSortLogin = BindTap(kSocialSortLogin, &NUiGameFriend::OnSortFriend);

    // Game friends.
    m_ScrollGameFriend = CreateList<NUiScrollGameFriend>(*this, kGameView, static_cast<int>(FriendListType::Game));
    m_ScrollGameFriend->UpdateList();
    // Visibility is settled once here. UpdateGameFriend later changes only the button's colour and
    // touch, so a button hidden here stays hidden.
    Show(BindTap(kSendAllButton, &NUiGameFriend::OnAllSendStamina), !GetIsIOSReviewServer());
    m_BtnGameFriendSortLv = BindTap(kGameSortLevel, &NUiGameFriend::OnSortFriend);
    m_BtnGameFriendSortLogin = BindTap(kGameSortLogin, &NUiGameFriend::OnSortFriend);
    ShowSortMarks();

    // Requests, recommendations and the search.
    m_ScrollAgreeFriend = CreateList<NUiScrollAgreeFriend>(*this, kRequestView);
    m_ScrollAgreeFriend->UpdateList();
    m_ScrollRecommendFriend = CreateList<NUiScrollRecommedFriend>(*this, kRecommendView);
    m_ScrollRecommendFriend->UpdateList();
    BindTap(kRecommendRefreshButton, &NUiGameFriend::OnRefreshRecommendFriend);

    // EditBoxDelegate is a private base, so the cast to it works only inside this class. Through
    // it the box reports typing to editBoxTextChanged and the end of input to editBoxReturn.
    m_EditNick = engine::Make<engine::EditBox>(static_cast<engine::EditBoxDelegate*>(this));
    m_EditNick->setContentSize(kEditBoxSize);
    m_EditNick->setPosition(kEditBoxPosition);
    m_EditNick->setPlaceholder("Input NickName");
    m_EditNick->setKeyboardRequest({.singleLine = true, .sensitive = true});

    m_SearchPane = Find(kSearchPane);
    Hide(m_SearchPane);
    m_SearchLvText = FindText(kSearchLevel);
    m_SearchNickText = FindText(kSearchNick);
    m_SearchCharPane = Find(kSearchPortrait);
    m_SearchCharPaneBg = Find(kSearchPortraitBg);
    m_SearchAddBtn = BindTap(kSearchAddButton, &NUiGameFriend::OnSearchAddUp);
    m_SearchFlagPane = Find(kSearchFlag);
    BindTap(kNickField, &NUiGameFriend::OnInputNickUp);
    BindTap(kSearchButton, &NUiGameFriend::OnSearchFriendUp);
    m_TextInputNick = FindText(kTypedNick);
    SetTextTable(m_TextInputNick, kTypeNick);
    SetText(FindText(kRequestAlert), "!");
    BindTap(kGameRefreshButton, &NUiGameFriend::OnGameFriendRefreshUp);
    BindTap(kRequestRefreshButton, &NUiGameFriend::OnFriendRequsetRefreshUp);

    UpdateFriendSubNew();
    NUiGame::SetUiVisible(false, parent);
    return true;
}

void NUiGameFriend::SetUiVisible(bool show, engine::Node* parent) {
    NUiGame::SetUiVisible(show, parent);
    if (!show) return;
    // SetSubUiType ignores a page that is already current. Clearing the current page first makes
    // the friends page sort and refill its list even if it was the last one shown.
    NUiGame::SetSubUiType(kNoSubUiType);
    SetSubUiType(kFriendsPage);
    SetSelectMenu(kFriendsPage);
}

// Switches the panes and refreshes the page being opened, but does not move the tab highlight;
// callers pair it with SetSelectMenu. The invitation page has no case below, since SetFBText and
// SetFBRewardClear keep its contents current.
void NUiGameFriend::SetSubUiType(int page) {
    if (page == GetSubUiType()) return;
    NUiGame::SetSubUiType(page);
    Show(m_GameFriendPane, page == kFriendsPage);
    Show(m_RecommendPane, page == kRequestsPage);
    Show(m_InvitePane, page == kInvitePage);
    Show(m_FBFriendPane, page == kSocialPage);

    switch (page) {
        case kFriendsPage:
            // Sorted before the rows are filled, so that the shown and the recycled rows agree.
            g_pNMyInfo->SortFriendInfo();
            if (m_ScrollGameFriend) m_ScrollGameFriend->UpdateList();
            UpdateGameFriend();
            break;
        case kRequestsPage:
            if (m_ScrollAgreeFriend) m_ScrollAgreeFriend->UpdateList();
            UpdateRecommend();
            if (m_ScrollRecommendFriend) Show(m_ScrollRecommendFriend->getUiScroll());
            // The requests page opens on the recommendations: the card of an earlier search is put
            // away and the list it had replaced is shown again.
            Hide(m_SearchPane);
            if (m_EditNick) m_EditNick->setText("");
            // The field shows what a search would send, so it empties with the box.
            ShowTypedNick("");
            UpdateAgreeCount();
            break;
        case kSocialPage:
            // As on the game friends' page, sorted before the rows are filled.
            g_pNMyInfo->SortFriendInfo();
            if (m_ScrollFBFriend) m_ScrollFBFriend->UpdateList();
            break;
    }
}

void NUiGameFriend::OnMenuUp(int tab) {
    SetSubUiType(tab);
    SetSelectMenu(tab);
}

// Moves only the highlight of the tab bar. A number outside 0 to 3 is ignored.
void NUiGameFriend::SetSelectMenu(int tab) {
    if (tab < 0 || tab >= kPageCount) return;
    m_Tabs.Select(tab);
}

// This and the three getters below convert a list to its base class, which needs the complete list
// class; that is why they are defined here and not in the header.
NUiScrollBase* NUiGameFriend::getScrollGameFriend() const {
    return m_ScrollGameFriend;
}

NUiScrollBase* NUiGameFriend::getScrollAgreeFriend() const {
    return m_ScrollAgreeFriend;
}

NUiScrollBase* NUiGameFriend::getScrollRecommendFriend() const {
    return m_ScrollRecommendFriend;
}

NUiScrollBase* NUiGameFriend::getScrollFBFriend() const {
    return m_ScrollFBFriend;
}

// ---- Sorting ----

void NUiGameFriend::OnSortFriend(NUiPane* sender) {
    // The level and login buttons of both friend pages lead here, and the sender's tag decides the
    // order. A missing sender or another tag changes nothing.
    const int tag = sender ? sender->getTag() : engine::kNoTag;
    FriendSort order;
    if (tag == kGameSortLogin || tag == kSocialSortLogin) {
        order = FriendSort::LastLogin;
    } else if (tag == kGameSortLevel || tag == kSocialSortLevel) {
        order = FriendSort::Level;
    } else {
        return;
    }
    // Both pages share one sort order, so pressing the button of the order in force skips the
    // sorting. Only the list on view is refilled; the other one catches up when SetSubUiType opens
    // its page.
    if (order != g_pNMyInfo->m_nFriendSortType) {
        g_pNMyInfo->m_nFriendSortType = order;
        g_pNMyInfo->SortFriendInfo();
        if (GetSubUiType() == kFriendsPage && m_ScrollGameFriend) m_ScrollGameFriend->UpdateList();
        if (GetSubUiType() == kSocialPage && m_ScrollFBFriend) m_ScrollFBFriend->UpdateList();
    }
    ShowSortMarks();
}

// Marks the order on both pages at once, because the order is shared: with LastLogin the two login
// marks show and the two level marks hide.
void NUiGameFriend::ShowSortMarks() {
    const bool byLogin = g_pNMyInfo->m_nFriendSortType == FriendSort::LastLogin;
    Show({Find(kGameLoginMark), Find(kSocialLoginMark)}, byLogin);
    Show({Find(kGameLevelMark), Find(kSocialLevelMark)}, !byLogin);
}

// ---- Counters ----

void NUiGameFriend::UpdateGameFriend() {
    // With 12 friends the counter reads "12/50". With none, the send-all button turns grey and
    // stops taking touches, as there is nobody to send stamina to.
    const int count = SizeOf(g_pNMyInfo->m_vecGameFriendInfo);
    SetText(FindText(kFriendCount), FormatText("%d/%d", count, kFriendLimit));
    NUiButton* sendAll = FindButton(kSendAllButton);
    SetRestingColor(sendAll, count > 0 ? kActive : kGrey);
    SetTouchEnabled(sendAll, count > 0);
}

void NUiGameFriend::UpdateAgreeCount() {
    SetText(FindText(kRequestCount),
            FormatText("%s %d/%d", GameText(kRequests), SizeOf(g_pNMyInfo->m_vecAgreeFriendInfo), kRequestLimit));
}

void NUiGameFriend::UpdateFriendSubNew() {
    // The mark depends on the requests held in g_pNMyInfo and not on the open page, so it needs a
    // call whenever that list changes.
    Show(Find(kRequestDot), !g_pNMyInfo->m_vecAgreeFriendInfo.empty());
}

void NUiGameFriend::UpdateRecommend() {
    if (m_ScrollRecommendFriend) m_ScrollRecommendFriend->UpdateList();
}

// ---- Buttons ----

void NUiGameFriend::OnAllSendStamina() {
    g_Http->SendSendAllStaminaReq();
}

void NUiGameFriend::OnGameFriendRefreshUp() {
    g_Http->SendGetGameFriendListReq();
}

void NUiGameFriend::OnFriendRequsetRefreshUp() {
    g_Http->SendGetAgreeFriendListReq();
}

void NUiGameFriend::OnRefreshRecommendFriend() {
    // Undoes the swap made by SetSearchFriend before asking for new recommendations, so that they
    // are not hidden behind a search card.
    if (m_ScrollRecommendFriend) Show(m_ScrollRecommendFriend->getUiScroll());
    Hide(m_SearchPane);
    g_Http->SendGetRecommendFriendListReq();
}

// ---- The search by nickname ----

void NUiGameFriend::OnInputNickUp() {
    // Each tap on the field starts a new nickname; the previous text is dropped before the
    // keyboard opens.
    m_EditNick->setText("");
    m_EditNick->showKeyboard();
}

// An empty text brings back the prompt from the string table, so the field never stands blank.
void NUiGameFriend::ShowTypedNick(const std::string& text) {
    if (text.empty()) {
        SetTextTable(m_TextInputNick, kTypeNick);
    } else {
        SetText(m_TextInputNick, text);
    }
}

void NUiGameFriend::editBoxTextChanged(engine::EditBox*, const std::string& text) {
    ShowTypedNick(text);
}

void NUiGameFriend::editBoxReturn(engine::EditBox* box) {
    ShowTypedNick(box->getText());
}

void NUiGameFriend::OnSearchFriendUp() {
    // The box's text is converted from UTF-8 before it is sent. Emptiness is tested on the
    // converted text, so a name that converts to nothing sends no request either.
    const std::string nickName = NHelper::Utf8ToAnsi(m_EditNick->getText());
    if (!nickName.empty()) g_Http->SendSearchFriendReq(nickName);
}

// Shows the person found in place of the recommendations and remembers the uid and name, which
// OnSearchAddUp needs when the add button is pressed.
void NUiGameFriend::SetSearchFriend(int uid, int level, int avatarId, const std::string& nickName, int nation,
                                    int grade) {
    if (m_ScrollRecommendFriend) Hide(m_ScrollRecommendFriend->getUiScroll());
    Show(m_SearchPane);
    SetText(m_SearchLvText, FormatText("Lv.%d", level));
    SetText(m_SearchNickText, nickName);
    // An avatar id of 0 falls back to avatar 1, so the card has a portrait to show.
    NUiHelper::SetCharImg(m_SearchCharPane, avatarId != 0 ? avatarId : kDefaultAvatar, m_SearchCharPaneBg, grade);
    SetFrame(m_SearchFlagPane, nation);
    // Someone who is already a friend gets no add button. The player's own uid is not tested here;
    // OnSearchAddUp answers that case with a message.
    Show(m_SearchAddBtn, g_pNMyInfo->GetGameFriendInfoUID(uid) == nullptr);
    m_nSearchUID = uid;
    m_strSearchNick = nickName;
}

// The friend list can change while the card is open, so friendship is looked up again here and not
// taken from the state of the button.
void NUiGameFriend::OnSearchAddUp() {
    if (m_nSearchUID == g_pNMyInfo->m_nUID) {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, kNoticeTitle, kNotYourself);
    } else if (g_pNMyInfo->GetGameFriendInfoUID(m_nSearchUID)) {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, kFriendsAlready);
    } else {
        friends::AskAbout(ePOPUP_TYPE::AskAddFriend, kAskAdd, m_strSearchNick, m_nSearchUID);
        // The question already has the name and uid, so the search is forgotten and its card
        // closed; another request needs another search.
        m_nSearchUID = -1;
        Hide(m_SearchPane);
    }
}

// ---- Social network ----

void NUiGameFriend::OnFBLoginOrInvite() {
    // The token decides what the one button does: with it the invitation opens, without it the
    // sign-in starts. SetFBText gives the button the matching caption.
    if (g_pNFacebook->GetHasToken()) {
        g_pNFacebook->FriendInvite();
    } else {
        // The sign-in holds the indicator; the social network's answer lowers it, whichever way it goes.
        g_pNFacebook->SetUserInfoCallType(enUserInfoCallType::SignIn);
        g_pNFacebook->Login();
    }
}

void NUiGameFriend::SetFBText(bool loggedIn) {
    SetTextTable(FindText(kInviteCaption), loggedIn ? kInviteTab : kSocialLogIn);
    // The count is rewritten only when signed in; after a sign-out the last number stays.
    if (loggedIn) SetNumber(FindText(kSocialCount), SizeOf(g_pNMyInfo->m_vecFBFriendInfo));
}

void NUiGameFriend::InitFBRewardItem() {
    // Copies the template row once for each step and binds the widgets inside the copy. A layout
    // without the template leaves the ladder unbuilt.
    NUiPane* rowTemplate = Find(kRewardRow);
    if (!rowTemplate) return;
    // Step i stands i % 2 columns to the right of this point and i / 2 rows below it. Step 3 lands
    // one column across and one row down, at x + width + 26 and y - (height + 25).
    const engine::Vec2 origin = rowTemplate->getPosition();
    const engine::Size size = rowTemplate->getContentSize();
    for (int i = 0; i < kInviteSteps; ++i) {
        const WidgetScope row = AddRow(rowTemplate, i, kRewardTagStep);
        stFBRewardItem& item = m_vecFBRewardItem[i];
        item.m_UiPane = row.GetRootPane();
        item.m_UiBG = row.Find<NUiResizePane>(kRewardBackground);
        item.m_UiPaneImg = row.Find(kRewardPicture);
        item.m_UiText = row.FindText(kRewardText);
        item.m_UiPaneImg1 = row.Find(kRewardPicture2);
        item.m_UiPaneClear = row.Find(kRewardClaimed);
        item.m_Reward.Bind(row, kInviteRewardTags);
        // Two columns, filled from the top.
        SetPosition(item.m_UiPane, {origin.x + (i % 2) * (size.width + kRewardGap.x),
                                    origin.y - (i / 2) * (size.height + kRewardGap.y)});
        SetFBRewardItemInfo(item, i);
    }
    SetFBRewardClear();
}

void NUiGameFriend::SetFBRewardItemInfo(stFBRewardItem& row, int i) {
    SetTextTable(row.m_UiText, kInviteStep, InvitesForStep(i));
    // Rewards are matched to steps by their order in the table. A step without a record still gets
    // its caption, but its reward slot is not filled.
    if (const TblFBReward* reward = g_pNTblFBReward->GetRecordOrder(i)) {
        NUiHelper::SetRewardItemInfo(row.m_Reward, reward->itemType, reward->itemId, reward->itemCount, true, -1);
    }
}

// Steps are claimed from the first one on, so a count is enough: with m_nFBRewardCount at 2, steps
// 0 and 1 are grey and marked, and steps 2 to 5 keep their full colour.
void NUiGameFriend::SetFBRewardClear() {
    for (int i = 0; i < kInviteSteps; ++i) {
        const stFBRewardItem& row = m_vecFBRewardItem[i];
        const bool claimed = i < g_pNMyInfo->m_nFBRewardCount;
        SetColor(row.m_UiPane, claimed ? kGrey : kActive);
        Show(row.m_UiPaneClear, claimed);
        // Coloured after the row, so that the claimed mark ends in full colour on a greyed row.
        if (claimed) SetColor(row.m_UiPaneClear, kActive);
    }
}

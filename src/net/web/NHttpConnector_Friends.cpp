// Friends: finding, asking and answering them, their stamina gifts, and those from the social network.
#include "battle/stage/NStage.h"
#include "data/ServerTables.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "platform/NIgaWorks.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lists/NUiScrollBase.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/hero/NUiGamePopUpCharInfo.h"
#include "ui/screens/friends/NUiGameFriend.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

// Numbers of game texts for ShowMessage. The same text can answer different result codes, as both
// kinds of "list full" do.
enum Text {
    kTheirListFull = 921,
    kNoSuchPlayer = 924,
    kMyListFull = 925,
    kAskedAlready = 926,
    kNotAFriend = 927,
    kFriendsAlready = 1185,
    kSentAlready = 1186,
};

// Beware of the order: here -2 means the other player's list is full and -3 the player's own,
// while AnswerResult has these two the other way round.
enum RequestResult { kAskAgain = -1, kAskTheyAreFull = -2, kAskIAmFull = -3, kAskFriend = -4 };
enum AnswerResult { kRefused = -1, kAnswerIAmFull = -2, kAnswerTheyAreFull = -3, kAnswerFriend = -4 };
// Shared by several replies: searching and deleting use kNotFound, and sending stamina uses
// kSentToday.
enum Refusal { kNotFound = -1, kSentToday = -2 };

// Written into nSend once a gift has gone out. Sending to all takes only friends whose nSend is
// above 0, so a marked friend is not counted again.
constexpr int kStaminaSent = -1;
// How many invited friends each step of the reward ladder takes.
constexpr std::array kInviteSteps = {1, 10, 20, 30, 40, 50, 60};

// Null as long as there is no friend screen. The replies store their data in NMyInfo either way
// and only skip the drawing.
NUiGameFriend* FriendScreen() {
    return screens::Switchboard().getUiGameFriend();
}

// Where one of these three is not null, the screen is not either.
NUiScrollBase* RecommendList() {
    return FriendScreen() ? FriendScreen()->getScrollRecommendFriend() : nullptr;
}

NUiScrollBase* RequestList() {
    return FriendScreen() ? FriendScreen()->getScrollAgreeFriend() : nullptr;
}

NUiScrollBase* FriendList() {
    return FriendScreen() ? FriendScreen()->getScrollGameFriend() : nullptr;
}

// A new list starts from its top; an answered request keeps the player where he was.
enum class Place { Top, Kept };

// Redraws the requests after they have changed. The counters of the friend screen are optional,
// but the hub's mark is updated each time, even when there is no friend screen, because the hub is
// a screen of its own.
void RefreshRequests(bool withCounters, Place place) {
    // A list that is not null proves that the screen exists, so FriendScreen() is used inside
    // without another check.
    if (NUiScrollBase* list = RequestList()) {
        if (withCounters) {
            FriendScreen()->UpdateAgreeCount();
            FriendScreen()->UpdateFriendSubNew();
        }
        if (place == Place::Kept) {
            list->ReUpdateList();
        } else {
            list->UpdateList();
        }
    }
    if (NUiGameLobby* hub = screens::Switchboard().getUiGameLobby()) hub->UpdateFriendNew();
}

// Recommended players and open requests differ only in two key names: "UID" and "UserLevel"
// against "FROM_UID" and "nLevel". The caller passes the pair that fits its reply.
stRecommendFriendInfo ReadStranger(const JsonView& row, std::string_view uidKey, std::string_view levelKey) {
    return {.nUID = row.Int(uidKey),
            .nLevel = row.Count(levelKey),
            .nCID = row.Int("CID"),
            .nNation = row.Int("Nation"),
            .strNick = row.Text("Nick")};
}

// The avatar is passed in because its source differs: rows of the friend list go through
// ReadAvatar, while an accepted request simply has "CID".
stFriendInfo ReadFriend(const JsonView& row, int avatarId) {
    return {.nUID = row.Int("FID"),
            .nLevel = row.Count("nLevel"),
            .nSend = row.Int("bSend"),
            .nCID = avatarId,
            .nLoginMin = row.Int("LoginMin"),
            .nNation = row.Int("Nation"),
            .strNick = row.Text("Nick")};
}

// Fills only what this reply is read for. The fields left out, such as the nickname and nSend,
// keep their defaults.
stFriendInfo ReadSocialFriend(const JsonView& row) {
    return {.nUID = row.Int("FID"),
            .nLevel = row.Count("UserLevel"),
            .nLoginMin = row.Int("LoginMin"),
            .strSocialID = row.Text("FaceBook")};
}

// Each id becomes an entry of its own under "LIST", so two ids give two entries with one
// "FaceBook" value each. No ids means no entry at all.
JsonBuilder WriteSocialIds(const std::vector<std::string>& socialIds) {
    JsonBuilder request;
    for (const std::string& id : socialIds) request.Append("LIST", {{"FaceBook", id}});
    return request;
}

// Moves a player from the requests to the friends. Both steps use "FID", whereas the refused
// answers name the player by "FROMUID". Sorting comes after adding, so that the new friend gets
// his proper place.
void AcceptFriend(const JsonView& reply) {
    g_pNMyInfo->AddGameFriendInfo(ReadFriend(reply, reply.Int("CID")));
    g_pNMyInfo->DeleteAgreeFriendInfo(reply.Int("FID"));
    g_pNMyInfo->SortFriendInfo();
    g_pNIgaWorks->ReportStep("Agree Friend Request");
}

// The caller must have marked the receivers before, since the list is redrawn first. The mission
// advances by the number of gifts even when the screen is closed: five gifts count as five.
void CountGifts(int gifts) {
    if (NUiScrollBase* list = FriendList()) list->ReUpdateList();
    g_pNMyInfo->AddMissionCountSubType(MissionSubType::SendStamina, gifts);
    g_pNIgaWorks->ReportStep("Send Stamina");
}

}  // namespace

// Asks for all three lists of the friend screen. Each has a reply of its own, and only the one
// with the game friends opens the awaited screen.
void NHttpConnector::SendFriendList() {
    SendGetRecommendFriendListReq();
    SendGetAgreeFriendListReq();
    SendGetGameFriendListReq();
}

void NHttpConnector::SendGetRecommendFriendListReq() {
    Send(enWEBProtocol::GetRecommendFriendList);
}

void NHttpConnector::RecvGetRecommendFriendListAck(const JsonView& reply) {
    // Emptied first, so the reply replaces the old recommendations and does not add to them.
    g_pNMyInfo->ClearRecommendFriendInfo();
    for (const JsonView& row : reply.List("LIST")) {
        g_pNMyInfo->AddRecommendFriendInfo(ReadStranger(row, "UID", "UserLevel"));
    }
    if (NUiScrollBase* list = RecommendList()) list->UpdateList();
}

void NHttpConnector::SendGetAgreeFriendListReq() {
    Send(enWEBProtocol::GetAgreeFriendList);
}

void NHttpConnector::RecvGetAgreeFriendListAck(const JsonView& reply) {
    g_pNMyInfo->ClearAgreeFriendInfo();
    for (const JsonView& row : reply.List("LIST"))
        g_pNMyInfo->AddAgreeFriendInfo(ReadStranger(row, "FROM_UID", "nLevel"));
    // Also without a list: the requests are gone, so their rows and the hub's mark must not outlive them.
    RefreshRequests(screens::IfVisible(FriendScreen()) != nullptr, Place::Top);
}

void NHttpConnector::SendGetGameFriendListReq() {
    Send(enWEBProtocol::GetGameFriendList);
}

void NHttpConnector::RecvGetGameFriendListAck(const JsonView& reply) {
    // Without a list the known friends are kept and the awaited screen is not opened, unlike the
    // two replies above, which clear their lists in any case.
    if (!reply.Has("LIST")) return;
    g_pNMyInfo->ClearGameFriendInfo();
    for (const JsonView& row : reply.List("LIST")) g_pNMyInfo->AddGameFriendInfo(ReadFriend(row, ReadAvatar(row)));

    // Comes before FriendList() is asked, so that a screen opened just now is filled as well.
    screens::OpenAwaited(eLOBBY_UI_TYPE::Friend);
    if (NUiScrollBase* list = FriendList()) {
        // Sorted before UpdateList, which draws the rows from this data.
        g_pNMyInfo->SortFriendInfo();
        FriendScreen()->UpdateGameFriend();
        list->UpdateList();
    }
}

void NHttpConnector::SendRequestAddFriendReq(int uid) {
    Send(enWEBProtocol::RequestAddFriend, {{"TOUID", uid}});
}

void NHttpConnector::RecvRequestAddFriendAck(const JsonView& reply) {
    // The codes below 0 are those of RequestResult. Any other code is ignored without a message.
    switch (reply.Result()) {
        case kResultOk:
            // The player has been asked, so he no longer belongs among the recommendations.
            g_pNMyInfo->DeleteRecommendFriendInfo(reply.Int("TOUID"));
            if (NUiScrollBase* list = RecommendList()) list->ReUpdateList();
            g_pNStage->PlayEffectSound("FX_AddFriend");
            break;
        case kAskAgain: ShowMessage(kAskedAlready); break;
        case kAskTheyAreFull: ShowMessage(kTheirListFull); break;
        case kAskIAmFull: ShowMessage(kMyListFull); break;
        case kAskFriend: ShowMessage(kFriendsAlready); break;
    }
}

void NHttpConnector::SendAgreeFriendOrderReq(int uid, bool accept) {
    Send(enWEBProtocol::AgreeFriendOrder, {{"FROMUID", uid}, {"bOK", accept}});
}

void NHttpConnector::RecvAgreeFriendOrderAck(const JsonView& reply) {
    const int result = reply.Result();
    switch (result) {
        case kResultOk: AcceptFriend(reply); break;
        // All three drop the request, because none of them leads to a friendship. A plain refusal
        // needs no message; -2 tells that the player's own list is full, -3 that the other one is.
        case kRefused:
        case kAnswerIAmFull:
        case kAnswerTheyAreFull:
            g_pNMyInfo->DeleteAgreeFriendInfo(reply.Int("FROMUID"));
            if (result != kRefused) ShowMessage(result == kAnswerIAmFull ? kMyListFull : kTheirListFull);
            break;
        // Here the request itself is not removed; the message is shown and the rows are redrawn.
        case kAnswerFriend: ShowMessage(kFriendsAlready); break;
        // An unknown result has changed nothing, so the refresh below is skipped.
        default: return;
    }
    RefreshRequests(true, Place::Kept);
}

void NHttpConnector::SendSendStaminaReq(int uid) {
    Send(enWEBProtocol::SendStamina, {{"FID", uid}});
}

void NHttpConnector::RecvSendStaminaAck(const JsonView& reply) {
    // This only adds the message; the next line then leaves for this and every other refusal.
    if (reply.Result() == kSentToday) ShowMessage(kSentAlready);
    if (reply.Result() != kResultOk) return;
    // The gift counts for the mission only if the receiver is still in the friend list.
    if (stFriendInfo* receiver = g_pNMyInfo->GetGameFriendInfoUID(reply.Int("FID"))) {
        receiver->nSend = kStaminaSent;
        CountGifts(1);
    }
}

void NHttpConnector::SendSendAllStaminaReq() {
    Send(enWEBProtocol::SendAllStamina);
}

// The reply is not read for names, so the receivers are worked out here. With nSend values of 1, 0
// and -1 only the first counts: the values become -1, 0 and -1, and one gift is reported.
void NHttpConnector::RecvSendAllStaminaAck(const JsonView& reply) {
    if (reply.Result() != kResultOk) return;
    int gifts = 0;
    for (stFriendInfo& receiver : g_pNMyInfo->m_vecGameFriendInfo) {
        if (receiver.nSend <= 0) continue;
        receiver.nSend = kStaminaSent;
        ++gifts;
    }
    CountGifts(gifts);
}

void NHttpConnector::SendDeleteFriendReq(int uid) {
    Send(enWEBProtocol::DeleteFriend, {{"FID", uid}});
}

void NHttpConnector::RecvDeleteFriendAck(const JsonView& reply) {
    if (reply.Result() == kNotFound) ShowMessage(kNotAFriend);
    if (reply.Result() != kResultOk) return;
    // Removed from the data before the list and the screen are redrawn from it.
    g_pNMyInfo->DeleteGameFriendInfo(reply.Int("FID"));
    if (NUiScrollBase* list = FriendList()) {
        list->ReUpdateList();
        FriendScreen()->UpdateGameFriend();
    }
    g_pNIgaWorks->ReportStep("Delete Friend");
}

void NHttpConnector::SendGetFriendInfoReq(int uid) {
    Send(enWEBProtocol::GetFriendInfo, {{"FID", uid}});
}

void NHttpConnector::RecvGetFriendInfoAck(const JsonView& reply) {
    // A card that is already open stays, and this reply is dropped, so two quick requests do not
    // stack two cards.
    if (g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::CharInfo)) return;
    auto* card = g_pNPopUpMgr->AddPopUp<NUiGamePopUpCharInfo>();
    if (!card) return;

    stCharInfo hero = ReadHero(reply);
    // This reply carries no skills: a friend's card counts none, whatever the server adds.
    hero.SkillInfo = {};
    NUiGamePopUpCharInfo::Potions potions;
    // The keys count from 1: PID1 and nCount1 fill potion slot 0.
    for (int i = 0; i < kPotionSlotCount; ++i) {
        potions[i] = {.nID = reply.Int(Key("PID", i + 1)), .nCount = reply.Int(Key("nCount", i + 1))};
    }
    card->SetOwner(reply.Int("UID"), reply.Text("Nick"));
    // Read when the reply arrives and not when the request was sent, so it must still hold the
    // wanted type by then.
    card->SetType(g_pNMyInfo->m_nCharInfoPopUpType);
    card->SetCharInfo(&hero, &potions);
}

void NHttpConnector::SendSearchFriendReq(std::string_view nickName) {
    Send(enWEBProtocol::SearchFriend, {{"Nick", nickName}});
}

void NHttpConnector::RecvSearchFriendAck(const JsonView& reply) {
    if (reply.Result() == kNotFound) ShowMessage(kNoSuchPlayer);
    // The result is shown in the friend screen alone, so without that screen there is nothing to
    // do.
    if (reply.Result() != kResultOk || !FriendScreen()) return;
    FriendScreen()->SetSearchFriend(reply.Int("UID"), reply.Count("UserLevel"), reply.Int("CID"), reply.Text("Nick"),
                                    reply.Int("Nation"), reply.Int("nGrade"));
}

// The flag travels to the server and comes back in the reply, where CompareFBList receives it.
// Nothing has to be remembered here in between.
void NHttpConnector::SendGetFBFriendReq(bool afterAdd) {
    Send(enWEBProtocol::GetFBFriend, {{"bAfterAdd", afterAdd}});
}

void NHttpConnector::RecvGetFBFriendAck(const JsonView& reply) {
    std::vector<stFriendInfo> registered;
    for (const JsonView& row : reply.List("LIST")) registered.push_back(ReadSocialFriend(row));

    // Goes through the flags b1, b10, b20 and so on without stopping, so the highest one set
    // decides. With b1 and b10 set the count ends at 2. If none is set, the old count stays.
    for (int step = 0; step < SizeOf(kInviteSteps); ++step) {
        if (!reply.Flag(Key("b", kInviteSteps[step]))) continue;
        g_pNMyInfo->m_nFBRewardCount = step + 1;
        if (NUiGameFriend* screen = FriendScreen()) screen->SetFBRewardClear();
    }
    g_pNMyInfo->CompareFBList(registered, reply.Flag("bAfterAdd"));
}

void NHttpConnector::SendAddFBFriendReq(const std::vector<std::string>& socialIds) {
    Send(enWEBProtocol::AddFBFriend, WriteSocialIds(socialIds));
}

// The content of the reply is not used. The list is fetched again, with the flag telling that this
// follows an addition.
void NHttpConnector::RecvAddFBFriendAck(const JsonView&) {
    SendGetFBFriendReq(true);
}

void NHttpConnector::SendDeleteFBFriendReq(const std::vector<std::string>& socialIds) {
    Send(enWEBProtocol::DeleteFBFriend, WriteSocialIds(socialIds));
}

void NHttpConnector::RecvDeleteFBFriendAck(const JsonView&) {}

void NHttpConnector::SendGetFBRewardListReq() {
    Send(enWEBProtocol::GetFBRewardList);
}

void NHttpConnector::RecvGetFBRewardListAck(const JsonView& reply) {
    FillTable(*g_pNTblFBReward, reply.Member("LIST"));
}

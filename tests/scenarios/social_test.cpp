// Friends: asking, accepting, refusing, gifting and removing them, the search by nickname and the invitation ladder.
#include "data/GameText.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/Scenario.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/friends/NUiGameFriend.h"

namespace {

using test::InRow;
using PopUp = ePOPUP_TYPE;

enum PopUpTag { kConfirm = 15 };
enum FriendTag {
    kRequestsTab = 8,
    kInviteTab = 13,
    kSocialTab = 18,
    kRequestDot = 11,
    kRewardClaimed = 39,
    kGameSortLevel = 108,
    kGameLevelMark = 110,
    kGameSortLogin = 113,
    kGameLoginMark = 115,
    kFriendCount = 121,
    kSendAll = 82,
    kStamina = 91,
    kDelete = 97,
    kNick = 106,
    kRequestCount = 128,
    kNickField = 130,
    kTypedNick = 132,
    kSearch = 133,
    kAccept = 159,
    kRefuse = 155,
    kRequestNick = 148,
    kRecommendAsk = 176,
    kSearchPane = 179,
    kSearchNick = 184,
    kSearchAdd = 192,
};
enum Text { kTypeNick = 923 };

class Social : public test::Scenario {
protected:
    static NUiGameFriend* Friends() { return screens::Switchboard().getUiGameFriend(); }

    void OpenFriends() {
        OpenFromHub(LobbyScreen::Friend);
        RunUntilIdle();
        ASSERT_TRUE(Friends());
    }

    // Answers the confirmation that a change of friendship asks for.
    void Confirm(PopUp type, Caller caller = Caller::current()) {
        EXPECT_TRUE(IsPopUpShown(type)) << caller.file_name() << ":" << caller.line();
        Tap(kConfirm, caller);
        RunUntilIdle();
    }
};

TEST_F(Social, AFriendIsGiftedOnceAndRemovedAfterConfirming) {
    LogIn();
    OpenFriends();
    Screenshot("social_friends");
    const int friends = static_cast<int>(g_pNMyInfo->m_vecGameFriendInfo.size());
    ASSERT_GT(friends, 1);
    EXPECT_EQ(TextOf(kFriendCount), std::to_string(friends) + "/50");

    // A gift goes at once, and the button stops reacting.
    const int giftedUid = g_pNMyInfo->GetGameFriendInfoIdx(0)->nUID;
    Tap(InRow(0, kStamina));
    RunUntilIdle();
    EXPECT_FALSE(IsPopUpShown(PopUp::AskDeleteFriend));
    EXPECT_EQ(LastRequest(Id::SendStamina).Int("FID"), giftedUid);
    EXPECT_LE(g_pNMyInfo->GetGameFriendInfoUID(giftedUid)->nSend, 0);
    EXPECT_FALSE(TryTap(InRow(0, kStamina)));

    const std::string nick = TextOf(InRow(1, kNick));
    const int removedUid = g_pNMyInfo->GetGameFriendInfoIdx(1)->nUID;
    Tap(InRow(1, kDelete));
    EXPECT_NE(g_pNMyInfo->GetGameFriendInfoUID(removedUid), nullptr);
    Confirm(PopUp::AskDeleteFriend);
    EXPECT_EQ(g_pNMyInfo->GetGameFriendInfoUID(removedUid), nullptr);
    EXPECT_EQ(TextOf(kFriendCount), std::to_string(friends - 1) + "/50");
    EXPECT_NE(TextOf(InRow(1, kNick)), nick);
}

TEST_F(Social, TheSortButtonsOrderTheFriendsAndMarkTheOrder) {
    LogIn();
    OpenFriends();
    Tap(kGameSortLogin);
    EXPECT_TRUE(IsShown(kGameLoginMark));
    EXPECT_FALSE(IsShown(kGameLevelMark));
    const std::vector<stFriendInfo>& shown = g_pNMyInfo->m_vecGameFriendInfo;
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i - 1].nLoginMin, shown[i].nLoginMin);
    EXPECT_EQ(TextOf(kNick), shown.front().strNick);

    // The order in use again: only the marks are drawn.
    const std::string first = TextOf(kNick);
    Tap(kGameSortLogin);
    EXPECT_EQ(TextOf(kNick), first);

    Tap(kGameSortLevel);
    EXPECT_TRUE(IsShown(kGameLevelMark));
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i - 1].nLevel, shown[i].nLevel);
    EXPECT_EQ(TextOf(kNick), shown.front().strNick);
}

TEST_F(Social, RequestsAreAcceptedOrRefusedAndStrangersAsked) {
    LogIn();
    OpenFriends();
    EXPECT_TRUE(IsShown(kRequestDot));
    Tap(kRequestsTab);
    Screenshot("social_requests");
    ASSERT_EQ(g_pNMyInfo->m_vecAgreeFriendInfo.size(), 2u);
    EXPECT_EQ(TextOf(kRequestCount), "Requests 2/30");

    const int accepted = g_pNMyInfo->GetAgreeFriendInfoIdx(0)->nUID;
    Tap(InRow(0, kAccept));
    Confirm(PopUp::AskAcceptFriend);
    EXPECT_NE(g_pNMyInfo->GetGameFriendInfoUID(accepted), nullptr);
    EXPECT_EQ(TextOf(kRequestCount), "Requests 1/30");

    const int refused = g_pNMyInfo->GetAgreeFriendInfoIdx(0)->nUID;
    Tap(InRow(0, kRefuse));
    Confirm(PopUp::AskRefuseFriend);
    EXPECT_EQ(g_pNMyInfo->GetGameFriendInfoUID(refused), nullptr);
    EXPECT_TRUE(g_pNMyInfo->m_vecAgreeFriendInfo.empty());
    EXPECT_FALSE(IsShown(kRequestDot));

    Tap(InRow(0, kRecommendAsk));
    const int asked = g_pNMyInfo->GetRecommendFriendInfoIdx(0)->nUID;
    Confirm(PopUp::AskAddFriend);
    EXPECT_EQ(LastRequest(Id::RequestAddFriend).Int("TOUID"), asked);
}

TEST_F(Social, ANicknameIsTypedSearchedAndAsked) {
    LogIn();
    OpenFriends();
    Tap(kRequestsTab);
    EXPECT_EQ(TextOf(kTypedNick), GameText(kTypeNick));
    Tap(kNickField);
    Type("Redfang");
    EXPECT_EQ(TextOf(kTypedNick), "Redfang");
    Tap(kSearch);
    RunUntilIdle();
    EXPECT_TRUE(IsShown(kSearchPane));
    EXPECT_EQ(TextOf(kSearchNick), "Redfang");
    Screenshot("social_search");

    Tap(kSearchAdd);
    Confirm(PopUp::AskAddFriend);
    EXPECT_EQ(LastRequest(Id::RequestAddFriend).Int("TOUID"), 3);
    EXPECT_FALSE(IsShown(kSearchPane));

    // Deleting all that was typed brings the hint back; an empty search sends nothing.
    Tap(kNickField);
    Type("");
    TakeRequests();
    Tap(kSearch);
    RunUntilIdle();
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(TextOf(kTypedNick), GameText(kTypeNick));
}

TEST_F(Social, TheInviteLadderMarksTheStepsEarned) {
    LogIn();
    OpenFriends();
    Tap(kInviteTab);
    g_pNMyInfo->m_nFBRewardCount = 3;  // the 20-invite step
    Friends()->SetFBRewardClear();
    Screenshot("social_invite");
    for (int step = 0; step < NUiGameFriend::kInviteSteps; ++step) {
        EXPECT_EQ(IsShown(InRow(step, kRewardClaimed)), step < 3) << "step " << step;
    }
    Tap(kSocialTab);
    Screenshot("social_facebook");
}

}  // namespace

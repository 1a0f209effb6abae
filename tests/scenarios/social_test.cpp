// Friends: asking, accepting, refusing, gifting and removing them, the search by nickname and the invitation ladder.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/NGameConfig.h"
#include "data/GameText.h"
#include "desktop/FriendPhoto.h"
#include "desktop/JavaPart.h"
#include "engine/render/Image.h"
#include "platform/NNative.h"
#include "platform/social/NSocialBase.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/Scenario.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/option/NUiGamePopUpCredit.h"
#include "ui/popups/option/NUiGamePopUpOption.h"
#include "ui/screens/friends/NUiGameFriend.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace {

using test::InRow;
using PopUp = ePOPUP_TYPE;

// Tag numbers repeat between screens: 11 is kMessage here, kRequestDot on the friends screen and
// kCouponDone in the coupon pop-up. A tag is therefore meaningful only while its own screen or
// pop-up is in front.
enum PopUpTag { kMessage = 11, kConfirm = 15 };
enum HubTag { kOptionButton = 286, kTrophy = 288, kAchievementsBubble = 289 };
enum OptionTag {
    kInfoTab = 6,
    kOtherTab = 9,
    kOptionClose = 18,
    kMusicOnLit = 27,
    kMusicOffButton = 33,
    kMusicOffLit = 34,
    kHpTitle = 93,
    kHpBar = 94,
    kHpRate = 100,
    kHpNotUse = 101,
    kHpNotUseCheck = 103,
    kLanguage = 250,
    kLanguageOn = 251,
    kQuestionsButton = 171,
    kCommunityButton = 174,
    kTermsButton = 177,
    kPrivacyButton = 180,
    kCreditsButton = 183,
    kCouponButton = 186,
};
enum CouponTag { kCouponDone = 11, kCouponField = 14, kCouponCode = 16 };
enum CreditTag {
    kCreditRoll = 4,
    kGiftPanel = 6,
    kGiftButton = 7,
    kSpecialThanksRole = 15017,
    kSpecialThanksNames = 15018,
    kLastCredit = 16016
};
// Tags that exist once per list row are combined with InRow(row, tag). Used bare, as in
// TextOf(kNick), such a tag reads the first row, which the sorting test relies on.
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
    kSearchCaption = 135,
    kSuggestAgain = 136,
    kAccept = 159,
    kRefuse = 155,
    kRequestNick = 148,
    kRecommendAsk = 176,
    kSuggestions = 162,
    kSearchPane = 179,
    kSearchLevel = 183,
    kSearchNick = 184,
    kSearchAdd = 192,
};
enum SocialTag { kSocialCount = 31, kFacebookButton = 48, kFacebookCaption = 50, kSocialNick = 66, kPhoto = 64 };
// Ids for GameText. Expectations go through the id, so they follow the text table and not a copy
// of its words.
enum Text {
    kInvite = 900,
    kFacebookLogIn = 912,
    kTypeNick = 923,
    kCouponUnknown = 1106,
    kCouponMailed = 1107,
    kTypeCode = 1160
};

// The language value doubles as the row number in the settings' language list, so it has to be an
// int for InRow.
constexpr int kGerman = static_cast<int>(eLANGUAGE_TYPE::German);

// Shared steps for the tests below. Each helper waits until the game is idle before it returns, so
// a test can read lists and widgets straight after it.
class Social : public test::Scenario {
protected:
    static NUiGameFriend* Friends() { return screens::Switchboard().getUiGameFriend(); }

    void OpenFriends() {
        OpenFromHub(LobbyScreen::Friend);
        RunUntilIdle();
        // An ASSERT inside a helper leaves only the helper. The test itself goes on, with the
        // failure recorded.
        ASSERT_TRUE(Friends());
    }

    // The default argument is evaluated where the helper is called, so a failure reports the
    // test's line and not this one.
    void OpenSettings(Caller caller = Caller::current()) {
        TapOnHub(kOptionButton, caller);
        RunUntilIdle();
        EXPECT_TRUE(IsPopUpShown(PopUp::Option)) << caller.line();
    }

    // Answers the confirmation that a change of friendship asks for.
    void Confirm(PopUp type, Caller caller = Caller::current()) {
        // The same kConfirm tag answers every kind of question, so the type is checked first;
        // otherwise a tap could agree to the wrong one.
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
    // Row 0 receives the gift and row 1 is removed, so at least two friends are needed.
    ASSERT_GT(friends, 1);
    EXPECT_EQ(TextOf(kFriendCount), std::to_string(friends) + "/50");

    // A gift goes at once, and the button stops reacting.
    const int giftedUid = g_pNMyInfo->GetGameFriendInfoIdx(0)->nUID;
    Tap(InRow(0, kStamina));
    RunUntilIdle();
    EXPECT_FALSE(IsPopUpShown(PopUp::AskDeleteFriend));
    EXPECT_EQ(LastRequest(Id::SendStamina).Int("FID"), giftedUid);
    // nSend at 0 or below is the state in which a friend can't be gifted again, and the refused
    // tap that follows depends on it.
    EXPECT_LE(g_pNMyInfo->GetGameFriendInfoUID(giftedUid)->nSend, 0);
    EXPECT_FALSE(TryTap(InRow(0, kStamina)));

    // Name and uid are both read before the removal, because afterwards the next friend moves up
    // into row 1.
    const std::string nick = TextOf(InRow(1, kNick));
    const int removedUid = g_pNMyInfo->GetGameFriendInfoIdx(1)->nUID;
    Tap(InRow(1, kDelete));
    // The tap on its own only opens the question; the friend has to be there still until Confirm
    // answers it.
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
    // A reference, not a copy, so the checks after the second sort read the vector in its new
    // order.
    const std::vector<stFriendInfo>& shown = g_pNMyInfo->m_vecGameFriendInfo;
    // Starts at 1 because each friend is compared with the one before. Least minutes since login
    // come first, and equal values are allowed.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i - 1].nLoginMin, shown[i].nLoginMin);
    EXPECT_EQ(TextOf(kNick), shown.front().strNick);

    // The order in use again: only the marks are drawn.
    const std::string first = TextOf(kNick);
    Tap(kGameSortLogin);
    EXPECT_EQ(TextOf(kNick), first);

    Tap(kGameSortLevel);
    EXPECT_TRUE(IsShown(kGameLevelMark));
    // Levels run the other way from login times: the highest comes first, so 30, 20, 20 passes and
    // 20, 30 fails.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i - 1].nLevel, shown[i].nLevel);
    EXPECT_EQ(TextOf(kNick), shown.front().strNick);
}

TEST_F(Social, RequestsAreAcceptedOrRefusedAndStrangersAsked) {
    LogIn();
    OpenFriends();
    EXPECT_TRUE(IsShown(kRequestDot));
    Tap(kRequestsTab);
    Screenshot("social_requests");
    // Exactly two, since one is accepted and one refused below, after which the list must be empty
    // and the dot gone.
    ASSERT_EQ(g_pNMyInfo->m_vecAgreeFriendInfo.size(), 2u);
    EXPECT_EQ(TextOf(kRequestCount), "Requests 2/30");

    const int accepted = g_pNMyInfo->GetAgreeFriendInfoIdx(0)->nUID;
    Tap(InRow(0, kAccept));
    Confirm(PopUp::AskAcceptFriend);
    EXPECT_NE(g_pNMyInfo->GetGameFriendInfoUID(accepted), nullptr);
    EXPECT_EQ(TextOf(kRequestCount), "Requests 1/30");

    // The accepted request has left the list, so the one that was second is now at index 0 and in
    // row 0.
    const int refused = g_pNMyInfo->GetAgreeFriendInfoIdx(0)->nUID;
    Tap(InRow(0, kRefuse));
    Confirm(PopUp::AskRefuseFriend);
    EXPECT_EQ(g_pNMyInfo->GetGameFriendInfoUID(refused), nullptr);
    EXPECT_TRUE(g_pNMyInfo->m_vecAgreeFriendInfo.empty());
    EXPECT_FALSE(IsShown(kRequestDot));

    Tap(InRow(0, kRecommendAsk));
    // Taken while the question is still open, before the answer can change the list of
    // recommendations.
    const int asked = g_pNMyInfo->GetRecommendFriendInfoIdx(0)->nUID;
    Confirm(PopUp::AskAddFriend);
    EXPECT_EQ(LastRequest(Id::RequestAddFriend).Int("TOUID"), asked);
}

// Removes an entry that is out of view below the visible rows. If the list keeps its scroll
// position the visible names stay identical; if it jumps back to the top they change.
TEST_F(Social, ARemovedFriendOrAnAnsweredRequestLeavesItsListWhereItWasScrolledTo) {
    enum { kFriendList = 86, kRequestList = 142 };
    constexpr int kLongList = 10;
    constexpr engine::Vec2 kDown{0, 250};
    LogIn();
    OpenFriends();
    JsonBuilder friends;
    JsonBuilder requests;
    // Friends get uids 100 to 109 and requests 200 to 209. Friends share one level and have login
    // times 0 to 9, so the names run from Player 0 to Player 9 in either list.
    for (int i = 0; i < kLongList; ++i) {
        const std::string nick = "Player " + std::to_string(i);
        friends.Append("LIST", {{"FID", 100 + i}, {"nLevel", 10}, {"LoginMin", i}, {"bSend", 1}, {"Nick", nick}});
        requests.Append("LIST", {{"FROM_UID", 200 + i}, {"nLevel", 10}, {"Nick", nick}});
    }
    // The reply is handed to the game directly, replacing the list that came with the log in.
    Receive(Id::GetGameFriendList, friends);
    Drag(kFriendList, kDown);
    const std::vector<std::string> friendsShown = TextsInRows(kNick);
    ASSERT_FALSE(friendsShown.empty());
    // Proves that the drag moved the list. Without this a list that never scrolled would pass the
    // test too.
    ASSERT_NE(friendsShown.front(), g_pNMyInfo->GetGameFriendInfoIdx(0)->strNick);
    // Copied by value, because the reply below removes this entry from the vector.
    const stFriendInfo last = g_pNMyInfo->m_vecGameFriendInfo.back();
    // The friend to be removed must be out of sight, or the visible rows would rightly change.
    ASSERT_THAT(friendsShown, testing::Not(testing::Contains(last.strNick)));
    Receive(Id::DeleteFriend, {{"Result", 1}, {"FID", last.nUID}});
    EXPECT_EQ(TextsInRows(kNick), friendsShown);

    Tap(kRequestsTab);
    Receive(Id::GetAgreeFriendList, requests);
    Drag(kRequestList, kDown);
    const std::vector<std::string> requestsShown = TextsInRows(kRequestNick);
    ASSERT_FALSE(requestsShown.empty());
    ASSERT_NE(requestsShown.front(), "Player 0");
    // 200 + 10 - 1 is 209, the uid of Player 9, so the request that goes is the last one.
    Receive(Id::AgreeFriendOrder, {{"Result", -1}, {"FROMUID", 200 + kLongList - 1}});
    EXPECT_EQ(TextsInRows(kRequestNick), requestsShown);
    // A new list of requests starts from its top.
    Receive(Id::GetAgreeFriendList, requests);
    EXPECT_EQ(TextsInRows(kRequestNick).front(), "Player 0");
}

// A found player whose level the server sends below 0 shows as level 0.
TEST_F(Social, AFoundPlayersLevelBelow0ShowsAsNone) {
    LogIn();
    OpenFriends();
    Tap(kRequestsTab);
    Tap(kNickField);
    Type("Redfang");
    // The reply has to be in place before the search is tapped, since that tap sends the request
    // it answers.
    Web().ReplaceReply(Id::SearchFriend, {{"Result", 1}, {"UID", 3}, {"UserLevel", -1}, {"Nick", "Redfang"}});
    Tap(kSearch);
    RunUntilIdle();
    ASSERT_TRUE(IsShown(kSearchPane));
    EXPECT_EQ(TextOf(kSearchLevel), "Lv.0");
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
    // Of the two buttons beside the field, the one that says "Search" searches, and the other shows the suggestions.
    EXPECT_EQ(TextOf(kSearchCaption), "Search");
    // The caption's middle must lie inside the search button's box. This ties the word to the
    // button that reacts, which comparing the text alone can't do.
    EXPECT_TRUE(WidgetOf(kSearch)->getWorldBoundingBox().contains(test::MiddleOf(*WidgetOf(kSearchCaption))));
    Tap(kSuggestAgain);
    EXPECT_FALSE(IsShown(kSearchPane));
    EXPECT_TRUE(IsShown(kSuggestions));
    Tap(kSearch);
    // Nothing waits for a reply here, so the result found earlier has to be back as soon as the
    // tap is done.
    ASSERT_TRUE(IsShown(kSearchPane));

    Tap(kSearchAdd);
    Confirm(PopUp::AskAddFriend);
    EXPECT_EQ(LastRequest(Id::RequestAddFriend).Int("TOUID"), 3);
    EXPECT_FALSE(IsShown(kSearchPane));

    // Deleting all that was typed brings the hint back; an empty search sends nothing.
    Tap(kNickField);
    Type("");
    // Empties the record of requests, so that the check below sees only what the empty search
    // sends.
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
    // The count was set directly in the player's data, so the screen has to be told to redraw its
    // marks.
    Friends()->SetFBRewardClear();
    Screenshot("social_invite");
    for (int step = 0; step < NUiGameFriend::kInviteSteps; ++step) {
        // With a count of 3, steps 0, 1 and 2 are marked as claimed and those from 3 on are not.
        EXPECT_EQ(IsShown(InRow(step, kRewardClaimed)), step < 3) << "step " << step;
    }
    Tap(kSocialTab);
    Screenshot("social_facebook");
}

// A picture as a photo host sends it.
std::string PhotoBytes(engine::Color3 color) {
    // One fixed file name is enough, as each call writes the picture and reads it back before the
    // next call starts.
    const std::string path = (std::filesystem::temp_directory_path() / "social_test_photo.png").string();
    desktop::PaintFriendPhoto(color, 64).savePng(path);
    // Binary mode keeps the PNG bytes as they are; text mode may translate line endings on some
    // platforms.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(Social, AFacebookLogInListsTheFriendsWithPhotosDownloadedOnce) {
    desktop::JavaPart java;
    const std::string ivy = Web().Publish("/photos/ivy.png", PhotoBytes({40, 160, 80}));
    const std::string oak = Web().Publish("/photos/oak.png", PhotoBytes({160, 90, 40}));
    // Each entry holds a nickname, an account id and the address of a photo published above.
    java.facebookFriends = {{"Ivy", "fb-ivy", ivy}, {"Oak", "fb-oak", oak}};
    LogIn();
    OpenFriends();
    Tap(kInviteTab);
    EXPECT_EQ(TextOf(kFacebookCaption), GameText(kFacebookLogIn));
    EXPECT_EQ(TextOf(kSocialCount), "0");

    Tap(kFacebookButton);
    RunUntilIdle();
    // Named before the account was known, so the server registers them instead of dropping them.
    EXPECT_EQ(g_pNMyInfo->m_vecFBFriendInfo.size(), 2u);
    EXPECT_EQ(TextOf(kFacebookCaption), GameText(kInvite));
    EXPECT_EQ(TextOf(kSocialCount), "2");
    // A uid above 0 shows that the server has registered the friend.
    for (const stFriendInfo& player : g_pNMyInfo->m_vecFBFriendInfo) EXPECT_GT(player.nUID, 0) << player.strNick;

    Tap(kSocialTab);
    RunUntilIdle();
    Screenshot("social_facebook_friends");
    EXPECT_EQ(TextsInRows(kSocialNick), (std::vector<std::string>{"Ivy", "Oak"}));
    // Leaving the tab and coming back shows the list a second time, which must not fetch the
    // photos again.
    Tap(kInviteTab);
    Tap(kSocialTab);
    RunUntilIdle();
    const std::vector<std::string> downloads = Web().Downloads();
    EXPECT_EQ(std::ranges::count(downloads, "/photos/ivy.png"), 1);
    EXPECT_EQ(std::ranges::count(downloads, "/photos/oak.png"), 1);

    // Signing in again in the same session names the same friends again; each is still listed once.
    java.facebookFriends[0].nickname = "Ivy Rose";
    NNative::nativeFacebookCallback(static_cast<int>(eSOCIAL_EVENT::SignedIn), 0, "");
    RunUntilIdle();
    Tap(kInviteTab);
    Tap(kSocialTab);
    RunUntilIdle();
    EXPECT_EQ(TextsInRows(kSocialNick), (std::vector<std::string>{"Ivy Rose", "Oak"}));
    EXPECT_EQ(g_pNMyInfo->m_vecFBFriendInfo.size(), 2u);
}

TEST_F(Social, SettingsAreKeptAcrossARestart) {
    LogIn();
    // The test switches the music off, so it proves something only if the music starts on.
    ASSERT_TRUE(g_pNGameConfig->GetBGMOnOff());
    OpenSettings();
    Screenshot("social_settings");
    Tap(kMusicOffButton);
    EXPECT_TRUE(IsShown(kMusicOffLit));
    EXPECT_FALSE(IsShown(kMusicOnLit));

    // Dragged past the end the threshold stops at 99; "do not use" makes it 0.
    Drag(kHpBar, {200, 0});
    EXPECT_EQ(g_pNGameConfig->GetAutoPotionHp(), NUiGamePopUpOption::kFullPotionRate);
    EXPECT_EQ(TextOf(kHpRate), "99%");
    EXPECT_FALSE(IsShown(kHpNotUseCheck));
    Tap(kHpNotUse);
    EXPECT_EQ(g_pNGameConfig->GetAutoPotionHp(), 0);
    EXPECT_TRUE(IsShown(kHpNotUseCheck));
    // "Do not use" left the threshold at 0. Dragging to the left end and back to the right sets it
    // to 99 again, a value that the restart can be seen to keep.
    Drag(kHpBar, {-200, 0});
    Drag(kHpBar, {200, 0});
    Tap(kOptionClose);
    RunUntilIdle();

    LogInAgain();
    EXPECT_FALSE(g_pNGameConfig->GetBGMOnOff());
    EXPECT_EQ(g_pNGameConfig->GetAutoPotionHp(), NUiGamePopUpOption::kFullPotionRate);
    OpenSettings();
    EXPECT_TRUE(IsShown(kMusicOffLit));
    EXPECT_EQ(TextOf(kHpRate), "99%");
    EXPECT_EQ(TextOf(kHpTitle), GameText(1816, 99));
}

// The app opens these in the device's browser; the desktop's stand-in for it names the page.
TEST_F(Social, EachOutsidePageOfTheSettingsIsNamed) {
    desktop::JavaPart java;
    LogIn();
    OpenSettings();
    Tap(kOtherTab);
    const struct {
        int button;
        const char* page;
    } kPages[] = {{kQuestionsButton, "/helpdesk?form="},
                  {kCommunityButton, "/social"},
                  {kTermsButton, "/terms/en?"},
                  {kPrivacyButton, "/privacy/en?"}};
    for (const auto& [button, page] : kPages) {
        SCOPED_TRACE(page);
        Tap(button);
        RunFrames(1);
        EXPECT_THAT(java.GetNotice(), testing::StartsWith("Opens outside the game: http://"));
        EXPECT_THAT(java.GetNotice(), testing::HasSubstr(page));
        if (button == kTermsButton) Screenshot("social_settings_terms");
    }
}

TEST_F(Social, TheTrophyOffersTheGamesServicesAchievements) {
    desktop::JavaPart java;
    LogIn();
    // Set after the log in, so the trophy finds no token: its first tap signs in and only the
    // second opens the bubble.
    java.google.hasToken = false;
    TapOnHub(kTrophy);
    EXPECT_EQ(java.GetNotice(), "Signed in to the games service as desktop-player") << "the first tap signs in";
    EXPECT_FALSE(IsShown(kAchievementsBubble));
    TapOnHub(kTrophy);
    RunSeconds(0.5f);
    ASSERT_TRUE(IsShown(kAchievementsBubble));
    Screenshot("hub_achievements");
    Tap(kAchievementsBubble);
    EXPECT_THAT(java.CallsOf("GP_ShowAchievement"), testing::SizeIs(1));
    EXPECT_EQ(java.GetNotice(), "Opens the games service's page of achievements");
    EXPECT_FALSE(IsShown(kAchievementsBubble));
}

TEST_F(Social, AChosenLanguageRestartsTheGameInIt) {
    LogIn();
    OpenSettings();
    Tap(kInfoTab);
    Screenshot("social_settings_information");
    EXPECT_TRUE(IsShown(InRow(static_cast<int>(eLANGUAGE_TYPE::English), kLanguageOn)));
    EXPECT_FALSE(IsShown(InRow(kGerman, kLanguageOn)));
    Tap(InRow(kGerman, kLanguage));
    RunUntilIdle();
    Screenshot("social_settings_language");
    Confirm(PopUp::AskChangeLanguage);
    ASSERT_TRUE(RunUntilScene(eSCENE_TYPE::Lobby));
    RunUntilIdle();
    EXPECT_EQ(g_pNGameConfig->GetLanguage(), eLANGUAGE_TYPE::German);
    // The restart returns to the lobby, so the settings have to be opened afresh to see which
    // language is marked.
    OpenSettings();
    Tap(kInfoTab);
    EXPECT_TRUE(IsShown(InRow(kGerman, kLanguageOn)));
}

TEST_F(Social, ACouponIsRefusedUntilItsCodeIsRight) {
    LogIn();
    OpenSettings();
    Tap(kOtherTab);
    Screenshot("social_settings_others");
    Tap(kCouponButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::Coupon));

    // With nothing typed the pop-up answers by itself with the hint to type a code, and no request
    // goes out.
    Tap(kCouponDone);
    EXPECT_EQ(TextOf(kMessage), GameText(kTypeCode));
    EXPECT_TRUE(TakeRequests().empty());
    Tap(kConfirm);

    Tap(kCouponField);
    Type("WELCOME?");
    Tap(kCouponDone);
    RunUntilIdle();
    EXPECT_EQ(TextOf(kMessage), GameText(kCouponUnknown));
    Tap(kConfirm);
    EXPECT_TRUE(IsPopUpShown(PopUp::Coupon));

    // Typed in small letters, the code is still the code.
    Tap(kCouponField);
    Type("welcome");
    EXPECT_EQ(TextOf(kCouponCode), "welcome");
    Screenshot("social_coupon");
    Tap(kCouponDone);
    RunUntilIdle();
    EXPECT_EQ(LastRequest(Id::Coupon).Text("coupon"), "welcome");
    EXPECT_FALSE(IsPopUpShown(PopUp::Coupon));
    // rfind with position 0 matches only at the very start, so this compares just the first 10
    // characters of the message.
    EXPECT_EQ(TextOf(kMessage).rfind(GameText(kCouponMailed).substr(0, 10), 0), 0u);
    Tap(kConfirm);
    Back();
    RunUntilIdle();
    OpenFromHub(LobbyScreen::Mail);
    Screenshot("social_coupon_mail");
    // The gift comes from the game's team, not from a player called "Welcome".
    const auto& mails = g_pNMyInfo->m_vecPresentMail;
    EXPECT_TRUE(
        std::ranges::any_of(mails, [](const stMailInfo& mail) { return mail.strFromName == "The Emberfall team"; }));
}

// A code pasted whole, or mistyped long, goes on to a second line before its letters shrink.
TEST_F(Social, ALongCouponCodeStaysReadableInItsField) {
    LogIn();
    OpenSettings();
    Tap(kOtherTab);
    Tap(kCouponButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::Coupon));
    // Read while the field is still empty, as the size to measure any shrinking against.
    const int designSize = WidgetOf<NUiText>(kCouponCode)->GetFontSize();

    const std::string code = "SPRING-FESTIVAL-2026-GEMS-FOR-EVERY-HERO-OF-EMBERFALL";
    Tap(kCouponField);
    TypeUnconfirmed(code);
    Screenshot("social_coupon_long");
    const auto* shown = WidgetOf<NUiText>(kCouponCode);
    EXPECT_EQ(shown->GetText(), code);
    // At least three quarters of the design size, in whole numbers: for a design size of 20, 15
    // passes (60 >= 60) and 14 fails (56 < 60).
    EXPECT_GE(shown->GetFontSize() * 4, designSize * 3) << "the code shrank to " << shown->GetFontSize();
    EXPECT_LE(shown->GetTextBoundingBoxWorld().maxX(), WidgetOf(kCouponField)->getWorldBoundingBox().maxX());
}

TEST_F(Social, TheCreditsGiftIsClaimedOnce) {
    LogIn();
    ASSERT_TRUE(g_pNMyInfo->m_bCreditReward);
    const int cash = g_pNMyInfo->m_nCash;
    OpenSettings();
    Tap(kOtherTab);
    Tap(kCreditsButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::Credit));
    Screenshot("social_credits");
    // The gift waits at the end of the roll.
    for (int page = 0; page < 6 && !IsShown(kGiftButton); ++page) Drag(kCreditRoll, {0, 300});
    Screenshot("social_credits_gift");
    EXPECT_TRUE(IsShown(kGiftPanel));
    // The two-line thanks keep below their role, and the gift keeps below the last thanks.
    const auto box = [this](int tag) { return WidgetOf(tag)->getBoundingBox(); };
    // The y axis points up, so "below" means a smaller y: the bottom of the role must be no lower
    // than the top of the names.
    EXPECT_GE(box(kSpecialThanksRole).minY(), box(kSpecialThanksNames).maxY());
    EXPECT_LE(box(kGiftPanel).maxY(), box(kLastCredit).minY());
    Tap(kGiftButton);
    RunUntilIdle();
    EXPECT_GT(g_pNMyInfo->m_nCash, cash);
    // The flag was true at the start. Once it is cleared the panel goes too, so the gift can't be
    // taken a second time.
    EXPECT_FALSE(g_pNMyInfo->m_bCreditReward);
    EXPECT_FALSE(IsShown(kGiftPanel));
}

}  // namespace

/*
 * Plays the account side of the web protocol against a server in the same process: the gateway,
 * creating accounts and logging in, nicknames, Facebook links, the user info and the tutorial
 * list. Tests either send a real request and let the exchange settle, or hand the client one
 * chosen reply. They then compare the requests sent, the popups opened and the player state. The
 * saved account name and password matter throughout, since creating an account leads to a log in
 * of its own.
 */
#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "platform/social/NFacebook.h"
#include "platform/social/NGooglePlus.h"
#include "tests/support/WebTest.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Account : public test::WebTest {
protected:
    // Those before the chain's first.
    std::vector<Id> TakeLoginRequests() {
        // If the chain never started, the search ends at the end of the list and nothing is cut,
        // so a log in that stops early comes back whole.
        std::vector<Id> ids = TakeRequests();
        ids.erase(std::ranges::find(ids, Id::GetHeroList), ids.end());
        return ids;
    }

    // What the open popups hold for their confirm actions.
    static std::vector<std::pair<std::string, std::string>> TakeCustomData() {
        std::vector<std::pair<std::string, std::string>> data;
        for (const auto& child : g_pNPopUpMgr->getChildren()) {
            // A child that is not such a popup makes this cast throw, which fails the test instead
            // of skipping the child.
            const auto& popup = dynamic_cast<const NUiGamePopUpBase&>(*child);
            data.emplace_back(popup.GetCustomData(), popup.GetCustomData2());
        }
        // Comes last, because the data can be read only while the popups are still there.
        TakePopUps();
        return data;
    }

    NMyInfo& me = *g_pNMyInfo;
};

TEST_F(Account, TheGatewayNamesTheHostOrTurnsThePlayerAway) {
    // The gateway is asked from the loading scene, before any log in.
    g_pNStage->SetSceneType(eSCENE_TYPE::Loading);
    g_Http->SendLoginInfoReq();
    Settle();
    const JsonView request = LastRequest(Id::LoginInfo);
    EXPECT_EQ(request.Text("os") + request.Text("client") + request.Text("Lang") + request.Text("MID"), "21.01910");

    // The player is turned away, so nothing else in the reply may count: neither the other host
    // nor the test flag, although both are given.
    Receive(Id::LoginInfo, {{"bConnect", 0}, {"ip", "elsewhere"}, {"bTest", 1}});
    EXPECT_THAT(TakePopUps(), ElementsAre(ePOPUP_TYPE::Check));
    EXPECT_EQ(g_Http->GetWebHost(), Web().Host());
    EXPECT_FALSE(g_Http->IsOnTestServer());

    // This reply lets the player in without moving the host, and now the same test flag is taken.
    Receive(Id::LoginInfo, {{"bConnect", 1}, {"ip", ""}, {"bTest", 1}, {"URL", "http://store"}});
    EXPECT_EQ(g_Http->GetWebHost(), Web().Host());
    EXPECT_TRUE(g_Http->IsOnTestServer());
    EXPECT_EQ(g_Http->GetUpdateUrl(), "http://store");

    // The reply says nothing about a test server, and that must clear the flag the last one set.
    Receive(Id::LoginInfo, {{"bConnect", 1}, {"ip", "game.example"}});
    EXPECT_EQ(g_Http->GetWebHost(), "game.example");
    EXPECT_FALSE(g_Http->IsOnTestServer());
}

TEST_F(Account, ANewGuestLogsInAndEntersOnceANickNameIsChosen) {
    g_pNGameConfig->SetLanguage(eLANGUAGE_TYPE::Korean, true);
    g_Http->SendGuestCreateReq();
    Settle();
    // The full list is compared here, not the shortened one: without a nickname the log in has to
    // stop at the user info, before any list is asked for.
    EXPECT_THAT(TakeRequests(), ElementsAre(Id::GuestCreate, Id::GuestLogin, Id::Attendance, Id::GetUserInfo));
    EXPECT_EQ(g_pNGameConfig->GetAccountID(), "player1001");
    EXPECT_EQ(g_pNGameConfig->GetPassword(), WithAccount([](server::Account& account) { return account.password; }));
    // The number behind the account name is what is passed to Java, without the word player.
    EXPECT_THAT(m_Java.TextsOf("IgaSetUserID"), ElementsAre("1001"));
    EXPECT_TRUE(me.m_bFirstLogin);
    EXPECT_EQ(me.m_nMoney, 0);

    g_Http->SendSetNickNameReq("Bo");
    Settle();
    // Choosing the name asks for the user info a second time, and this time the log in goes on to
    // Connect and the lists.
    EXPECT_THAT(TakeLoginRequests(), ElementsAre(Id::SetNickName, Id::GetUserInfo, Id::SetLang, Id::Connect));
    EXPECT_EQ(me.m_strNickName, "Bo");
    // The money was 0 after the first user info and arrives only with this second one.
    EXPECT_EQ(me.m_nMoney, 5'000);
}

TEST_F(Account, EachWayOfCreatingAnAccountLeadsToItsOwnLogIn) {
    // Accounts made from this preset already have a nickname, so each log in runs through without
    // stopping for one.
    m_Servers.WithRealm([](server::Realm& realm) { realm.preset = Preset::Veteran; });
    g_pNGooglePlus->SetAccount("google-id");

    g_Http->SendGoogleCreateReq("google-id");
    Settle();
    EXPECT_EQ(LastRequest(Id::GoogleLogin).Text("Google"), "google-id");
    EXPECT_THAT(TakeLoginRequests(), ElementsAre(Id::GoogleCreate, Id::GoogleLogin, Id::GetUserInfo, Id::Connect));
    // Copied now, because the account created next stores a password of its own in the same place.
    const std::string firstPassword = g_pNGameConfig->GetPassword();

    g_Http->SendCreateAccountReq();
    Settle();
    EXPECT_THAT(TakeLoginRequests(), ElementsAre(Id::CreateAccount, Id::Login, Id::GetUserInfo, Id::Connect));
    EXPECT_EQ(me.m_strNickName, "Veteran2");

    // Goes back to the first account while the second is logged in; the nickname tells which one
    // answered.
    g_Http->SendGoogleLoginReq("google-id", firstPassword);
    Settle();
    EXPECT_EQ(me.m_strNickName, "Veteran");
}

TEST_F(Account, ALogInElsewhereEndsThisOne) {
    LogIn();
    // Changing the value on the server alone is what a log in from another device looks like to
    // this client, which notices it with its next request.
    WithAccount([](server::Account& account) { account.otp = "of another device"; });
    g_Http->SendGetTutorialReq();
    Settle();
    EXPECT_THAT(TakePopUps(), ElementsAre(ePOPUP_TYPE::LoggedInElsewhere));
}

TEST_F(Account, TheUserInfoFillsThePlayerState) {
    LogIn();
    // Pairs each key of the reply with the field it must reach. The values run from 11 to 28
    // without repeating, so two fields that were mixed up would show.
    const std::pair<const char*, const int*> values[] = {
        {"UserLevel", &me.m_nUserLevel},
        {"Exp", &me.m_nUserExp},
        {"Cash", &me.m_nCash},
        {"Gold", &me.m_nMoney},
        {"Heart", &me.m_nPopular},
        {"Honor", &me.m_nHonor},
        {"Brave", &me.m_nPvPPoint},
        {"Stamina", &me.m_nStamina},
        {"MaxStamina", &me.m_nMaxStamina},
        {"Stone", &me.m_nGolemStone},
        {"TodayStone", &me.m_nGolemDayStone},
        {"nKill", &me.m_nKillCount},
        {"nMaxItemCount", &me.m_nItemMaxSlot},
        {"VipItemCount", &me.m_nVipItemSlot},
        {"Nation", &me.m_nNation},
        {"SoulStone", &me.m_nSoulStoneCount},
        {"nVIPDay", &me.m_nVipDay},
        {"Cube", &me.m_nCube},
    };
    JsonBuilder reply{{"Nick", "Bo"}, {"CID", -3},     {"M", 2},       {"S", 5},
                      {"bPopUP2", 1}, {"VIPLevel", 1}, {"VIPExp", 130}};
    // Both loops start from 10 and count up before use, so the second expects exactly what this
    // one sets.
    for (int value = 10; const auto& [key, field] : values) reply.Set(key, ++value);

    Web().ReplaceReply(Id::GetUserInfo, reply);
    g_Http->SendGetUserInfoReq();
    // Delivers the waiting reply and no more, so the fields are checked before the list requests
    // that follow a user info can change them.
    DeliverReplies();

    for (int value = 10; const auto& [key, field] : values) EXPECT_EQ(*field, ++value) << key;
    // The reply says -3, which is no avatar, and the player gets the first one.
    EXPECT_EQ(me.m_nAvatarID, 1);
    // Minutes and seconds are joined into seconds: 2 * 60 + 5 = 125.
    EXPECT_EQ(me.m_fStaminaTime, 125);
    // The reply holds 130 at level 1, and 30 of that remain as progress within the level.
    EXPECT_EQ(me.m_nVipExp, 30);
    EXPECT_FALSE(me.m_bDayPackagePopUp);
    EXPECT_TRUE(me.m_bDayPackagePopUp2);
    // These two count as 1 when they are absent.
    EXPECT_FALSE(me.m_bCreditReward);
    // The same 1 reads as false in the flag above and as true here.
    EXPECT_TRUE(me.m_bFaceBook);
}

TEST_F(Account, ARefusalOpensItsPopUpAndSendsNothingFurther) {
    using enum ePOPUP_TYPE;
    // Results of the same value differ by request: -1 opens a message for one log in and nothing
    // for a nickname, so each pair has its own row.
    const std::tuple<Id, int, ePOPUP_TYPE> cases[] = {
        {Id::Login, -1, Message},           {Id::Login, -9, None},
        {Id::GoogleCreate, -1, Message},    {Id::GoogleLogin, -2, Message},
        {Id::GameCenterLogin, -1, Message}, {Id::GuestLogin, -9, AccountBlocked},
        {Id::GuestLogin, -3, None},         {Id::SetNickName, -1, None},
        {Id::SetAvatarID, 0, Message},      {Id::GameCenterLink, -3, Message},
        {Id::FBLink, -1, AskLinkFacebook},  {Id::SetFBLink, -1, None},
        {Id::FBLoad, -1, Message},          {Id::DelFBLink, -1, None},
    };
    for (const auto& [id, result, popup] : cases) {
        SCOPED_TRACE(testing::PrintToString(id));
        // The reply carries an id of 9 along with the refusal, so a handler that ignored the
        // result would leave a 9 in the player state checked at the end.
        Receive(id, {{"Result", result}, {"UID", 9}, {"nID", 9}});
        EXPECT_EQ(TakePopUps(), popup == None ? std::vector<ePOPUP_TYPE>() : std::vector{popup});
        // Receiving counts as one request of that id, so a second entry would be a follow-up that
        // the refusal must prevent.
        EXPECT_THAT(TakeRequests(), ElementsAre(id));
    }
    EXPECT_EQ(me.m_nUID, 0);
    EXPECT_EQ(me.m_nAvatarID, 0);
}

TEST_F(Account, AFacebookLinkMovesBetweenAccountsAndLoadsTheOneThatHoldsIt) {
    LogIn();
    g_Http->SendFBLinkReq("fb");
    Settle();
    EXPECT_TRUE(me.m_bFaceBook);
    const std::string firstPassword = g_pNGameConfig->GetPassword();

    // Logs in with a second account, which does not hold the link yet.
    LogIn();
    g_Http->SendFBLoadReq("fb");
    g_Http->SendFBLinkReq("fb");
    Settle();
    EXPECT_FALSE(me.m_bFaceBook);
    // The load popup keeps the name and password of the first account, ready for logging in with
    // it. The link popup keeps the number of the account that holds the link now.
    EXPECT_THAT(TakeCustomData(), ElementsAre(testing::Pair("player1001", firstPassword), testing::Pair("1001", "")));

    // 1001 is the first account, from which the link is taken away.
    g_Http->SendSetFBLinkReq(1001, "fb");
    Settle();
    EXPECT_TRUE(me.m_bFaceBook);
    g_Http->SendDelFBLinkReq();
    Settle();
    EXPECT_FALSE(me.m_bFaceBook);
}

TEST_F(Account, AFacebookTokenIsFollowedUpAtLogInWithInputBlockedUntilItAnswers) {
    // Set before the account is created, as the token is looked at during the log in.
    m_Java.facebook.hasToken = true;
    m_Servers.WithRealm([](server::Realm& realm) { realm.preset = Preset::Veteran; });
    g_Http->SendGuestCreateReq();
    Settle();
    EXPECT_EQ(LastRequest(Id::SetFacebook).Text("FaceBook"), m_Java.facebook.account);
    // All web replies are in by now, so what still blocks input is the wait for Facebook.
    EXPECT_FALSE(IsInputEnabled());
    g_pNFacebook->Update(0);
}

TEST_F(Account, TheTutorialListIsReplacedOnlyByAList) {
    LogIn(Preset::New);
    g_Http->SendSetTutorialReq(4);
    // Marking a tutorial step runs beside the game and must not block input.
    EXPECT_TRUE(IsInputEnabled());
    Settle();
    // Known to the client alone, so it shows whether a later reply replaces the list or leaves it.
    me.AddEventID(99);

    // Without a list in the reply both entries must stay; the server's own list then drops 99, and
    // an empty list clears everything.
    Receive(Id::GetTutorial, {});
    EXPECT_THAT(me.m_vecEventID, ElementsAre(4, 99));
    g_Http->SendGetTutorialReq();
    Settle();
    EXPECT_THAT(me.m_vecEventID, ElementsAre(4));
    Receive(Id::GetTutorial, JsonBuilder().SetEmptyList("LIST"));
    EXPECT_THAT(me.m_vecEventID, IsEmpty());
}

}  // namespace

// The hub and the small popups around it, played by touch.
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/NHelper.h"
#include "platform/NWebView.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/Paths.h"
#include "tests/support/Scenario.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/option/NUiGamePopUpFlag.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

using screens::Switchboard;
using testing::Contains;
using testing::Not;

// Tags of the widgets in the hub's layout. They mean nothing on another screen or popup, so the
// tests pass them through On, which ties them to the hub.
enum Tag {
    kMiddleBackground = 3,
    kTownView = 10,
    kHellGate = 51,
    kHellGateLock = 53,
    kCaveLock = 67,
    kWorldMap = 93,
    kGuildBattle = 107,
    kSingleMode = 135,
    kSingleModeNotice = 140,
    kHeroButton = 186,
    kEventButton = 208,
    kEventText = 214,
    kNickName = 231,
    kFlag = 232,
    kBackBar = 243,
    kVipLevelText = 242,
    kBackTitle = 246,
    kStaminaText = 252,
    kCashText = 257,
    kMoneyIcon = 261,
    kMoneyText = 262,
    kGoldPackage = 269,
    kGoldPackageTime = 273,
    kExpPackage = 274,
    kChatMessage = 296,
    kVipButton = 305,
    kVipText = 309,
    kEventLoginButton = 310,
    kEventLoginDot = 312,
    kTreasureButton = 314,
};

// Kept apart from the hub's tags, because this one is looked up bare, on the message popup.
enum MessageTag { kMessageText = 11 };

// The fixture does not log in by itself: each test does, so that it can first choose the account,
// the screen size or the server's state.
class Hub : public test::Scenario {
protected:
    // Asks for the hub at each call instead of keeping it, since Rebuild clears the lobby and
    // builds it anew. The pointer is not checked, so a lobby must exist by then.
    static NUiGameLobby& TheHub() { return *screens::LobbyHub(); }
    static test::Target On(int tag) { return {&TheHub(), tag}; }
    engine::Vec2 PlaceOf(int tag) { return WidgetOf(On(tag))->getPosition(); }

    // As on the return from a battle.
    void Rebuild() {
        // A test changes the account first and then calls this, so that the new hub is built from
        // the changed state.
        Switchboard().Clear();
        Switchboard().Init();
        RunFrames(2);
    }

    // Reads the text before Back closes the message, and leaves the hub free for the next tap, so
    // calls can follow one another.
    std::string MessageAfterTapping(int building) {
        TapOnHub(building);
        std::string message = TextOf(kMessageText);
        Back();
        return message;
    }
};

TEST_F(Hub, BuildingsAtBothEndsAndMenusAskForTheirScreens) {
    LogIn();
    // The first numbers are hub tags like those of Tag: 51 is kHellGate and 186 is kHeroButton.
    const std::pair<int, Id> cases[] = {
        {163, Id::GetWeekBattleInfo}, {149, Id::GetRaidLobbyServerInfo}, {51, Id::HellInfo},    {65, Id::GetCaveList},
        {186, Id::GetHeroList},       {198, Id::GetMissionInfo},         {254, Id::GetShopList}};
    for (const auto& [button, request] : cases) {
        TapOnHub(button);
        EXPECT_THAT(TakeRequests(), Contains(request)) << button;
        // Drops what the tap opened and asks for the hub again, so that the next button is not
        // covered.
        TakePopUps();
        Switchboard().SetLobbyUiVisible(LobbyScreen::Hub);
        RunUntilIdle();
    }
}

TEST_F(Hub, NamePlatesEndOnWholePixels) {
    // The plates' tags run from 19 in steps of 14, so the last of the eleven is 19 + 10 * 14 =
    // 159.
    enum { kFirstPlate = 19, kPlateStep = 14, kBuildingCount = 11 };
    LogIn();
    for (int building = 0; building < kBuildingCount; ++building) {
        const engine::Rect plate = WidgetOf(On(kFirstPlate + building * kPlateStep))->getBoundingBox();
        // Both edges are checked because a plate set by its centre can miss at the two ends:
        // centre 100 and width 51 give 74.5 and 125.5.
        EXPECT_EQ(plate.minX(), std::round(plate.minX())) << building;
        EXPECT_EQ(plate.maxX(), std::round(plate.maxX())) << building;
    }
}

TEST_F(Hub, LockedBuildingsSayWhyAndOpenWithTheLevel) {
    LogIn();
    // Everything that opens a building is taken away: the level, the single mode and the guild.
    // The hub is rebuilt only afterwards.
    g_pNMyInfo->m_nUserLevel = 1;
    g_pNMyInfo->m_nUserExp = 0;
    g_pNMyInfo->m_bSingleModeOpen = false;
    g_pNGuildInfo->ClearMyGuildMemberInfo();
    Rebuild();
    Screenshot("hub_locked");

    EXPECT_EQ(TextOf(On(kSingleModeNotice)), "Coming soon");
    EXPECT_EQ(MessageAfterTapping(kHellGate), "Hell Gate opens at level 2.");
    EXPECT_EQ(MessageAfterTapping(kSingleMode), GameText(768));
    EXPECT_EQ(MessageAfterTapping(kGuildBattle), "Join a guild first.");

    // Here the locks are refreshed in place, without a rebuild. Level 2 is enough for the Hell
    // Gate, while the cave stays locked, so each lock follows its own level.
    g_pNMyInfo->m_nUserLevel = 2;
    TheHub().UpdateLockImg();
    EXPECT_FALSE(WidgetOf(On(kHellGateLock))->isVisible());
    EXPECT_TRUE(WidgetOf(On(kCaveLock))->isVisible());
}

TEST_F(Hub, TheTownStartsOnTheWorldMapAndItsBackgroundLagsBehind) {
    LogIn(Preset::Veteran, test::kWideScreen);
    // 700 is the middle of a screen 1400 wide, the same width that the building is measured
    // against below.
    EXPECT_NEAR(WidgetOf(On(kWorldMap))->getWorldBoundingBox().midX(), 700, 1);

    for (int drag = 0; drag < 2; ++drag) Drag(On(kTownView), {300, 0});
    EXPECT_NEAR(PlaceOf(kMiddleBackground).x, 0, 0.5);
    Screenshot("hub_wide");

    // On a screen this wide the single-mode building stands inside it from the town's western end, and stays put.
    const float inside = TheHub().GetSingleModeBtn()->getWorldBoundingBox().maxX();
    // Guards the premise: only a building that is already inside shows that the lookup moves
    // nothing without need.
    ASSERT_LT(inside, 1400);
    TheHub().CheckSingleModeBtnPos();
    EXPECT_NEAR(TheHub().GetSingleModeBtn()->getWorldBoundingBox().maxX(), inside, 0.5);
}

// On the phone it stands beyond the right edge at the western end, and the lesson's lookup brings it just inside.
TEST_F(Hub, TheSingleModeLessonBringsItsBuildingJustInsideTheScreen) {
    LogIn(Preset::Veteran);
    for (int drag = 0; drag < 3; ++drag) Drag(On(kTownView), {300, 0});
    // The opposite premise to the wide screen's: the building must start outside, or the lookup
    // would have nothing to do.
    ASSERT_GT(TheHub().GetSingleModeBtn()->getWorldBoundingBox().maxX(), kDesignSize.width);
    TheHub().CheckSingleModeBtnPos();
    EXPECT_NEAR(TheHub().GetSingleModeBtn()->getWorldBoundingBox().maxX(), kDesignSize.width, 1);
}

TEST_F(Hub, OverAScreenOnlyTheTopBarStaysAndItLeadsBack) {
    LogIn();
    OpenFromHub(LobbyScreen::WorldMap);
    EXPECT_EQ(TextOf(On(kBackTitle)), "World Map");
    for (const int tag : {kNickName, kHeroButton, kVipButton}) EXPECT_FALSE(IsShown(On(tag))) << tag;
    Screenshot("hub_back_bar");

    // The map opens with a city's panel, which the first tap closes.
    Tap(On(kBackBar));
    RunSeconds(1);
    Tap(On(kBackBar));
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
    for (const int tag : {kNickName, kHeroButton, kVipButton}) EXPECT_TRUE(IsShown(On(tag))) << tag;
}

TEST_F(Hub, TheTickerShowsTheLatestLineForSixSeconds) {
    LogIn();
    // Sends one line to the ticker; only the message differs between calls, and an empty one takes
    // the line away.
    const auto say = [](const std::string& message) {
        TheHub().SetLobbyChatMsg("[All]", "Ann", message, eLANGUAGE_TYPE::English, ChatType::Normal);
    };
    say("one");
    // The second line comes at 6.15 s, just as the first one's time is over. At 5.5 s of its own
    // it must still stand, and at 6.5 s it must be gone, so the first line's end may not cut it
    // short.
    RunSeconds(6.15f);
    say("two");
    RunSeconds(5.5f);
    EXPECT_EQ(TextOf(On(kChatMessage)), "two");
    // Full opacity shows that no fading begun for the first line is carried over to the second.
    EXPECT_EQ(WidgetOf(On(kChatMessage))->getOpacity(), engine::kOpaque);
    RunSeconds(1);
    EXPECT_FALSE(IsShown(On(kChatMessage)));

    say("three");
    say("");
    EXPECT_FALSE(IsShown(On(kChatMessage)));
}

TEST_F(Hub, IndicatorsFollowTheAccount) {
    LogIn();
    // The change is animated: after 0.2 s the icon is still enlarged, and by 0.7 s the text has
    // reached the new amount.
    TheHub().SetMoney(1000, 2000);
    RunSeconds(0.2f);
    EXPECT_GT(WidgetOf(On(kMoneyIcon))->getScaleX(), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf(On(kMoneyText)), "2,000");

    g_pNMyInfo->ClearPackageInfo();
    g_pNMyInfo->AddPackageInfo({1, PackageBonus::Exp, 20, 5000});
    TheHub().SetPackageBonus();
    // Alone, the experience bonus takes the gold bonus's place; with both running it moves to a
    // smaller y. SetPackageBonus must be called after each change of the list for the hub to
    // follow.
    EXPECT_EQ(PlaceOf(kExpPackage), PlaceOf(kGoldPackage));
    g_pNMyInfo->AddPackageInfo({2, PackageBonus::Gold, 10, 9000});
    TheHub().SetPackageBonus();
    EXPECT_LT(PlaceOf(kExpPackage).y, PlaceOf(kGoldPackage).y);
    // A bonus that the server sends as run out goes in the next frame, and shows no time below 0 until then.
    for (const float seconds : {-1.0f, 0.0f, -2147483648.0f}) {
        g_pNMyInfo->ClearPackageInfo();
        g_pNMyInfo->AddPackageInfo({3, PackageBonus::Gold, 10, seconds});
        TheHub().SetPackageBonus();
        // No frame is run between SetPackageBonus and these checks, so both the sign and its time
        // must be hidden by the call itself. The times tried lie just below 0, at 0 and at the
        // least value of an int.
        EXPECT_FALSE(IsShown(On(kGoldPackage))) << seconds;
        EXPECT_FALSE(IsShown(On(kGoldPackageTime))) << seconds;
    }

    g_pNMyInfo->m_nVipDay = 12;
    TheHub().SetVipInfo();
    Tap(On(kVipButton));
    // Both balloons are opened before the wait, so they are seen together, and later both go
    // without another tap.
    Tap(On(kEventButton));
    RunSeconds(0.3f);
    EXPECT_EQ(TextOf(On(kVipText)), "VIP pass: 12 days left");
    EXPECT_TRUE(IsShown(On(kEventText)));
    Screenshot("hub_balloons");
    RunSeconds(3.5f);
    EXPECT_FALSE(IsShown(On(kVipText)));
    EXPECT_FALSE(IsShown(On(kEventText)));

    for (const bool hunt : {false, true}) {
        g_pNMyInfo->m_bTreasureHunt = hunt;
        TheHub().SetEventInfo();
        // Without a hunt the two buttons share one place; with it they stand apart.
        EXPECT_EQ(PlaceOf(kEventLoginButton) != PlaceOf(kTreasureButton), hunt);
    }
}

// The amounts at their limits, as a server may send them: below 0 they are none, on the top bar and in the state.
TEST_F(Hub, AnAmountBelowNoneIsHeldAndShownAsNone) {
    LogIn();
    // The least int is tried besides -1 because it has no positive counterpart, so arithmetic that
    // flips its sign would overflow.
    for (const int amount : {-1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(amount);
        g_pNMyInfo->SetMoney(amount, false);
        g_pNMyInfo->SetCash(amount);
        g_pNMyInfo->SetMaxStamina(amount);
        g_pNMyInfo->SetStamina(amount);
        g_pNMyInfo->SetVipLevel(amount);
        g_pNMyInfo->SetItemMaxSlot(amount, amount);
        g_pNMyInfo->SetGolemStone(amount);
        RunSeconds(0.5f);
        EXPECT_EQ(TextOf(On(kMoneyText)), "0");
        EXPECT_EQ(TextOf(On(kCashText)), "0");
        EXPECT_EQ(TextOf(On(kStaminaText)), "0/0");
        EXPECT_EQ(TextOf(On(kVipLevelText)), "VIP 0");
        // The state is checked besides the text, as a label that shows 0 could still hide a
        // negative amount behind it.
        EXPECT_EQ(g_pNMyInfo->m_nMoney, 0);
        EXPECT_EQ(g_pNMyInfo->m_nCash, 0);
        EXPECT_EQ(g_pNMyInfo->m_nItemMaxSlot + g_pNMyInfo->m_nVipItemSlot, 0);
        EXPECT_EQ(g_pNMyInfo->m_nGolemStone, 0) << "colosseum stones";
    }
    // The other limit: the largest int must be shown whole within the same half second.
    g_pNMyInfo->SetMoney(std::numeric_limits<int>::max(), false);
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf(On(kMoneyText)), "2,147,483,647");
}

// A patched layout may keep the first sparkle's pane hidden; the offer's sparkle shows only without VIP days.
TEST_F(Hub, TheVipSparklesShowWhereTheLayoutAndTheVipDaysSay) {
    enum { kVipSparkle = 300, kVipOfferSparkle = 303 };
    LogIn();
    std::ifstream packed(test::ResourceDir() / "gui_lobby.ngui", std::ios::binary);
    std::string layout{std::istreambuf_iterator<char>(packed), {}};
    // A plain pane's record: its kind, its tag and then its visible flag.
    const std::string::size_type sparkle = layout.find(std::string("\0\x2c\x01\0\0", 5));
    // The five bytes sought are kind 0 and the tag in four bytes, lowest first: 0x2c + 0x01 * 256
    // = 44 + 256 = 300, which is kVipSparkle. The flag is therefore the byte at offset 5. The
    // length is given because the zero bytes would otherwise end the string.
    ASSERT_NE(sparkle, std::string::npos);
    layout[sparkle + 5] = 0;
    std::filesystem::create_directories(NHelper::GetResFilePath());
    // The stream is a temporary, so the file is complete and closed at the end of this statement,
    // before Rebuild reads the layout. The cached paths are dropped next, or the lookup could
    // still lead to the packed file.
    std::ofstream(std::filesystem::path(NHelper::GetResFilePath()) / "gui_lobby.ngui", std::ios::binary) << layout;
    engine::FileUtils::instance().purgeCachedPaths();

    for (const int days : {0, 12}) {
        SCOPED_TRACE(days);
        g_pNMyInfo->m_nVipDay = days;
        Rebuild();
        EXPECT_FALSE(IsShown(On(kVipSparkle)));
        // The sparkle is still built inside its pane; only the pane's own flag hides it.
        EXPECT_FALSE(WidgetOf(On(kVipSparkle))->getChildren().empty());
        EXPECT_EQ(IsShown(On(kVipOfferSparkle)), days == 0);
    }
}

TEST_F(Hub, TheTrophySignsInFirstAndThenUnfoldsTheServicesAchievements) {
    enum { kTrophy = 288, kAchievements = 289 };
    LogIn();
    // Calls made during the log-in are forgotten, so the counts below belong to the taps alone.
    m_Java.ForgetCalls();
    m_Java.google.hasToken = false;
    Tap(On(kTrophy));
    EXPECT_EQ(m_Java.CallsOf("GP_Login").size(), 1u);
    EXPECT_FALSE(IsShown(On(kAchievements)));

    m_Java.google.hasToken = true;
    Tap(On(kTrophy));
    // Gives the menu time to unfold before its button is tapped.
    RunSeconds(0.3f);
    Tap(On(kAchievements));
    EXPECT_EQ(m_Java.CallsOf("GP_ShowAchievement").size(), 1u);
    // Choosing an entry folds the menu too, so the next tap on the trophy unfolds it again.
    EXPECT_FALSE(IsShown(On(kAchievements)));

    // Once unfolded, the trophy folds it again.
    Tap(On(kTrophy));
    RunSeconds(0.3f);
    Tap(On(kTrophy));
    RunSeconds(0.3f);
    EXPECT_FALSE(IsShown(On(kAchievements)));
}

TEST_F(Hub, TheLogInEventPaysEachDayOnce) {
    // The days' tags lie 18 apart: the claims of the second and third day are 45 and 63, and 45 +
    // 5 * 18 = 135 is the seventh day's.
    enum { kFirstCaption = 29, kSecondClaim = 45, kSecondCaption = 47, kThirdClaim = 63, kLastClaim = 135 };
    LogIn();
    EXPECT_TRUE(IsShown(On(kEventLoginDot)));
    Tap(On(kEventLoginButton));
    Screenshot("event_login");
    EXPECT_EQ(TextOf(kFirstCaption), "Claimed");
    // The last day is not due, so the tap may go nowhere; what counts is that no claim is sent.
    TryTap(kLastClaim);
    EXPECT_THAT(TakeRequests(), Not(Contains(Id::RecvEventLoginReward)));

    for (const int claim : {kSecondClaim, kThirdClaim}) {
        Tap(claim);
        // A message left open would cover the next claim. Back is pressed only when there is one,
        // as it might otherwise leave the event itself.
        if (IsPopUpShown(ePOPUP_TYPE::Message)) Back();
    }
    EXPECT_EQ(TextOf(kSecondCaption), "Claimed");
    // The dot goes once the third day is claimed, though later days remain.
    EXPECT_FALSE(IsShown(On(kEventLoginDot)));
}

TEST_F(Hub, OnlyAChangedFlagIsSent) {
    enum { kDoneButton = 40 };
    LogIn();
    for (const int change : {0, 3}) {
        const int nation = g_pNMyInfo->m_nNation + change;
        // Sets the choice directly on the popup, so only the done button is played by touch.
        g_pNPopUpMgr->AddPopUp<NUiGamePopUpFlag>()->m_nSelectFlagID = nation;
        RunUntilIdle();
        Tap(kDoneButton);
        RunFrames(2);
        // Counted rather than merely found, so a change that is sent twice fails as well.
        EXPECT_EQ(std::ranges::count(TakeRequests(), Id::SetNation), change ? 1 : 0);
        EXPECT_EQ(WidgetOf(On(kFlag))->GetSprIdx(), nation);
    }
}

TEST_F(Hub, AClosedServerShowsItsNoticeWhichTheBackKeyLeavesOpen) {
    // The notice is set before the launch, and Launch stands in for LogIn because the start ends
    // at this popup instead of the hub.
    m_Servers.WithRealm([](server::Realm& realm) { realm.closedNoticeUrl = "http://127.0.0.1/closed"; });
    Launch();
    RunUntil([] { return IsPopUpShown(ePOPUP_TYPE::Check); });
    RunUntilIdle();
    Back();
    EXPECT_TRUE(IsPopUpShown(ePOPUP_TYPE::Check));
    // The web view has its own rule for the back key, so it is checked besides the popup.
    EXPECT_FALSE(g_pNWebView->GetBackKeyCloses());
    Screenshot("server_check");
}

}  // namespace

// The lobby's state and its switchboard, apart from what any one screen shows.
#include <fstream>

#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "core/NLobby.h"
#include "core/ToInt.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/Scenario.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

using screens::Switchboard;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The constructor logs in, so each test starts on the hub with the lobby already built.
class Lobby : public test::Scenario {
protected:
    Lobby() { LogIn(); }

    // Lets the replies arrive without building the screen that waits for them.
    LobbyScreen TakeAwaitedScreen() {
        // The awaited screen is read and then cleared before the replies are run. In the other
        // order the replies would build the screen, and there would be nothing left to return.
        // None means that no screen was waiting.
        const LobbyScreen awaited = Switchboard().GetPendingUiType();
        Switchboard().SetPendingUiType(LobbyScreen::None);
        RunUntilIdle();
        return awaited;
    }

    // Returns the screen that the link asked for without opening it, or None for a link that leads
    // nowhere, so many links can be followed in a row.
    LobbyScreen Follow(const std::string& link) {
        g_pNLobby->SetDeepLink(link);
        g_pNLobby->ShowDeepLinkUi();
        return TakeAwaitedScreen();
    }

    // As a damaged patch would.
    static void EmptyLayout(const std::string& file) {
        // Opening the stream for writing is enough to leave an empty file. The cached paths are
        // dropped so that the next lookup can find it in place of the packed layout.
        std::filesystem::create_directories(NHelper::GetResFilePath());
        std::ofstream(std::filesystem::path(NHelper::GetResFilePath()) / file);
        engine::FileUtils::instance().purgeCachedPaths();
    }
};

TEST_F(Lobby, AScreenWaitsForTheServersData) {
    const std::pair<LobbyScreen, std::vector<Id>> cases[] = {
        {LobbyScreen::WorldMap, {Id::GetMapInfo}},
        {LobbyScreen::Arena, {Id::GetPvPTarget, Id::GetPvPRank}},
        {LobbyScreen::HellGate, {Id::HellInfo, Id::GetHellTable, Id::HellGateHellInfo, Id::GetHellGateHellTable}},
        {LobbyScreen::Colloseum, {Id::GetColloseumRank, Id::GetBattleZone}},
        {LobbyScreen::DayPvP, {Id::GetServerDay, Id::GetDayPvPTarget, Id::GetDayPvPRank}},
    };
    for (const auto& [screen, requests] : cases) {
        Switchboard().SetLobbyUiVisible(screen);
        EXPECT_EQ(TakeAwaitedScreen(), screen);
        // The lists are compared whole, so a missing, additional or reordered request fails. They
        // are taken after the replies have run, which also catches requests sent late.
        EXPECT_EQ(TakeRequests(), requests);
        EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
    }
}

TEST_F(Lobby, EveryVisitToTheMapAsksToEnterButOnlyTheFirstFetchesIt) {
    OpenFromHub(LobbyScreen::WorldMap);
    EXPECT_THAT(TakeRequests(), testing::IsSupersetOf({Id::GetMapInfo, Id::CanInWorld}));

    for (int visit = 0; visit < 2; ++visit) {
        Switchboard().SetLobbyUiVisible(LobbyScreen::Hub);
        RunUntilIdle();
        // Throws away what the return to the hub asked for, so the exact check below sees the
        // visit alone. A second GetMapInfo would fail it.
        TakeRequests();
        Switchboard().SetLobbyUiVisible(LobbyScreen::WorldMap);
        RunUntilIdle();
        EXPECT_THAT(TakeRequests(), ElementsAre(Id::CanInWorld));
        EXPECT_EQ(CurrentScreen(), LobbyScreen::WorldMap);
    }
}

TEST_F(Lobby, TheScreenOfTheBattleJustFoughtIsBuiltOnTheWayBack) {
    const std::pair<eGAME_MODE, bool> cases[] = {
        {eGAME_MODE::World, true}, {eGAME_MODE::Invade, true}, {eGAME_MODE::DayPvP, false}};
    for (const auto& [mode, built] : cases) {
        // The mode is set before Init, which chooses by it the screen to build in advance. That
        // screen stays hidden and sends no request.
        g_pNStage->SetGameMode(mode);
        Switchboard().Clear();
        ASSERT_TRUE(Switchboard().Init());
        const NUiGame* map = Switchboard().GetUiGame(LobbyScreen::WorldMap);
        EXPECT_EQ(map != nullptr, built) << ToInt(mode);
        EXPECT_FALSE(map && map->isVisible());
        EXPECT_THAT(TakeRequests(), IsEmpty());
    }

    // One that cannot be built is left out, and the lobby goes on without it.
    EmptyLayout("gui_wolrd_map.ngui");
    g_pNStage->SetGameMode(eGAME_MODE::World);
    Switchboard().Clear();
    // Init still reports success with the map's layout empty, so a missing screen is no reason to
    // give up the lobby.
    EXPECT_TRUE(Switchboard().Init());
    RunFrames(2);
    EXPECT_FALSE(Switchboard().HasUiGame(LobbyScreen::WorldMap));
    EXPECT_TRUE(screens::LobbyHub()->GetIsOpened());
}

TEST_F(Lobby, AScreenThatTheMissionsOpenedLeadsBackToThem) {
    for (const bool fromMissions : {false, true}) {
        OpenFromHub(LobbyScreen::WorldMap);
        // The first visit opens a city's panel, which a step back would only close.
        RunSeconds(1);
        if (Switchboard().getUiGameWorldMap()->GetCityInfoVisible()) Back();
        RunSeconds(1);
        TakeRequests();

        // The way back leads to the missions only if the mark names the screen being left. The
        // cave stands for a mark that belongs to another screen, and then the map leads to the hub
        // as usual.
        Switchboard().m_eMissionReturnType = fromMissions ? LobbyScreen::WorldMap : LobbyScreen::Cave;
        Back();
        EXPECT_EQ(std::ranges::count(TakeRequests(), Id::GetMissionInfo), fromMissions ? 1 : 0);
        EXPECT_EQ(CurrentScreen() == LobbyScreen::Hub, !fromMissions);
    }
    // The return uses the mark up, so a later visit to the map does not lead to the missions
    // again.
    EXPECT_EQ(Switchboard().m_eMissionReturnType, LobbyScreen::None);
}

TEST_F(Lobby, AFirstVisitToTheInventoryForRoomOpensOnTheItemsAndLeadsBack) {
    enum { kConfirm = 15 };
    OpenFromHub(LobbyScreen::Cave);
    // Makes sure that the inventory has not been built yet, because the wish to open on the items
    // must survive its first construction.
    ASSERT_FALSE(Switchboard().HasUiGame(LobbyScreen::Inven));
    OfferInventory(LobbyScreen::Cave, NUiGameLobbyMgr::kNoMenu);
    RunUntilIdle();
    Tap(kConfirm);
    RunUntilIdle();

    ASSERT_EQ(CurrentScreen(), LobbyScreen::Inven);
    EXPECT_EQ(Switchboard().getUiGameInven()->GetSubState(), NUiGameInven::eSUB_STATE::Items);
    Back();
    RunUntilIdle();
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Cave);
    // The mark is cleared on the way back, so the next visit from the hub does not end in the
    // cave.
    EXPECT_EQ(Switchboard().m_eInvenReturnType, LobbyScreen::None);
}

// As on a return through the title while the screen is open.
TEST_F(Lobby, AVisitThatTheLobbyEndsLeadsNowhereInTheNextStay) {
    enum { kConfirm = 15 };
    // The lambdas capture nothing, so plain function pointers can hold them. Both offers name the
    // cave as the place to return to.
    const std::pair<LobbyScreen, void (*)()> cases[] = {
        {LobbyScreen::Inven, [] { OfferInventory(LobbyScreen::Cave, NUiGameLobbyMgr::kNoMenu); }},
        {LobbyScreen::Shop, [] { ShowNotEnoughCash(LobbyScreen::Cave); }},
    };
    for (const auto& [screen, offer] : cases) {
        OpenFromHub(LobbyScreen::Cave);
        offer();
        RunUntilIdle();
        Tap(kConfirm);
        RunUntilIdle();
        ASSERT_EQ(CurrentScreen(), screen);

        // The lobby is cleared while the screen is still open, so its return to the cave never
        // takes place. Opened from the hub in the next stay, the same screen must lead to the hub.
        Switchboard().Clear();
        ASSERT_TRUE(Switchboard().Init());
        OpenFromHub(screen);
        Back();
        RunUntilIdle();
        EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub) << ToInt(screen);
    }

    // The VIP screen, opened from the shop's tab, leads back to the shop only in that stay.
    enum { kShopVipTab = 18 };
    OpenFromHub(LobbyScreen::Shop);
    Tap(kShopVipTab);
    RunUntilIdle();
    ASSERT_EQ(CurrentScreen(), LobbyScreen::VipLevel);
    Switchboard().Clear();
    ASSERT_TRUE(Switchboard().Init());
    // Opened directly this time and not through the shop, so a step back to the shop could only
    // come from the last stay.
    Switchboard().SetLobbyUiVisible(LobbyScreen::VipLevel);
    RunUntilIdle();
    Back();
    RunUntilIdle();
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
}

TEST_F(Lobby, ANumberThatIsNoScreenChangesNothing) {
    // The casts let through numbers that name no screen. The switchboard must drop them before it
    // notes a pending screen or sends a request.
    for (const int number : {-1, 0, 23, 255}) Switchboard().SetLobbyUiVisible(static_cast<LobbyScreen>(number));
    EXPECT_EQ(TakeAwaitedScreen(), LobbyScreen::None);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
}

TEST_F(Lobby, AScreenThatCannotBeBuiltLeavesTheHubUsable) {
    EmptyLayout("gui_vip_level.ngui");
    EmptyLayout("gui_mail.ngui");
    // The second screen is tried after the first has failed, in the same lobby, so one failure may
    // not spoil the next attempt.
    for (const LobbyScreen screen : {LobbyScreen::VipLevel, LobbyScreen::Mail}) {
        Switchboard().SetLobbyUiVisible(screen);
        RunUntilIdle();
        EXPECT_FALSE(Switchboard().HasUiGame(screen));
        // The wait must be given up as well, or the switchboard would go on holding a screen that
        // cannot come.
        EXPECT_EQ(Switchboard().GetPendingUiType(), LobbyScreen::None);
        EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
        EXPECT_TRUE(screens::LobbyHub()->GetIsOpened());
    }
}

TEST_F(Lobby, DeepLinksNameScreensExactly) {
    const std::pair<const char*, LobbyScreen> links[] = {
        {"Pvp", LobbyScreen::Arena},           {"pvp", LobbyScreen::None},  {"Shop/Potion", LobbyScreen::Shop},
        {"Shop/what/ever", LobbyScreen::Shop}, {"Shop", LobbyScreen::None}, {"Mission/Sum", LobbyScreen::Mission},
        {"Mail/", LobbyScreen::None},          {"", LobbyScreen::None},
    };
    // Case counts, so "pvp" leads nowhere. The shop needs a part after the slash but takes an
    // unknown one, while "Shop" alone and "Mail/" with nothing after it are refused.
    for (const auto& [link, screen] : links) EXPECT_EQ(Follow(link), screen) << link;

    // The guild's shop shares the event shop's screen, so the kind and the way back are kept in
    // the player's state.
    EXPECT_EQ(Follow("GuildShop"), LobbyScreen::EventShop);
    EXPECT_EQ(g_pNMyInfo->m_nEventShopType, ShopKind::Guild);
    EXPECT_EQ(g_pNMyInfo->m_nEventShopBackType, LobbyScreen::Hub);

    g_pNGuildInfo->ClearMyGuildMemberInfo();
    // Without a guild the link ends in a message.
    Follow("GuildBattle");
    EXPECT_THAT(TakePopUps(), ElementsAre(ePOPUP_TYPE::Message));
}

TEST_F(Lobby, TheBackKeyOnTheHubAsksToQuitAndThenTakesTheQuestionBack) {
    Back();
    EXPECT_TRUE(IsPopUpShown(ePOPUP_TYPE::AskQuit));
    Back();
    EXPECT_FALSE(IsPopUpShown(ePOPUP_TYPE::AskQuit));
}

TEST_F(Lobby, TheSelectionHoldsTenItemsOnceEachAndNotTheOneBeingWorkedOn) {
    g_pNLobby->SetSelectItemSID(99);
    EXPECT_FALSE(g_pNLobby->AddSelectItemSID(99));
    // Serials 1 to 10 fit and the eleventh is refused. The refused 99 has taken no place.
    for (int serial = 1; serial <= 11; ++serial) EXPECT_EQ(g_pNLobby->AddSelectItemSID(serial), serial <= 10);

    // Removing 1 leaves 2 to 10 at indexes 0 to 8. So 2 is refused as a duplicate although there
    // is room, and index 9 is past the end. Removing index 0 takes out 2, which moves 3 to the
    // front and leaves index 8 empty.
    EXPECT_TRUE(g_pNLobby->DeleteSelectItemSID(1));
    EXPECT_FALSE(g_pNLobby->AddSelectItemSID(2));
    EXPECT_FALSE(g_pNLobby->DeleteSelectItemIdx(9));
    EXPECT_TRUE(g_pNLobby->DeleteSelectItemIdx(0));
    EXPECT_EQ(g_pNLobby->GetSelectItemSID(0), 3);
    EXPECT_EQ(g_pNLobby->GetSelectItemSID(8), NLobby::kNoSelection);
}

TEST_F(Lobby, AfterTheTutorialsTheFirstLogInOfTheDayOpensTheCalendar) {
    g_pNMyInfo->m_bFirstLogin = true;
    // With the arena as the place to show, the calendar must not open even on the day's first
    // log-in. The flag has to outlast this call, as the second one below relies on it.
    g_pNLobby->SetShowType(eLOBBY_SHOW_TYPE::Arena);
    g_pNLobby->CheckTutorialLobby();
    EXPECT_EQ(TakeAwaitedScreen(), LobbyScreen::None);

    // Without a hero to summon, that tutorial is marked as done.
    std::erase(g_pNMyInfo->m_vecEventID, 3);
    // With no hero left and the event taken from the list, the tutorial cannot be played. It is
    // reported to the server as done, and the calendar opens in the same call.
    g_pNMyInfo->ClearCharInfo();
    g_pNLobby->SetShowType(eLOBBY_SHOW_TYPE::Hub);
    g_pNLobby->CheckTutorialLobby();
    EXPECT_EQ(TakeAwaitedScreen(), LobbyScreen::Attendance);
    EXPECT_THAT(TakeRequests(), Contains(Id::SetTutorial));
}

}  // namespace

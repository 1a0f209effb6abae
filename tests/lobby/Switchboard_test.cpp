// The lobby's state and its switchboard, apart from what any one screen shows.
#include <fstream>

#include "core/NHelper.h"
#include "core/NLobby.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/Scenario.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"

namespace {

using screens::Switchboard;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Lobby : public test::Scenario {
protected:
    Lobby() { LogIn(); }

    // Lets the replies arrive without building the screen that waits for them.
    LobbyScreen TakeAwaitedScreen() {
        const LobbyScreen awaited = Switchboard().GetPendingUiType();
        Switchboard().SetPendingUiType(LobbyScreen::None);
        RunUntilIdle();
        return awaited;
    }

    LobbyScreen Follow(const std::string& link) {
        g_pNLobby->SetDeepLink(link);
        g_pNLobby->ShowDeepLinkUi();
        return TakeAwaitedScreen();
    }

    // As a damaged patch would.
    static void EmptyLayout(const std::string& file) {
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
        EXPECT_EQ(TakeRequests(), requests);
        EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
    }
}

TEST_F(Lobby, ANumberThatIsNoScreenChangesNothing) {
    for (const int number : {-1, 0, 23, 255}) Switchboard().SetLobbyUiVisible(static_cast<LobbyScreen>(number));
    EXPECT_EQ(TakeAwaitedScreen(), LobbyScreen::None);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
}

TEST_F(Lobby, AScreenThatCannotBeBuiltLeavesTheHubUsable) {
    EmptyLayout("gui_vip_level.ngui");
    EmptyLayout("gui_mail.ngui");
    for (const LobbyScreen screen : {LobbyScreen::VipLevel, LobbyScreen::Mail}) {
        Switchboard().SetLobbyUiVisible(screen);
        RunUntilIdle();
        EXPECT_FALSE(Switchboard().HasUiGame(screen));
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
    for (const auto& [link, screen] : links) EXPECT_EQ(Follow(link), screen) << link;

    EXPECT_EQ(Follow("GuildShop"), LobbyScreen::EventShop);
    EXPECT_EQ(g_pNMyInfo->m_nEventShopType, ShopKind::Guild);
    EXPECT_EQ(g_pNMyInfo->m_nEventShopBackType, LobbyScreen::Hub);

    g_pNGuildInfo->ClearMyGuildMemberInfo();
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
    for (int serial = 1; serial <= 11; ++serial) EXPECT_EQ(g_pNLobby->AddSelectItemSID(serial), serial <= 10);

    EXPECT_TRUE(g_pNLobby->DeleteSelectItemSID(1));
    EXPECT_FALSE(g_pNLobby->AddSelectItemSID(2));
    EXPECT_FALSE(g_pNLobby->DeleteSelectItemIdx(9));
    EXPECT_TRUE(g_pNLobby->DeleteSelectItemIdx(0));
    EXPECT_EQ(g_pNLobby->GetSelectItemSID(0), 3);
    EXPECT_EQ(g_pNLobby->GetSelectItemSID(8), NLobby::kNoSelection);
}

TEST_F(Lobby, AfterTheTutorialsTheFirstLogInOfTheDayOpensTheCalendar) {
    g_pNMyInfo->m_bFirstLogin = true;
    g_pNLobby->SetShowType(eLOBBY_SHOW_TYPE::Arena);
    g_pNLobby->CheckTutorialLobby();
    EXPECT_EQ(TakeAwaitedScreen(), LobbyScreen::None);

    // Without a hero to summon, that tutorial is marked as done.
    std::erase(g_pNMyInfo->m_vecEventID, 3);
    g_pNMyInfo->ClearCharInfo();
    g_pNLobby->SetShowType(eLOBBY_SHOW_TYPE::Hub);
    g_pNLobby->CheckTutorialLobby();
    EXPECT_EQ(TakeAwaitedScreen(), LobbyScreen::Attendance);
    EXPECT_THAT(TakeRequests(), Contains(Id::SetTutorial));
}

}  // namespace

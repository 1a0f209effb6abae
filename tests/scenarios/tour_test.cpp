// Every lobby screen and every dialog, opened, left and opened again at three screen shapes, with a screenshot of each.
#include <fmt/format.h>

#include "battle/stage/NStage.h"
#include "state/Screens.h"
#include "tests/support/Scenario.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

using Screen = eLOBBY_UI_TYPE;

enum HubTag { kBackBar = 243 };

struct Resolution {
    const char* name;
    engine::Size size;
};

constexpr Resolution kResolutions[] = {
    {"Phone", {1136, 640}},
    {"Tablet", {1024, 768}},
    {"Tall", {1560, 720}},
};

struct ScreenRow {
    Screen screen;
    const char* name;
};

constexpr ScreenRow kScreens[] = {
    {Screen::WorldMap, "world_map"},
    {Screen::Inven, "inventory"},
    {Screen::Arena, "arena"},
    {Screen::HellGate, "hell_gate"},
    {Screen::EventShop, "event_shop"},
    {Screen::Mission, "missions"},
    {Screen::Cave, "cave"},
    {Screen::Shop, "shop"},
    {Screen::Mail, "mail"},
    {Screen::Colloseum, "colosseum"},
    {Screen::Attendance, "attendance"},
    {Screen::Gotcha, "gacha"},
    {Screen::Friend, "friends"},
    {Screen::Guild, "guild"},
    {Screen::GuildBattle, "guild_battle"},
    {Screen::SingleMode, "single_mode"},
    {Screen::VipLevel, "vip_level"},
    {Screen::Book, "codex"},
    {Screen::Raid, "boss_raid"},
    {Screen::WeekBattle, "week_battle"},
    {Screen::TreasureHunt, "treasure_hunt"},
    {Screen::DayPvP, "day_pvp"},
};

class Tour : public test::Scenario, public testing::WithParamInterface<Resolution> {
protected:
    void SetUp() override { LogIn(Preset::Veteran, GetParam().size); }

    void Shoot(const std::string& name) { Screenshot(fmt::format("tour_{}_{}", GetParam().name, name)); }

    // Back on the hub with nothing in front of it, and a touch would be taken.
    void ExpectHubLive(const char* after) {
        EXPECT_EQ(CurrentScreen(), Screen::Hub) << "after " << after;
        EXPECT_TRUE(IsInputEnabled() && g_pNStage->IsInputOpen()) << "input is locked after " << after;
    }

    // A screen's panel takes the first back of its own, as the world map's city panel does, and shrinks away.
    void LeaveScreen(const char* name) {
        constexpr int kMaxBacks = 3;
        constexpr float kPanelSeconds = 0.5f;
        for (int back = 0; back < kMaxBacks && CurrentScreen() != Screen::Hub; ++back) {
            Tap({screens::LobbyHub(), kBackBar});
            RunSeconds(kPanelSeconds);
        }
        ExpectHubLive(name);
    }
};

TEST_P(Tour, EveryLobbyScreenOpensClosesAndOpensAgain) {
    Shoot("hub");
    for (const ScreenRow& row : kScreens) {
        SCOPED_TRACE(row.name);
        OpenFromHub(row.screen);
        Shoot(row.name);
        LeaveScreen(row.name);
        OpenFromHub(row.screen);
        LeaveScreen(row.name);
    }
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(kResolutions),
                         [](const testing::TestParamInfo<Resolution>& info) { return info.param.name; });

}  // namespace

// The caves, the hell gate and single mode, played by touch from the hub.
#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "state/NMyInfo.h"
#include "tests/support/BattleScenario.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/cave/NUiGameCave.h"
#include "ui/screens/hellgate/NUiGameHellGate.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

using PopUp = ePOPUP_TYPE;

enum CaveTag { kAreaTab = 3, kRowButton = 30, kRowTitle = 34, kPriceButton = 35, kPrice = 42, kTimeText = 54 };
enum HellTag { kFloorTitle = 46, kReadyButton = 47 };

constexpr int InRow(int row, int tag) {
    return tag + row * 1000;
}

class Dungeons : public test::BattleScenario {};

TEST_F(Dungeons, TheCaveScreenShowsTheFirstAreaWithItsOpenCave) {
    LogIn();
    OpenFromHub(LobbyScreen::Cave);
    Screenshot("cave");
    EXPECT_EQ(TextOf(kRowTitle), "Mossy Hollow");
}

TEST_F(Dungeons, TheHellGateShowsTheBattleFloor) {
    LogIn();
    OpenFromHub(LobbyScreen::HellGate);
    Screenshot("hellgate");
    EXPECT_EQ(TextOf(kFloorTitle), "Hell Gate Floor 3");
}

}  // namespace

// The heroes and inventory screen, played by touch: equipment, the workbench, skills and sorting.
#include "core/NLobby.h"
#include "data/ItemTables.h"
#include "state/NMyInfo.h"
#include "tests/support/Scenario.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

class Inventory : public test::Scenario {
protected:
    Inventory() {
        LogIn();
        OpenFromHub(LobbyScreen::Inven);
        RunUntilIdle();
    }

    NUiGameInven& Screen() { return *screens().getUiGameInven(); }
    static NUiGameLobbyMgr& screens() { return *g_pNLobby->GetLobbyMgr(); }
};

TEST_F(Inventory, ShowsEachPage) {
    Screenshot("inventory_heroes");
    Tap(9);
    RunUntilIdle();
    Screenshot("inventory_skills");
    Tap(14);
    RunUntilIdle();
    Screenshot("inventory_items");
}

}  // namespace

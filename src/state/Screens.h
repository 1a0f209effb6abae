// How the state models reach the screens that show their values. A screen that has not been built yet is null.
#pragma once

#include "core/enums/eLOBBY_UI_TYPE.h"

class NUiGameBattle;
class NUiGameEventShop;
class NUiGameInven;
class NUiGameLobby;
class NUiGameLobbyMgr;
enum class ShopKind;

namespace screens {

bool InLobby();
bool InBattle();

NUiGameLobbyMgr& Switchboard();

// Whether the lobby runs, and is waiting for the server's data before it builds this screen.
bool IsAwaited(eLOBBY_UI_TYPE type);
// Builds and shows the screen if so, and tells whether it did.
bool OpenAwaited(eLOBBY_UI_TYPE type);

template <class Screen>
Screen* IfVisible(Screen* screen) {
    return screen && screen->isVisible() ? screen : nullptr;
}

// These three are null outside the lobby scene.
NUiGameLobby* LobbyHub();
NUiGameInven* LobbyInventory();
// Null too unless the screen is visible and shows that shop.
NUiGameEventShop* ShownShop(ShopKind kind);

// Null outside the battle scene.
NUiGameBattle* BattleInterface();

}  // namespace screens

/*
 * Answers which scene is running and hands out the screens that belong to it, giving null in the
 * wrong scene so that callers need a single check. It also finishes the delayed opening of lobby
 * screens: a type stays pending until OpenAwaited builds it.
 */
#include "state/Screens.h"

#include "battle/stage/NStage.h"
#include "core/NLobby.h"
#include "state/NMyInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/shop/NUiGameEventShop.h"

namespace screens {

bool InLobby() {
    return g_pNStage->GetSceneType() == eSCENE_TYPE::Lobby;
}

bool InBattle() {
    return g_pNStage->GetSceneType() == eSCENE_TYPE::Battle;
}

// Needs a lobby with its manager in place, as the pointer is not checked.
NUiGameLobbyMgr& Switchboard() {
    return *g_pNLobby->GetLobbyMgr();
}

bool IsAwaited(eLOBBY_UI_TYPE type) {
    return InLobby() && !Switchboard().HasUiGame(type) && Switchboard().GetPendingUiType() == type;
}

bool OpenAwaited(eLOBBY_UI_TYPE type) {
    if (!IsAwaited(type)) return false;
    Switchboard().InitUiGame(type);
    // Showing a screen that could not be built would only ask the server for its data again.
    if (Switchboard().HasUiGame(type)) Switchboard().SetLobbyUiVisible(type);
    // Reset even if building failed, so the next data to arrive does not try again.
    Switchboard().SetPendingUiType(eLOBBY_UI_TYPE::None);
    return true;
}

NUiGameLobby* LobbyHub() {
    return InLobby() ? Switchboard().getUiGameLobby() : nullptr;
}

NUiGameInven* LobbyInventory() {
    return InLobby() ? Switchboard().getUiGameInven() : nullptr;
}

NUiGameEventShop* ShownShop(ShopKind kind) {
    return InLobby() && g_pNMyInfo->m_nEventShopType == kind ? IfVisible(Switchboard().getUiGameEventShop()) : nullptr;
}

NUiGameBattle* BattleInterface() {
    return InBattle() ? g_pNStage->GetUiGameBattle() : nullptr;
}

}  // namespace screens

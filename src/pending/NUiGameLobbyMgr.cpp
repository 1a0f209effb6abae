/*
 * Stands between the lobby and its screens, but holds none of them: the screen getters return null
 * and HasUiGame is false. Load, init and visibility requests create nothing, so the answers stay
 * the same however the calls are ordered. Currency and stamina values are discarded and not passed
 * on to the lobby screen.
 */
#include "ui/lobby/NUiGameLobbyMgr.h"

// Callers must test the result before use, and the same goes for the other screen getters in this
// class.
NUiGameFriend* NUiGameLobbyMgr::getUiGameFriend() const {
    return nullptr;
}
NUiGameLobby* NUiGameLobbyMgr::getUiGameLobby() const {
    return nullptr;
}
NUiGameWorldMap* NUiGameLobbyMgr::getUiGameWorldMap() const {
    return nullptr;
}
NUiGameInven* NUiGameLobbyMgr::getUiGameInven() const {
    return nullptr;
}
NUiGameHellGate* NUiGameLobbyMgr::getUiGameHellGate() const {
    return nullptr;
}
NUiGameEventShop* NUiGameLobbyMgr::getUiGameEventShop() const {
    return nullptr;
}
NUiGameShop* NUiGameLobbyMgr::getUiGameShop() const {
    return nullptr;
}
NUiGameMail* NUiGameLobbyMgr::getUiGameMail() const {
    return nullptr;
}
NUiGameGuild* NUiGameLobbyMgr::getUiGameGuild() const {
    return nullptr;
}
NUiGameGuildBattle* NUiGameLobbyMgr::getUiGameGuildBattle() const {
    return nullptr;
}
void NUiGameLobbyMgr::ReLoadUiGame(eLOBBY_UI_TYPE) {}
void NUiGameLobbyMgr::SetMoney(int) {}
void NUiGameLobbyMgr::SetMoney(int, int) {}
void NUiGameLobbyMgr::SetCash(int) {}
void NUiGameLobbyMgr::SetStamina(int, int) {}
void NUiGameLobbyMgr::SetPopular(int) {}
NUiGameArena* NUiGameLobbyMgr::getUiGameArena() const {
    return nullptr;
}
// Consistent with the null getters: a caller that checks this first will not go on to dereference
// one of them.
bool NUiGameLobbyMgr::HasUiGame(eLOBBY_UI_TYPE) const {
    return false;
}
// Afterwards HasUiGame still gives false for the same type, so do not loop until it turns true.
void NUiGameLobbyMgr::InitUiGame(eLOBBY_UI_TYPE) {}
void NUiGameLobbyMgr::SetLobbyUiVisible(eLOBBY_UI_TYPE) {}
void NUiGameLobbyMgr::Update(float) {}
void NUiGameLobbyMgr::UpdateSec(float) {}
NUiGameCave* NUiGameLobbyMgr::getUiGameCave() const {
    return nullptr;
}
NUiGameDayPvP* NUiGameLobbyMgr::getUiGameDayPvP() const {
    return nullptr;
}
NUiGameSingleMode* NUiGameLobbyMgr::getUiGameSingleMode() const {
    return nullptr;
}
// The city list comes in by pointer and is not read, so null is accepted here.
void NUiGameLobbyMgr::UpdateWorldMapInfo(bool, const std::vector<stCityInfo>*) {}
NUiGameBook* NUiGameLobbyMgr::getUiGameBook() const {
    return nullptr;
}

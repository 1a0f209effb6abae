/*
 * Asks the server for the way back to the lobby, with the lobby's screen chosen before the request
 * is sent.
 */
#include "ui/popups/battle/LeaveBattle.h"

#include "core/NLobby.h"
#include "net/web/NHttpConnector.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

void LeaveBattle() {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Indigator);
    g_Http->SendGameToLobbyPacket();
}

void LeaveBattleFor(eLOBBY_SHOW_TYPE screen) {
    g_pNLobby->SetShowType(screen);
    LeaveBattle();
}

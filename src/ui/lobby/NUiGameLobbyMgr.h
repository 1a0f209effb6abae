// The switchboard of the lobby: owns its screens and decides which is shown.
#pragma once

#include "core/enums/eLOBBY_UI_TYPE.h"

class NUiGameEventShop;
class NUiGameFriend;
class NUiGameGuild;
class NUiGameGuildBattle;
class NUiGameHellGate;
class NUiGameInven;
class NUiGameLobby;
class NUiGameMail;
class NUiGameWorldMap;

class NUiGameLobbyMgr {
public:
    // A screen is null until it is first opened.
    NUiGameFriend* getUiGameFriend() const;
    NUiGameLobby* getUiGameLobby() const;
    NUiGameWorldMap* getUiGameWorldMap() const;
    NUiGameInven* getUiGameInven() const;
    NUiGameHellGate* getUiGameHellGate() const;
    NUiGameEventShop* getUiGameEventShop() const;
    NUiGameMail* getUiGameMail() const;
    NUiGameGuild* getUiGameGuild() const;
    NUiGameGuildBattle* getUiGameGuildBattle() const;

    // Drops the screen, so that it is built anew.
    void ReLoadUiGame(eLOBBY_UI_TYPE type);

    // The hub's currency displays.
    void SetMoney(int gold);
    void SetMoney(int from, int to);
    void SetCash(int cash);
    void SetStamina(int stamina, int maximum);
    void SetPopular(int popularity);
};

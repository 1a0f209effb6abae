// The switchboard of the lobby: owns its screens and decides which is shown.
#pragma once

#include <vector>

#include "core/enums/eLOBBY_UI_TYPE.h"

class NUiGameArena;
class NUiGameBook;
class NUiGameEventShop;
class NUiGameFriend;
class NUiGameGuild;
class NUiGameGuildBattle;
class NUiGameHellGate;
class NUiGameInven;
class NUiGameLobby;
class NUiGameMail;
class NUiGameShop;
class NUiGameWorldMap;
class NUiGameCave;
class NUiGameDayPvP;
class NUiGameSingleMode;
struct stCityInfo;

class NUiGameLobbyMgr {
public:
    void Update(float dt);
    void UpdateSec(float dt);

    // A screen is null until it is first opened.
    NUiGameFriend* getUiGameFriend() const;
    NUiGameLobby* getUiGameLobby() const;
    NUiGameWorldMap* getUiGameWorldMap() const;
    NUiGameInven* getUiGameInven() const;
    NUiGameArena* getUiGameArena() const;
    NUiGameHellGate* getUiGameHellGate() const;
    NUiGameEventShop* getUiGameEventShop() const;
    NUiGameShop* getUiGameShop() const;
    NUiGameMail* getUiGameMail() const;
    NUiGameBook* getUiGameBook() const;
    NUiGameGuild* getUiGameGuild() const;
    NUiGameGuildBattle* getUiGameGuildBattle() const;

    bool HasUiGame(eLOBBY_UI_TYPE type) const;
    void InitUiGame(eLOBBY_UI_TYPE type);
    void SetLobbyUiVisible(eLOBBY_UI_TYPE type);
    // The screen that is to be shown as soon as the server has sent its data.
    eLOBBY_UI_TYPE GetPendingUiType() const { return m_ePendingUiType; }
    void SetPendingUiType(eLOBBY_UI_TYPE type) { m_ePendingUiType = type; }

    // The tab that the shop selects when it is next shown.
    void SetShopMenuOnShow(int tab) { m_nShopMenuOnShow = tab; }
    // Where leaving the shop and the inventory leads. `value` is the kind of an event shop, or a gacha tab.
    void SetShopReturnType(eLOBBY_UI_TYPE type) { m_eShopReturnType = type; }
    void SetInvenReturn(eLOBBY_UI_TYPE type, int value) {
        m_eInvenReturnType = type;
        m_nInvenReturnValue = value;
    }

    // Drops the screen, so that it is built anew.
    void ReLoadUiGame(eLOBBY_UI_TYPE type);

    // The hub's currency displays.
    void SetMoney(int gold);
    void SetMoney(int from, int to);
    void SetCash(int cash);
    void SetStamina(int stamina, int maximum);
    void SetPopular(int popularity);
    NUiGameCave* getUiGameCave() const;
    NUiGameDayPvP* getUiGameDayPvP() const;
    NUiGameSingleMode* getUiGameSingleMode() const;
    // Shows an invasion target's cities on the world map, or with `reset` the player's own again.
    void UpdateWorldMapInfo(bool reset, const std::vector<stCityInfo>* cities);

private:
    eLOBBY_UI_TYPE m_ePendingUiType = eLOBBY_UI_TYPE::None;
    int m_nShopMenuOnShow = -1;
    eLOBBY_UI_TYPE m_eShopReturnType = eLOBBY_UI_TYPE::None;
    eLOBBY_UI_TYPE m_eInvenReturnType = eLOBBY_UI_TYPE::None;
    int m_nInvenReturnValue = -1;
};

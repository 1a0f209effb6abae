// The switchboard of the lobby. It owns the hub and the 22 feature screens, builds each when the server has sent what
// it shows, decides which one is on top, leads back from it, and runs the account's countdowns.
#pragma once

#include <vector>

#include "core/Containers.h"
#include "core/enums/eLOBBY_UI_TYPE.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

class NLobby;
class NUiGame;
class NUiGameArena;
class NUiGameAttendance;
class NUiGameBook;
class NUiGameCave;
class NUiGameColloseum;
class NUiGameDayPvP;
class NUiGameEventShop;
class NUiGameFriend;
class NUiGameGotcha;
class NUiGameGuild;
class NUiGameGuildBattle;
class NUiGameHellGate;
class NUiGameInven;
class NUiGameLobby;
class NUiGameMail;
class NUiGameMission;
class NUiGameRaid;
class NUiGameShop;
class NUiGameSingleMode;
class NUiGameTreasureHunt;
class NUiGameVipLevel;
class NUiGameWeekBattle;
class NUiGameWorldMap;
enum class ShopKind;
struct stCityInfo;

class NUiGameLobbyMgr {
public:
    static constexpr int kNoMenu = -1;

    explicit NUiGameLobbyMgr(NLobby& lobby);
    ~NUiGameLobbyMgr();

    // ---- Building and showing (NUiGameLobbyMgr.cpp) ----

    // Builds the hub, and the screen that the battle just fought returns to. False without a hub.
    bool Init();
    void Clear();

    // The one way to ask for a screen. One that needs the server's data or consent shows when the reply arrives.
    void SetLobbyUiVisible(eLOBBY_UI_TYPE type);
    // The same on a given tab, whether the screen is still to be built, hidden or shown already.
    void ShowShop(int menu);
    void ShowMission(int menu);
    // One of the rotating shops, whose back button will lead to `returnType`.
    void ShowEventShop(ShopKind kind, eLOBBY_UI_TYPE returnType);
    // The raid screen shows when the raid lobby has sent its rooms.
    static void EnterRaidLobby();
    // Asks for the day's special offer, if it is still to be made and nothing else has the player's attention.
    static void OfferDayPackage();

    // Builds the screen, hidden. One that cannot be built stays absent.
    void InitUiGame(eLOBBY_UI_TYPE type);
    // Drops the day-PvP screen, so that it is built anew. No other screen needs this.
    void ReLoadUiGame(eLOBBY_UI_TYPE type);

    eLOBBY_UI_TYPE GetCurUiType() const { return m_eCurUiType; }
    // The screen that is to be shown as soon as the server has sent its data.
    eLOBBY_UI_TYPE GetPendingUiType() const { return m_ePendingUiType; }
    void SetPendingUiType(eLOBBY_UI_TYPE type) { m_ePendingUiType = type; }

    // Null until the screen is first opened, and again once the lobby is left.
    NUiGame* GetUiGame(eLOBBY_UI_TYPE type) const;
    bool HasUiGame(eLOBBY_UI_TYPE type) const { return GetUiGame(type) != nullptr; }

    // The same by class (LobbyScreens.cpp).
    NUiGameLobby* getUiGameLobby() const;
    NUiGameWorldMap* getUiGameWorldMap() const;
    NUiGameInven* getUiGameInven() const;
    NUiGameArena* getUiGameArena() const;
    NUiGameHellGate* getUiGameHellGate() const;
    NUiGameEventShop* getUiGameEventShop() const;
    NUiGameMission* getUiGameMission() const;
    NUiGameCave* getUiGameCave() const;
    NUiGameShop* getUiGameShop() const;
    NUiGameMail* getUiGameMail() const;
    NUiGameColloseum* getUiGameColloseum() const;
    NUiGameAttendance* getUiGameAttendance() const;
    NUiGameGotcha* getUiGameGotcha() const;
    NUiGameFriend* getUiGameFriend() const;
    NUiGameGuild* getUiGameGuild() const;
    NUiGameGuildBattle* getUiGameGuildBattle() const;
    NUiGameSingleMode* getUiGameSingleMode() const;
    NUiGameVipLevel* getUiGameVipLevel() const;
    NUiGameBook* getUiGameBook() const;
    NUiGameRaid* getUiGameRaid() const;
    NUiGameWeekBattle* getUiGameWeekBattle() const;
    NUiGameTreasureHunt* getUiGameTreasureHunt() const;
    NUiGameDayPvP* getUiGameDayPvP() const;

    // ---- The way back (NUiGameLobbyMgr_Back.cpp) ----

    void OnBackUp();
    void OnBackUpWorldMap();

    // ---- Keeping the screens current (NUiGameLobbyMgr_Update.cpp) ----

    // Both run every frame, and once for all the time that the app spent in the background.
    void Update(float dt);
    void UpdateSec(float dt);

    // The hub's back bar and currency displays.
    void UpdateBackInfo();
    void SetMoney(int gold);
    void SetMoney(int from, int to);
    void SetCash(int cash);
    void SetStamina(int stamina, int maximum);
    void SetPopular(int popularity);

    // Shows an invasion target's cities on the world map, or with `reset` the player's own again.
    void UpdateWorldMapInfo(bool reset, const std::vector<stCityInfo>* cities);

    // ---- What one screen leaves for the next. It outlasts a battle. ----

    // The screen that the mission list opened, and whose back button therefore leads to the missions.
    eLOBBY_UI_TYPE m_eMissionReturnType = eLOBBY_UI_TYPE::None;
    // Where the back buttons of the shop and of the inventory lead, if not to the hub.
    eLOBBY_UI_TYPE m_eShopReturnType = eLOBBY_UI_TYPE::None;
    eLOBBY_UI_TYPE m_eInvenReturnType = eLOBBY_UI_TYPE::None;
    // With the event shop its ShopKind; with the gacha 1 for its first tab.
    int m_nInvenReturnValue = kNoMenu;
    // The tab that the inventory selects, and forgets, when it is next shown.
    int m_nInvenStatusMenu = kNoMenu;
    // Hiding the VIP screen shows the shop again.
    bool m_bVipFromShop = false;

private:
    bool CreateUiGame(eLOBBY_UI_TYPE type, engine::Node* parent);
    void DropUiGame(eLOBBY_UI_TYPE type);
    engine::Node* GetScreenParent() const;
    // Each is false when the screen has to wait for a reply.
    bool ObtainUiGame(eLOBBY_UI_TYPE type);
    bool ObtainEntry(eLOBBY_UI_TYPE type) const;
    void SwitchTo(eLOBBY_UI_TYPE type);
    void SelectMenuOnShow();

    void OnBackUpInven();
    void OnBackEventShop();
    void OnBackShop();
    // False unless the mission list had opened `from`.
    bool ReturnToMission(eLOBBY_UI_TYPE from);
    void ReturnToMissionOrHub(eLOBBY_UI_TYPE from);

    NLobby& m_Lobby;
    EnumArray<eLOBBY_UI_TYPE, engine::Retained<NUiGame>, kLobbyUiTypeCount> m_UiGames;
    eLOBBY_UI_TYPE m_eCurUiType = eLOBBY_UI_TYPE::Hub;
    eLOBBY_UI_TYPE m_ePendingUiType = eLOBBY_UI_TYPE::None;
    int m_nShopMenuOnShow = kNoMenu;
    int m_nMissionMenuOnShow = kNoMenu;
};

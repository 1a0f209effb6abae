/*
 * Drives the countdowns of the account and passes changed values on to the screens that show them.
 * UpdateSec lets the player and guild state count down first and then refreshes the screen
 * concerned if it is visible, so the time runs on whether or not anyone looks at it. The setters
 * further down reach only the hub, and do nothing while there is none. Nothing is kept here: the
 * times live in NMyInfo and NGuildInfo.
 */
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/screens/arena/NUiGameArena.h"
#include "ui/screens/arena/NUiGameDayPvP.h"
#include "ui/screens/cave/NUiGameCave.h"
#include "ui/screens/codex/NUiGameBook.h"
#include "ui/screens/gacha/NUiGameGotcha.h"
#include "ui/screens/hellgate/NUiGameHellGate.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/screens/shop/NUiGameEventShop.h"
#include "ui/screens/treasure/NUiGameTreasureHunt.h"

using screens::IfVisible;

// These screens get their frame as soon as they are built, even while hidden.
void NUiGameLobbyMgr::Update(float dt) {
    if (NUiGameLobby* hub = getUiGameLobby()) hub->Update(dt);
    if (NUiGameInven* inventory = getUiGameInven()) inventory->Update(dt);
    if (NUiGameBook* codex = getUiGameBook()) codex->Update(dt);
}

// A screen is refreshed right after its countdown, so that it shows the value of this frame.
void NUiGameLobbyMgr::UpdateSec(float dt) {
    NMyInfo& me = *g_pNMyInfo;
    NUiGameLobby* hub = getUiGameLobby();

    me.UpdateStaminaTime(dt);

    // The countdown has to stand first in the condition: behind the test for the hub it would stop
    // whenever there is no hub.
    if (me.UpdateCaveSearchTime(dt) && hub) hub->UpdateCaveNew();
    if (auto* caves = IfVisible(getUiGameCave())) caves->UpdateCaveOnlyTime();

    me.UpdateEventShopRemainSec(dt);
    if (auto* shop = IfVisible(getUiGameEventShop())) shop->UpdateTimeInfo();

    me.UpdateHellGateTime(dt);
    if (auto* hellGate = IfVisible(getUiGameHellGate())) hellGate->UpdateHellGateTime();

    me.UpdateMailTime(dt);

    me.UpdateGotchaFreeTime(dt);
    if (auto* gacha = IfVisible(getUiGameGotcha())) gacha->UpdateTime();

    me.UpdateShieldTime(dt);
    if (auto* map = IfVisible(getUiGameWorldMap())) map->UpdateShieldTime();

    me.UpdateTaxAndSpecialTime(dt);

    me.UpdatePackageItemTime(dt);
    // Rewrites the remaining times only. Which bonuses are shown is settled in SetPackageBonus.
    if (IfVisible(hub)) hub->SetPackgeTime();

    me.UpdateHourTime(dt);
    g_pNGuildInfo->UpdateGuildBattleTime(dt);

    me.UpdatePvPWaitSec(dt);
    if (auto* arena = IfVisible(getUiGameArena())) arena->UpdateWaitTime();

    me.UpdateTreasureHuntSec(dt);
    if (auto* treasureHunt = IfVisible(getUiGameTreasureHunt())) {
        // This screen gets the elapsed time as well, and before its text is written.
        treasureHunt->UpdateTime(dt);
        treasureHunt->UpdateTimeText();
    }

    me.UpdateDayPvPWaitSec(dt);
    if (auto* dayPvP = IfVisible(getUiGameDayPvP())) dayPvP->UpdateWaitTime();
}

void NUiGameLobbyMgr::UpdateBackInfo() {
    if (NUiGameLobby* hub = getUiGameLobby()) hub->UpdateBackInfo();
}

// An amount that arrives without a hub is dropped here; InitTopBar reads the amounts from the
// player state when a hub is built.
void NUiGameLobbyMgr::SetMoney(int gold) {
    if (NUiGameLobby* hub = getUiGameLobby()) hub->SetMoney(gold);
}

void NUiGameLobbyMgr::SetMoney(int from, int to) {
    if (NUiGameLobby* hub = getUiGameLobby()) hub->SetMoney(from, to);
}

void NUiGameLobbyMgr::SetCash(int cash) {
    if (NUiGameLobby* hub = getUiGameLobby()) hub->SetCash(cash);
}

void NUiGameLobbyMgr::SetStamina(int stamina, int maximum) {
    if (NUiGameLobby* hub = getUiGameLobby()) hub->SetStamina(stamina, maximum);
}

void NUiGameLobbyMgr::SetPopular(int popularity) {
    if (NUiGameLobby* hub = getUiGameLobby()) hub->SetPopular(popularity);
}

void NUiGameLobbyMgr::UpdateWorldMapInfo(bool reset, const std::vector<stCityInfo>* cities) {
    // The target is cleared even if the map was never built.
    if (reset) g_pNMyInfo->ClearInvadeTargetInfo();
    NUiGameWorldMap* map = getUiGameWorldMap();
    if (!map) return;
    map->UpdateBottomInfo();
    // With `reset` the `cities` argument is ignored, so it may be null then.
    map->UpdateCityItem(reset ? &g_pNMyInfo->m_vecCityInfo : cities);
    map->OffInvadeSearch();
}

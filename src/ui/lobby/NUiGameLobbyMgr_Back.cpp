/*
 * Decides where the back button leads. OnBackUp picks a handler by the back rule in the current
 * screen's traits. The handlers take their target from what an earlier screen left in the
 * switchboard or in the player state, and go there through SetLobbyUiVisible or EnterRaidLobby. A
 * target other than the hub is reset once it has been followed, so that it does not steer a later
 * visit.
 */
#include <utility>

#include "core/NLobby.h"
#include "state/NMyInfo.h"
#include "ui/lobby/LobbyScreens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/screens/gacha/NUiGameGotcha.h"
#include "ui/screens/inventory/NUiGameInven.h"

namespace {

using Type = eLOBBY_UI_TYPE;

// The gacha leaves for the inventory with the payment of the refused draw; one with gems returns to the gem tab.
constexpr int kReturnToFirstGotchaMenu = 1;

}  // namespace

void NUiGameLobbyMgr::OnBackUp() {
    using Back = LobbyScreenTraits::Back;
    // The traits are used unchecked, so the current type has to be one that has them.
    switch (GetLobbyScreenTraits(m_eCurUiType)->back) {
        case Back::Nowhere: return;
        case Back::Hub: return SetLobbyUiVisible(Type::Hub);
        case Back::MissionOrHub: return ReturnToMissionOrHub(m_eCurUiType);
        case Back::WorldMap: return OnBackUpWorldMap();
        case Back::Inven: return OnBackUpInven();
        case Back::EventShop: return OnBackEventShop();
        case Back::Shop: return OnBackShop();
    }
}

bool NUiGameLobbyMgr::ReturnToMission(eLOBBY_UI_TYPE from) {
    if (m_eMissionReturnType != from) return false;
    SetLobbyUiVisible(Type::Mission);
    // Cleared after the switch, so SetLobbyUiVisible still runs with the old value.
    m_eMissionReturnType = Type::None;
    return true;
}

void NUiGameLobbyMgr::ReturnToMissionOrHub(eLOBBY_UI_TYPE from) {
    if (!ReturnToMission(from)) SetLobbyUiVisible(Type::Hub);
}

void NUiGameLobbyMgr::OnBackUpWorldMap() {
    NUiGameWorldMap* map = getUiGameWorldMap();
    if (!map) return;

    // One press undoes one layer: first the open city panel, then the invasion, and only then the
    // map itself.
    if (map->GetCityInfoVisible()) {
        map->SetCityInfoVisible(false, NUiGameWorldMap::kNoCity);
    } else if (g_pNMyInfo->m_nInvadeTargetUID > 0) {
        map->PlayInvadeSearch(true);
    } else if (map->GetSubUiType() <= NUiGameWorldMap::kPlainSubUiType) {
        if (m_Lobby.GetBackToWorldFromResult()) OfferDayPackage();
        m_Lobby.SetBackToWorldFromResult(false);
        ReturnToMissionOrHub(Type::WorldMap);
    }
}

void NUiGameLobbyMgr::OnBackUpInven() {
    NUiGameInven* inventory = getUiGameInven();
    if (!inventory) return;
    if (inventory->IsAtWorkbench()) return inventory->OnSellOrCancellUp();
    if (ReturnToMission(Type::Inven)) return;
    // Anything below Hub, such as None, means that no target was left.
    if (m_eInvenReturnType < Type::Hub) return SetLobbyUiVisible(Type::Hub);

    // Both values are taken and reset before the switch, so whatever the switch sets is not
    // overwritten.
    const Type type = std::exchange(m_eInvenReturnType, Type::None);
    const int value = std::exchange(m_nInvenReturnValue, kNoMenu);
    if (type == Type::EventShop) g_pNMyInfo->m_nEventShopType = static_cast<ShopKind>(value);
    if (type != Type::Gotcha) {
        SetLobbyUiVisible(type);
    } else if (NUiGameGotcha* gacha = getUiGameGotcha()) {
        SetLobbyUiVisible(type);
        // The value 1 selects the gem tab; any other, kNoMenu included, selects the gold tab.
        gacha->SetSelectMenu(value == kReturnToFirstGotchaMenu ? NUiGameGotcha::kCashMenu : NUiGameGotcha::kGoldMenu);
    }
}

void NUiGameLobbyMgr::OnBackEventShop() {
    const Type type = g_pNMyInfo->m_nEventShopBackType;
    // Without a target the press does nothing.
    if (type < Type::Hub) return;
    if (type == Type::Raid) {
        EnterRaidLobby();
    } else {
        SetLobbyUiVisible(type);
    }
    g_pNMyInfo->m_nEventShopBackType = Type::None;
}

void NUiGameLobbyMgr::OnBackShop() {
    if (m_eShopReturnType <= Type::Hub) return SetLobbyUiVisible(Type::Hub);
    SetLobbyUiVisible(m_eShopReturnType);
    m_eShopReturnType = Type::None;
}

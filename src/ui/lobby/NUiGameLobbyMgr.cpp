#include "ui/lobby/NUiGameLobbyMgr.h"

#include <utility>

#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "core/NIndicator.h"
#include "core/NLobby.h"
#include "net/realtime/NRaidLobbyTcp.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "ui/lobby/LobbyScreens.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/popups/script/NScript.h"
#include "ui/screens/mission/NUiGameMission.h"
#include "ui/screens/shop/NUiGameShop.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

using Type = eLOBBY_UI_TYPE;

constexpr int kFirstRaid = 1;
constexpr int kNoRoomToFind = 0;

// The requests on the way back from such a battle have fetched all that its screen shows.
Type ScreenOfBattle(eGAME_MODE mode) {
    switch (mode) {
        case eGAME_MODE::World:
        case eGAME_MODE::Invade: return Type::WorldMap;
        case eGAME_MODE::Arena: return Type::Arena;
        case eGAME_MODE::Colloseum: return Type::Colloseum;
        case eGAME_MODE::HellGate:
        case eGAME_MODE::HellGateHell: return Type::HellGate;
        default: return Type::None;
    }
}

}  // namespace

NUiGameLobbyMgr::NUiGameLobbyMgr(NLobby& lobby) : m_Lobby(lobby) {}

NUiGameLobbyMgr::~NUiGameLobbyMgr() {
    Clear();
}

bool NUiGameLobbyMgr::Init() {
    m_eCurUiType = Type::Hub;
    if (!CreateUiGame(Type::Hub, m_Lobby.GetRootNode())) {
        Clear();
        return false;
    }
    // A screen that cannot be built is only left out; clearing the lobby for it would leave the player nothing to tap.
    CreateUiGame(ScreenOfBattle(g_pNStage->GetGameMode()), GetScreenParent());
    return true;
}

void NUiGameLobbyMgr::Clear() {
    // A screen still open ends its visit with the lobby, as its close would: the next visit leads elsewhere.
    const auto open = [this](Type type) { return HasUiGame(type) && GetUiGame(type)->getParent(); };
    if (open(Type::Inven)) {
        m_eInvenReturnType = Type::None;
        m_nInvenReturnValue = kNoMenu;
    }
    if (open(Type::Shop)) m_eShopReturnType = Type::None;
    if (open(Type::VipLevel)) m_bVipFromShop = false;
    for (int type = 0; type < kLobbyUiTypeCount; ++type) DropUiGame(static_cast<Type>(type));
    m_Lobby.GetRootNode()->removeAllChildren();
}

NUiGame* NUiGameLobbyMgr::GetUiGame(eLOBBY_UI_TYPE type) const {
    const engine::Retained<NUiGame>* screen = AtOrNull(m_UiGames, type);
    return screen ? screen->get() : nullptr;
}

void NUiGameLobbyMgr::InitUiGame(eLOBBY_UI_TYPE type) {
    if (type == Type::Hub) return;
    g_pNIndicator->StartIndicator();
    CreateUiGame(type, GetScreenParent());
    g_pNIndicator->StopIndicator();
}

bool NUiGameLobbyMgr::CreateUiGame(eLOBBY_UI_TYPE type, engine::Node* parent) {
    const LobbyScreenTraits* traits = GetLobbyScreenTraits(type);
    if (!traits) return false;
    if (HasUiGame(type)) return true;

    // It is stored first, because its lists look for it here while it builds them.
    const engine::Retained<NUiGame> screen = traits->create();
    m_UiGames[type] = screen;
    if (!screen->Init(parent)) {
        // Dropped whatever its type: a half-built screen must neither be shown later nor take the lobby down with it.
        screen->removeFromParent();
        DropUiGame(type);
        return false;
    }
    if (type != Type::Hub) screen->setVisible(false);
    return true;
}

void NUiGameLobbyMgr::DropUiGame(eLOBBY_UI_TYPE type) {
    const engine::Retained<NUiGame> screen = std::exchange(m_UiGames[type], nullptr);
    // An attached screen is cleaned up when it leaves its parent.
    if (screen && !screen->getParent()) screen->cleanup();
}

void NUiGameLobbyMgr::ReLoadUiGame(eLOBBY_UI_TYPE type) {
    if (type != Type::DayPvP || !HasUiGame(type)) return;
    if (!GetUiGame(type)->isVisible()) return DropUiGame(type);

    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::Ready);
    SetLobbyUiVisible(Type::Hub);
    DropUiGame(type);
    SetLobbyUiVisible(type);
}

engine::Node* NUiGameLobbyMgr::GetScreenParent() const {
    NUiGameLobby* hub = getUiGameLobby();
    return hub ? hub->GetScreenArea() : m_Lobby.GetRootNode();
}

void NUiGameLobbyMgr::SetLobbyUiVisible(eLOBBY_UI_TYPE type) {
    if (!GetLobbyScreenTraits(type)) return;
    // Its rules change with the day of the week.
    if (type == Type::DayPvP) g_Http->SendGetServerDayReq();
    if (!ObtainUiGame(type) || !ObtainEntry(type) || type == m_eCurUiType) return;

    if (m_eCurUiType == Type::WorldMap) m_Lobby.SetWorldEntryGranted(false);
    if (m_eCurUiType == Type::Colloseum) m_Lobby.SetColloseumEntryGranted(false);
    SwitchTo(type);
    SelectMenuOnShow();
}

bool NUiGameLobbyMgr::ObtainUiGame(eLOBBY_UI_TYPE type) {
    if (type == Type::Hub || HasUiGame(type)) return true;

    const LobbyScreenTraits& traits = *GetLobbyScreenTraits(type);
    m_ePendingUiType = traits.NeedsServerData() ? type : Type::None;
    for (const LobbyScreenTraits::Request request : traits.firstRequests) {
        if (request) (g_Http->*request)();
    }
    if (!traits.NeedsServerData()) InitUiGame(type);
    return HasUiGame(type);
}

bool NUiGameLobbyMgr::ObtainEntry(eLOBBY_UI_TYPE type) const {
    if (type == Type::WorldMap && !m_Lobby.GetWorldEntryGranted()) {
        g_Http->SendCanInWorldReq();
        return false;
    }
    if (type == Type::Colloseum && !m_Lobby.GetColloseumEntryGranted()) {
        g_Http->SendBattleInfoReq();
        return false;
    }
    return true;
}

void NUiGameLobbyMgr::SwitchTo(eLOBBY_UI_TYPE type) {
    const Type oldType = std::exchange(m_eCurUiType, type);
    if (NUiGameLobby* hub = getUiGameLobby()) hub->SetVisibleLobbyUi(oldType, type);

    engine::Node* parent = GetScreenParent();
    if (NUiGame* screen = GetUiGame(type)) {
        screen->SetUiVisible(true, parent);
        // A screen still closing counts as visible, so the show leaves the close to run on and take it off its parent.
        if (NUiGame::IsClosing(screen)) screen->PlayUiOpenAni();
    }
    // The hub stays beneath every screen.
    NUiGame* oldScreen = oldType == Type::Hub ? nullptr : GetUiGame(oldType);
    if (oldScreen) oldScreen->SetUiVisible(false, parent);
}

// Showing a screen resets its tab, so the one asked for is selected afterwards.
void NUiGameLobbyMgr::SelectMenuOnShow() {
    NUiGameShop* shop = getUiGameShop();
    if (shop && m_eCurUiType == Type::Shop && m_nShopMenuOnShow != kNoMenu) {
        shop->SetSelectMenu(std::exchange(m_nShopMenuOnShow, kNoMenu));
    }
    NUiGameMission* missions = getUiGameMission();
    if (missions && m_eCurUiType == Type::Mission && m_nMissionMenuOnShow != kNoMenu) {
        const int menu = std::exchange(m_nMissionMenuOnShow, kNoMenu);
        missions->SetSubUiType(menu);
        missions->SetSelectMenu(menu);
    }
}

void NUiGameLobbyMgr::ShowShop(int menu) {
    m_nShopMenuOnShow = menu;
    SetLobbyUiVisible(Type::Shop);
    SelectMenuOnShow();
}

void NUiGameLobbyMgr::ShowMission(int menu) {
    m_nMissionMenuOnShow = menu;
    SetLobbyUiVisible(Type::Mission);
    SelectMenuOnShow();
}

void NUiGameLobbyMgr::ShowEventShop(ShopKind kind, eLOBBY_UI_TYPE returnType) {
    g_pNMyInfo->m_nEventShopType = kind;
    g_pNMyInfo->m_nEventShopBackType = returnType;
    SetLobbyUiVisible(Type::EventShop);
}

void NUiGameLobbyMgr::EnterRaidLobby() {
    if (g_RaidLobbyTcp->IsConnected()) {
        g_RaidLobbyTcp->SendGetRoomReq(std::max(g_pNRaidInfo->m_nSelectRaidID, kFirstRaid));
    } else {
        g_Http->SendGetRaidLobbyServerInfoReq(kNoRoomToFind);
    }
}

void NUiGameLobbyMgr::OfferDayPackage() {
    if (g_pNGameConfig->GetSeeOpening() && !g_pNScript->GetIsPlayScript() && g_pNMyInfo->m_bDayPackagePopUp) {
        g_Http->SendGetDayPackageListReq();
    }
}

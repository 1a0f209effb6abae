// The three request chains. Each request goes out when the reply before it has been handled, whatever that said, and
// input stays blocked from the first to the last.
#include <span>
#include <utility>

#include "battle/stage/NStage.h"
#include "core/Containers.h"
#include "core/NIndicator.h"
#include "core/scenes/NTitleScene.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lists/NUiScrollEvShopInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGamePatch.h"
#include "ui/popups/system/NUiGamePopUpIndigator.h"
#include "ui/screens/shop/NUiGameEventShop.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

// A request of a chain. None of them has members of its own.
struct NHttpConnector::stChainRequest {
    // A label for the progress display, not a key: HellHell names two requests and Shop names
    // several. Steps are told apart by id.
    std::string_view name;
    // Both the request to send and the reply that sets off the next step. An id may therefore
    // occur only once in a chain; a second entry would overwrite the first one's step.
    enWEBProtocol id;
    // A battle cannot change this list, so the way back to the lobby skips it.
    bool onlyAtLogin = false;
};

namespace {

using enum enWEBProtocol;
using Request = NHttpConnector::stChainRequest;

constexpr bool kOnlyAtLogin = true;

// These come first in ListsForLobby, so heroes and items are asked for before the lists that
// follow.
constexpr Request kOwnedLists[] = {{"Hero", GetHeroList}, {"Item", GetItemList}};

constexpr Request kArenaLists[] = {{"Arena", GetPvPTarget}, {"ArenaInfo", GetPvPRank}};
constexpr Request kColloseumLists[] = {{"Colloseum", GetColloseumRank}, {"ColloseumInfo", GetBattleZone}};
constexpr Request kDayPvPLists[] = {{"DayPvP", GetDayPvPTarget}, {"DayPvPInfo", GetDayPvPRank}};
constexpr Request kHellGateLists[] = {
    {"Hell", HellInfo},
    {"HellInfo", GetHellTable},
    {"HellHell", HellGateHellInfo},
    {"HellHell", GetHellGateHellTable},
};

// Requests go out in this order, one per reply. Of the 26 entries, 6 are marked for login only, so
// 20 remain on the way back from a battle.
constexpr Request kLobbyLists[] = {
    {"Map", GetMapInfo},
    {"Cave", GetCaveList},
    {"ArenaTeam", GetPvPTeam, kOnlyAtLogin},
    {"DayPvpTeam", GetDayPvPTeam, kOnlyAtLogin},
    {"MailStamina", MailGiftStaminaList},
    {"MailGift", MailPresentList},
    {"Chat", GetChatServerInfo, kOnlyAtLogin},
    {"Friend", GetRecommendFriendList},
    {"FriendInfo", GetAgreeFriendList},
    {"FriendList", GetGameFriendList},
    {"Guild", GetMyGuildInfo},
    {"GuildInfo_0", GetRecommendGuildList},
    {"GuildInfo_1", GetRequestStateGuildList},
    {"GuildInfo_2", GetGuildRanking},
    {"GuildInfo_3", GetGuildBattleRankList},
    {"Mission", GetMissionInfo},
    {"Gotcha", GetGotChaInfo},
    {"Tutorial", GetTutorial, kOnlyAtLogin},
    {"Bonus", GetUserBonus},
    {"Event", GetEventInfo},
    {"Package", GetPackageList, kOnlyAtLogin},
    {"EventLogin", GetEventLoginInfo, kOnlyAtLogin},
    {"Potion", GetPotion},
    {"SingleMode", GetSingleModeInfo},
    {"FBRewardTbl", GetFBRewardList},
    {"EvGotcha", GetTreasureHuntInfo},
};

constexpr std::string_view kShopStep = "Shop";
constexpr Request kShopLists[] = {
    {kShopStep, GetEventShopList}, {kShopStep, GetPvPShopList},       {kShopStep, GetColloseumShopList},
    {kShopStep, GetGuildShopList}, {kShopStep, GetSoulStoneShopList}, {kShopStep, GetRaidShopList},
};

// The lobby reopens the screen of the mode that was last played, so that screen's lists must be fresh.
std::span<const Request> ListsOfMode(eGAME_MODE mode) {
    // The spans point into constants that live as long as the program, so they stay valid after
    // the return. A mode without lists of its own adds nothing to the chain.
    switch (mode) {
        case eGAME_MODE::Arena: return kArenaLists;
        case eGAME_MODE::Colloseum: return kColloseumLists;
        case eGAME_MODE::HellGate:
        case eGAME_MODE::HellGateHell: return kHellGateLists;
        case eGAME_MODE::DayPvP: return kDayPvPLists;
        default: return {};
    }
}

std::vector<Request> ListsForLobby() {
    std::vector<Request> requests;
    // The mode is read when the chain is built. After an arena battle the list holds 2 + 2 + 26 =
    // 30 requests, before any login-only ones are dropped.
    for (const std::span<const Request> part :
         {std::span<const Request>(kOwnedLists), ListsOfMode(g_pNStage->GetGameMode()), {kLobbyLists}}) {
        requests.insert(requests.end(), part.begin(), part.end());
    }
    return requests;
}

// Once the shop screen exists, the slots are fetched only if none are held. Before that, they are
// fetched only when the shop is the screen about to open.
bool NeedsEventShopSlots() {
    if (screens::Switchboard().getUiGameEventShop()) return g_pNMyInfo->m_vecEventShopSlotInfo.empty();
    return screens::Switchboard().GetPendingUiType() == eLOBBY_UI_TYPE::EventShop;
}

// Progress appears on the patch screen at the title and in the popup during a battle. In any other
// scene, or when that screen or popup is absent, the call does nothing.
void ShowProgress(const std::string& name, int done, int total) {
    if (g_pNStage->GetSceneType() == eSCENE_TYPE::Title) {
        const NTitleScene* title = NTitleScene::GetRunning();
        if (NUiGamePatch* screen = title ? title->getUiGamePatch() : nullptr) screen->SetPacketProc(name, done, total);
    } else if (screens::InBattle()) {
        if (auto* popup = g_pNPopUpMgr->GetPopUp<NUiGamePopUpIndigator>()) popup->SetPacketProc(name, done, total);
    }
}

}  // namespace

void NHttpConnector::SendTitlePacket(enWEBProtocol firstKey) {
    g_pNMyInfo->ClearMailInfo(MailKind::Both);
    // Sends nothing itself: the chain starts moving when the reply to firstKey has been handled,
    // so the caller must see to that request.
    StartChain(ChainMode::TitleLoad, firstKey, ListsForLobby());
}

void NHttpConnector::SendGameToLobbyPacket() {
    g_pNMyInfo->ClearMailInfo(MailKind::Both);
    std::vector<Request> requests = ListsForLobby();
    // The marked lists were loaded at login and a battle leaves them as they are.
    std::erase_if(requests, [](const Request& request) { return request.onlyAtLogin; });
    StartChainNow(ChainMode::ReturnToLobby, requests);
}

void NHttpConnector::SendEvShopPacket() {
    std::vector<Request> requests(std::begin(kShopLists), std::end(kShopLists));
    if (NeedsEventShopSlots()) requests.push_back({kShopStep, GetEventShopSlot});
    StartChainNow(ChainMode::ShopRefresh, requests);
}

// A chain that is still running is replaced; its remaining replies find no step.
void NHttpConnector::StartChain(ChainMode mode, enWEBProtocol firstKey, std::span<const stChainRequest> requests) {
    m_eChainMode = mode;
    m_mapPacketFunc.clear();
    enWEBProtocol key = firstKey;
    for (const stChainRequest& request : requests) {
        // Each step is filed under the reply that comes before it. With first key A and requests B
        // and C, A sends B, B sends C, and C runs the end step. The id is captured by value
        // because the caller's list is gone by the time the replies arrive.
        m_mapPacketFunc[key] = {std::string(request.name), [this, id = request.id] { Send(id); }};
        key = request.id;
    }
    m_mapPacketFunc[key] = mode == ChainMode::ShopRefresh
                               ? stPacketFunc{std::string(kShopStep), [this] { ProcEvShopPackeEnd(); }}
                               : stPacketFunc{"End", [this] { ProcTitlePackeEnd(); }};
    // Counts the end step as well: 24 requests started by StartChainNow make 23 sending steps and
    // 1 end step, so 24 in all.
    m_nChainTotal = SizeOf(m_mapPacketFunc);
    UpdateChainIndicator();
}

void NHttpConnector::StartChainNow(ChainMode mode, std::span<const stChainRequest> requests) {
    // The list must not be empty, since its first entry is taken as the key. The steps are in
    // place before the first request leaves, so its reply is sure to find one.
    StartChain(mode, requests.front().id, requests.subspan(1));
    Send(requests.front().id);
}

void NHttpConnector::SendNextMapFunc(enWEBProtocol id) {
    const auto found = m_mapPacketFunc.find(id);
    // Called for replies outside a chain too, and these stop here. So does a repeated reply,
    // because its step has been erased.
    if (found == m_mapPacketFunc.end()) return;

    // A copy, because an end step opens screens, which may start another chain.
    const stPacketFunc step = found->second;
    step.fn();
    // Erased by id and not through the iterator, which is no longer valid if the step has started
    // another chain and so cleared the map.
    m_mapPacketFunc.erase(id);

    if (m_eChainMode != ChainMode::ShopRefresh) {
        // The finished step is already gone from the map: with 24 in all, the first reply shows 1
        // of 24 and the end step 24 of 24.
        ShowProgress(step.name, m_nChainTotal - SizeOf(m_mapPacketFunc), m_nChainTotal);
    }
    if (m_mapPacketFunc.empty()) EndChain();
}

void NHttpConnector::EndChain() {
    m_mapPacketFunc.clear();
    m_eChainMode = ChainMode::None;
    UpdateChainIndicator();
}

// Needed when a request of the chain gets an answer meant for another one: the step that waits for
// it would otherwise hold the indicator and block input for good.
void NHttpConnector::AbandonChain() {
    EndChain();
    // The progress popup has no button, and would cover the screen for good.
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::Indigator);
}

// A chain holds one level of the indicator, but lets go while the player has to answer the offer to resend.
void NHttpConnector::UpdateChainIndicator() {
    const bool hold = m_eChainMode != ChainMode::None && m_vecFailedRequest.empty();
    // Stores the new state and compares it with the old one, so repeated calls start or stop the
    // indicator only on a change and its levels stay balanced.
    if (hold == std::exchange(m_bChainHoldsIndicator, hold)) return;
    if (hold) {
        g_pNIndicator->StartIndicator();
    } else {
        g_pNIndicator->StopIndicator();
    }
}

void NHttpConnector::ProcTitlePackeEnd() {
    if (!screens::InLobby()) g_pNStage->GoLobbyScene();
}

void NHttpConnector::ProcEvShopPackeEnd() {
    // If the shop was waiting for these lists, it is opened here and needs no further update.
    // Otherwise only a shop already in view is refreshed.
    if (!screens::InLobby() || screens::OpenAwaited(eLOBBY_UI_TYPE::EventShop)) return;
    if (NUiGameEventShop* shop = screens::IfVisible(screens::Switchboard().getUiGameEventShop())) {
        shop->UpdateInfo();
        if (NUiScrollEvShopInfo* offers = shop->getScrollShop()) offers->SetVisibleTip(NUiScrollEvShopInfo::kNoTip);
    }
}

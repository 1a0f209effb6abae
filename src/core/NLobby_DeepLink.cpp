/*
 * Turns the stored link into an open screen, shop or popup. A link with a slash is split into a
 * screen word and a tab word; one without is looked up among the screens, then among the shops,
 * and last compared with two words of its own. A link that matches nothing opens nothing. The
 * stored link is only read here, so a second call leads to the same place again.
 */
#include <span>
#include <string_view>

#include "core/Containers.h"
#include "core/NLobby.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

using Screen = eLOBBY_UI_TYPE;

enum Text { kJoinAGuildFirst = 1722 };

template <class Target>
struct Link {
    std::string_view name;
    Target target;
};

constexpr Link<Screen> kScreenLinks[] = {
    {"Colloseum", Screen::Colloseum}, {"Pvp", Screen::Arena},     {"DayPvP", Screen::DayPvP},
    {"Guild", Screen::Guild},         {"Friend", Screen::Friend}, {"Gotcha", Screen::Gotcha},
    {"HellGate", Screen::HellGate},   {"Cave", Screen::Cave},     {"WorldMap", Screen::WorldMap},
    {"Mail", Screen::Mail},
};

constexpr Link<ShopKind> kEventShopLinks[] = {
    {"PvpShop", ShopKind::PvP},
    {"ColloseumShop", ShopKind::Colloseum},
    {"EventShop", ShopKind::Event},
    {"GuildShop", ShopKind::Guild},
};

// In the order of their screens' tabs.
constexpr std::string_view kShopTabs[] = {"Package", "Gem", "Gold", "Potion", "Shild"};
constexpr std::string_view kMissionTabs[] = {"Day", "Week", "Sum", "Event"};

// An unknown word leads to the first tab.
int TabOf(std::span<const std::string_view> tabs, std::string_view word) {
    // A search without a hit must come out below zero for `max` to turn it into tab 0.
    return std::max(IndexBy(tabs, std::identity{}, word), 0);
}

void ShowTabLink(NUiGameLobbyMgr& switchboard, std::string_view screen, std::string_view tab) {
    if (screen == "Shop") {
        switchboard.ShowShop(TabOf(kShopTabs, tab));
    } else if (screen == "Mission") {
        switchboard.ShowMission(TabOf(kMissionTabs, tab));
    }
}

}  // namespace

void NLobby::ShowDeepLinkUi() {
    const std::string_view link = m_strDeepLink;
    // `Shop/Gold` becomes `Shop` and `Gold`, which is tab 2. Only the first slash splits, so
    // `Shop/Gold/1` looks for a tab `Gold/1` and lands on tab 0. A bare `Shop` never gets here and
    // matches nothing below.
    if (const std::size_t slash = link.find('/'); slash != std::string_view::npos) {
        ShowTabLink(*m_pLobbyMgr, link.substr(0, slash), link.substr(slash + 1));
    } else if (const auto* screen = FindBy(kScreenLinks, &Link<Screen>::name, link)) {
        m_pLobbyMgr->SetLobbyUiVisible(screen->target);
    } else if (const auto* shop = FindBy(kEventShopLinks, &Link<ShopKind>::name, link)) {
        // With the way back set, or the shop's back button would lead nowhere.
        m_pLobbyMgr->ShowEventShop(shop->target, Screen::Hub);
    } else if (link == "Flag") {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Flag);
    } else if (link == "GuildBattle") {
        // An empty member list is taken to mean that the player has no guild.
        if (g_pNGuildInfo->m_vecMyGuildMemberInfo.empty()) return ShowMessage(kJoinAGuildFirst);
        m_pLobbyMgr->SetLobbyUiVisible(Screen::GuildBattle);
    }
}

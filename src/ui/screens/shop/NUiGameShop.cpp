/*
 * Runs the tabs of the shop and the trip to the VIP screen and back. A tap goes through
 * SetSelectMenu, which either selects the tab and lets InitShopItem swap the package strip and the
 * goods list, or leaves for the VIP screen with the selection untouched. The switchboard's
 * m_bVipFromShop marks that trip, so that the next opening keeps the tab instead of starting on
 * the packages.
 */
#include "ui/screens/shop/NUiGameShop.h"

#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lists/NUiScrollShopInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag { kFirstTab = 3, kTabStride = 3, kGoodsPane = 25, kGoodsView = 26, kPackagePane = 89, kPackageView = 90 };

// In the order of NUiGameShop::Tab, so index 5 captions kVipTab.
constexpr int kTabCaptions[] = {1100, 297, 298, 56, 320, 318};

}  // namespace

NUiGameShop::NUiGameShop() = default;
NUiGameShop::~NUiGameShop() = default;

bool NUiGameShop::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_shop.ngui")) return false;
    m_eOpenType = eUI_OPEN_TYPE::Right;

    m_UiPaneVip = Find(kPackagePane);
    m_UiPaneItem = Find(kGoodsPane);
    for (int tab = 0; tab < SizeOf(kTabCaptions); ++tab)
        m_Tabs.Add(*this, kFirstTab + tab * kTabStride, kTabCaptions[tab]);
    m_Tabs.BindTaps(*this, &NUiGameShop::OnMenuUp);

    m_ScrollShop = CreateList<NUiScrollShopInfo>(*this, kGoodsView);
    m_ScrollShop->SetVisibleTip(NUiScrollShopInfo::kNoTip);

    m_UiScrollPackage = Find<NUiScrollView>(kPackageView);
    // Needs m_UiScrollPackage from the line above, whose container it sizes.
    InitPackage();
    SetUiVisible(false, parent);
    return true;
}

NUiScrollShopInfo* NUiGameShop::getScrollShop() const {
    return m_ScrollShop;
}

void NUiGameShop::SetUiVisible(bool show, engine::Node* parent) {
    // Only a real opening resets the tab; showing a shop that is already open leaves it alone.
    if (show && (!isVisible() || IsClosing(this))) {
        NUiGameLobbyMgr& switchboard = screens::Switchboard();
        if (switchboard.m_bVipFromShop) {
            // Back from the VIP screen, on the tab that was left.
            switchboard.m_bVipFromShop = false;
        } else {
            if (g_pNMyInfo->m_bDayPackagePopUp2) g_Http->SendGetDayPackageList2Req();
            SetSelectMenu(kPackageTab);
        }
    }
    NUiGame::SetUiVisible(show, parent);
}

void NUiGameShop::OnCompleteClose() {
    screens::Switchboard().m_eShopReturnType = eLOBBY_UI_TYPE::None;
    NUiGame::OnCompleteClose();
}

void NUiGameShop::OnMenuUp(int tab) {
    SetSelectMenu(tab);
}

void NUiGameShop::SetSelectMenu(int tab) {
    // kVipTab is not selected below, so a tap on it passes the check for the current tab each
    // time.
    if (tab < 0 || tab > kVipTab || tab == GetSelectMenu()) return;
    if (m_ScrollShop) m_ScrollShop->SetVisibleTip(NUiScrollShopInfo::kNoTip);
    if (tab == kVipTab) {
        screens::Switchboard().m_bVipFromShop = true;
        screens::Switchboard().SetLobbyUiVisible(eLOBBY_UI_TYPE::VipLevel);
        return;
    }
    m_Tabs.Select(tab);
    InitShopItem();
}

void NUiGameShop::InitShopItem() {
    const bool packages = GetSelectMenu() == kPackageTab;
    Show(m_UiPaneVip, packages);
    Show(m_UiPaneItem, !packages);
    // One list serves all the goods tabs and is redrawn on each change; the packages were built by
    // InitPackage.
    if (!packages && m_ScrollShop) m_ScrollShop->UpdateList();
}

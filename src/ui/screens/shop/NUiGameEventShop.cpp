/*
 * Keeps one screen for several shops and redraws it for the kind in g_pNMyInfo->m_nEventShopType,
 * which SetSubUiType writes and SetUiVisible reads back. A change of shop and a refresh both run
 * as a chain: the list fades out, a callback redraws it while it cannot be seen, it fades in, and
 * OnFadeInEnd lowers the m_Busy that was raised at the start. When the list is missing or the
 * screen is off stage, the chain is skipped and UpdateInfo draws the new state directly.
 */
#include "ui/screens/shop/NUiGameEventShop.h"

#include "core/NHelper.h"
#include "core/ToInt.h"
#include "engine/actions/Actions.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lists/NUiScrollEvShopInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/script/NScript.h"
#include "ui/screens/shop/RotatingShops.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

using namespace engine::act;

namespace {

// Widget tags of gui_event_shop.ngui; they have to match that layout.
enum Tag {
    kFirstTab = 3,
    kTabStride = 3,
    kRefreshButton = 22,
    kFixedCaption = 25,
    kListView = 26,
    kCurrencyBlock = 91,
    kCurrencyIcon = 93,
    kCurrency = 94,
    kFadingPane = 95,
    kTitle = 97,
};

enum Text { kRotates = 96, kNextGoodsIn = 227, kRefreshFor = 296 };

// Shared by the list and the panes around it, which keeps their fades in step.
constexpr float kFadeSeconds = 0.3f;
// Marks the list's own fade, so that FadeList can stop that one and leave other actions alone.
constexpr int kListFadeTag = 5101;

}  // namespace

NUiGameEventShop::NUiGameEventShop() = default;
NUiGameEventShop::~NUiGameEventShop() = default;

bool NUiGameEventShop::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_event_shop.ngui")) return false;
    m_eOpenType = eUI_OPEN_TYPE::Right;

    SetCaptions({{kFixedCaption, kRotates}, {kTitle, kNextGoodsIn}});
    m_UiTextTitle = FindText(kTitle);
    m_UiTextMoney = FindText(kCurrency);
    m_UiPaneMoneyIcon = Find(kCurrencyIcon);
    for (int tab = 0; tab < kShopKindCount; ++tab) {
        // Tab 2, for example, sits at tag 3 + 2 * 3 = 9. The result is used without a null check,
        // so every kind below kShopKindCount needs an entry.
        m_Tabs.Add(*this, kFirstTab + tab * kTabStride, GetRotatingShopUi(static_cast<ShopKind>(tab))->captionId);
    }
    m_Tabs.BindTaps(*this, &NUiGameEventShop::OnMenuUp);

    m_ScrollShop = CreateList<NUiScrollEvShopInfo>(*this, kListView);
    m_ScrollShop->SetVisibleTip(NUiScrollEvShopInfo::kNoTip);
    BindTap(kRefreshButton, &NUiGameEventShop::OnRefreshUp);
    SetUiVisible(false, parent);
    return true;
}

NUiScrollEvShopInfo* NUiGameEventShop::getScrollShop() const {
    return m_ScrollShop;
}

void NUiGameEventShop::SetUiVisible(bool show, engine::Node* parent) {
    NUiGame::SetUiVisible(show, parent);
    if (!show) return;
    const int kind = ToInt(g_pNMyInfo->m_nEventShopType);
    // On the call from OnGoAnotherShopFadeOutEnd the kind is already set, so this returns at once
    // and does not start a second fade.
    SetSubUiType(kind);
    SetSelectMenu(kind);
    UpdateInfo();
}

void NUiGameEventShop::OnCompleteOpen() {
    const stRotatingShopUi* shop = GetShownRotatingShopUi();
    if (!shop) return;
    // The goods are asked for only once their time has run out; each shop brings its own request
    // as a member pointer.
    if (g_pNMyInfo->m_fEventShopRemainSec[shop->kind] <= 0) (g_Http->*shop->requestList)();
    if (shop->tutorial && !g_pNMyInfo->GetIsEventID(*shop->tutorial)) g_pNScript->PlayScriptTutorial(*shop->tutorial);
}

void NUiGameEventShop::OnCompleteClose() {
    NUiGame::OnCompleteClose();
    if (m_ScrollShop) m_ScrollShop->SetVisibleTip(NUiScrollEvShopInfo::kNoTip);
}

// A tab taken as the screen goes, by a second finger on the way out, fades the list on after the screen has left the
// stage, where actions stand still. The fade goes on when the screen comes back, without holding the touches again.
void NUiGameEventShop::onExit() {
    m_Busy.Lower();
    NUiGame::onExit();
}

void NUiGameEventShop::OnMenuUp(int tab) {
    // A tap on the tab already open ends in the first check of SetSubUiType, so nothing fades.
    SetSubUiType(tab);
    SetSelectMenu(tab);
}

void NUiGameEventShop::SetSelectMenu(int tab) {
    if (tab < 0 || tab >= kShopKindCount) return;
    m_Tabs.Select(tab);
}

void NUiGameEventShop::SetSubUiType(int kind) {
    if (kind == GetSubUiType() || !GetRotatingShopUi(static_cast<ShopKind>(kind))) return;
    // Has to be read before the base class overwrites the old kind.
    const bool first = GetSubUiType() == kNoSubUiType;
    NUiGame::SetSubUiType(kind);
    // Written before the back bar and the fade, because the redraw halfway through the fade takes
    // the kind from here.
    g_pNMyInfo->m_nEventShopType = static_cast<ShopKind>(kind);
    // The back bar is titled by the open shop kind; it is otherwise only redrawn when the screen changes.
    screens::Switchboard().UpdateBackInfo();
    // The first shop to show needs no fade: the screen itself is coming in.
    if (!first) PlayGoAnotherShopList();
}

// Stopping the running fade also drops its callback, so a newer chain replaces an older one
// instead of both finishing. Without a view the callback runs directly, which still brings the
// chain to its end.
void NUiGameEventShop::FadeList(bool in, void (NUiGameEventShop::*then)()) {
    NUiScrollView* view = m_ScrollShop ? m_ScrollShop->getUiScroll() : nullptr;
    if (!view) return (this->*then)();
    view->stopActionByTag(kListFadeTag);
    view->runAction(Sequence(in ? FadeIn(kFadeSeconds) : FadeOut(kFadeSeconds), Call(this, then)), kListFadeTag);
}

void NUiGameEventShop::PlayGoAnotherShopList() {
    if (!m_ScrollShop || !m_ScrollShop->getUiScroll() || !isRunning()) return UpdateInfo();
    m_Busy.Raise();
    m_ScrollShop->TipVisibleOff();
    for (engine::Node* pane : {Find(kRefreshButton), Find(kCurrencyBlock), Find(kFadingPane)}) {
        // Out and in take 0.3 + 0.3 = 0.6 seconds, as long as the list's two fades, so the
        // currency and the button change while they are faded out.
        if (pane) pane->runAction(Sequence(FadeOut(kFadeSeconds), FadeIn(kFadeSeconds)));
    }
    FadeList(false, &NUiGameEventShop::OnGoAnotherShopFadeOutEnd);
}

void NUiGameEventShop::OnGoAnotherShopFadeOutEnd() {
    // Runs at the turning point of the fade: the redraw comes first, then the same request and
    // tutorial checks as after a normal opening.
    SetUiVisible(true);
    OnCompleteOpen();
    FadeList(true, &NUiGameEventShop::OnFadeInEnd);
}

void NUiGameEventShop::OnFadeInEnd() {
    m_Busy.Lower();
}

void NUiGameEventShop::UpdateInfo() {
    if (m_ScrollShop) m_ScrollShop->UpdateList();
    UpdateTimeInfo();
    UpdateMoneyInfo();
}

void NUiGameEventShop::RefreshInfo() {
    if (m_ScrollShop) m_ScrollShop->ReUpdateList();
    UpdateTimeInfo();
    UpdateMoneyInfo();
}

void NUiGameEventShop::UpdateTimeInfo() {
    const stRotatingShopUi* shop = GetShownRotatingShopUi();
    if (!shop) return;
    // The cast drops the fraction: 59.9 seconds left are shown as 59.
    const auto seconds = static_cast<int>(g_pNMyInfo->m_fEventShopRemainSec[shop->kind]);
    SetText(m_UiTextTitle, FormatText("%s {color;255;255;255;%s}", GameText(kNextGoodsIn),
                                      NHelper::GetConvertSecToTime(seconds, false)));
}

void NUiGameEventShop::ShowCurrency(int amount) {
    SetText(m_UiTextMoney, FormatText("%d", amount));
}

void NUiGameEventShop::UpdateMoneyInfo() {
    NUiPane* block = Find(kCurrencyBlock);
    const stRotatingShopUi* shop = GetShownRotatingShopUi();
    if (!m_UiTextMoney || !m_UiPaneMoneyIcon || !block || !shop) return;
    // A shop without a currency of its own hides the whole block, and the amount and icon are left
    // as they were.
    Show(block, shop->currency != nullptr);
    if (!shop->currency) return;
    ShowCurrency(g_pNMyInfo->*shop->currency);
    SetFrame(m_UiPaneMoneyIcon, shop->currencyFrame);
    m_UiPaneMoneyIcon->setScale(1.0f);
}

void NUiGameEventShop::OnRefreshUp() {
    const int price = g_pNMyInfo->m_nEventShopRefreshPrice[g_pNMyInfo->m_nEventShopType];
    // Having exactly the price is enough: 50 gems pass for a price of 50. The popup only asks; no
    // request is sent from here.
    if (g_pNMyInfo->m_nCash < price) return ShowNotEnoughCash(eLOBBY_UI_TYPE::EventShop);
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskRefreshShop, nullptr, GameText(kRefreshFor, NHelper::GetCommaString(price)));
}

// A screen off stage runs no actions, so it shows the new state at once and holds nothing.
void NUiGameEventShop::PlayRefreshList() {
    if (!m_ScrollShop || !m_ScrollShop->getUiScroll() || !isRunning()) return UpdateInfo();
    m_Busy.Raise();
    FadeList(false, &NUiGameEventShop::OnRefreshFadeOutEnd);
}

void NUiGameEventShop::OnRefreshFadeOutEnd() {
    // Kind and tab have not changed, so a redraw is enough here, without the steps of a shop
    // change.
    UpdateInfo();
    FadeList(true, &NUiGameEventShop::OnFadeInEnd);
}

void NUiGameEventShop::PlaySoldOut(int offerId) {
    if (m_ScrollShop) m_ScrollShop->PlaySoldOut(offerId);
}

void NUiGameEventShop::PlayBuySlot(int slotId) {
    if (!m_ScrollShop) return;
    if (isRunning()) {
        m_ScrollShop->PlayBuySlot(slotId);
    } else {
        // The slot's animation would stand still off stage, so the list is brought up to date
        // without it.
        m_ScrollShop->ReUpdateList();
    }
}

/*
 * Fills in the stamina offer and decides where a tap on the buy button leads: to the notice about
 * missing cash, to the purchase request, or to the popup that says no purchases are left.
 * SetBuyCount both shows and stores the counts, and until it is called the count left is 0, so a
 * buy tap cannot send the request.
 */
#include "ui/popups/shop/NUiGamePopUpBuyStamina.h"

#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/popups/shop/NUiGamePopUpLackChangeCount.h"
#include "ui/popups/shop/StaminaPurchases.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kHeading = 9,
    kQuestion = 10,
    kPrice = 14,
    kStamina = 17,
    kPurchases = 19,
    kCloseButton = 20,
    kCloseCaption = 22,
    kBuyButton = 23,
    kBuyCaption = 25,
};

enum Text { kOk = 13, kCancel = 14, kBuyStamina = 1950, kAskBuyStamina = 1951 };

}  // namespace

void NUiGamePopUpBuyStamina::CustomizeByType() {
    SetCaptions({{kBuyCaption, kOk}, {kCloseCaption, kCancel}, {kHeading, kBuyStamina}, {kQuestion, kAskBuyStamina}});
    SetNumber(FindText(kPrice), kCashPrice);
    SetNumber(FindText(kStamina), kStaminaBought);
    BindTap(kCloseButton, &NUiGamePopUpBase::Close);
    BindTap(kBuyButton, &NUiGamePopUpBuyStamina::OnDoneUp);
}

void NUiGamePopUpBuyStamina::SetBuyCount(int left, int maximum) {
    m_nBuyCount = left;
    m_nMaxBuyCount = maximum;
    ShowStaminaPurchases(FindText(kPurchases), left, maximum);
}

void NUiGamePopUpBuyStamina::OnDoneUp() {
    // Cash is tested first, so a player short of both cash and purchases hears only about the
    // cash.
    if (g_pNMyInfo->m_nCash < kCashPrice) return ShowNotEnoughCash(eLOBBY_UI_TYPE::Hub);
    if (m_nBuyCount > 0) return g_Http->SendBuyStaminaReq();
    Close();
    if (auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpLackChangeCount>()) {
        popup->SetBuyCount(m_nBuyCount, m_nMaxBuyCount);
    }
}

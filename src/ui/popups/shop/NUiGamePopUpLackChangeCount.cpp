/*
 * Sets the texts of the notice, shows the counts it is given and leads on to the shop's cash tab.
 * The counts are drawn at once and not stored, so whoever adds the popup has to call SetBuyCount,
 * as NUiGamePopUpBuyStamina does.
 */
#include "ui/popups/shop/NUiGamePopUpLackChangeCount.h"

#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/shop/StaminaPurchases.h"
#include "ui/screens/shop/NUiGameShop.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kHeading = 9,
    kMessage = 10,
    kAdvice = 12,
    kPurchases = 13,
    kCloseButton = 15,
    kCloseCaption = 17,
    kShopButton = 18,
    kShopCaption = 20,
};

enum Text { kCancel = 14, kCharge = 1860, kNoneLeft = 1953, kComeBack = 1954, kRaiseVip = 1955 };

}  // namespace

void NUiGamePopUpLackChangeCount::CustomizeByType() {
    SetCaptions({{kShopCaption, kCharge},
                 {kCloseCaption, kCancel},
                 {kHeading, kNoneLeft},
                 {kMessage, kComeBack},
                 {kAdvice, kRaiseVip}});
    BindTap(kCloseButton, &NUiGamePopUpBase::Close);
    BindTap(kShopButton, &NUiGamePopUpLackChangeCount::OnDoneUp);
}

void NUiGamePopUpLackChangeCount::SetBuyCount(int left, int maximum) {
    ShowStaminaPurchases(FindText(kPurchases), left, maximum);
}

void NUiGamePopUpLackChangeCount::OnDoneUp() {
    // The notice closes before the shop is shown, so it is not left open over the new screen.
    Close();
    screens::Switchboard().ShowShop(NUiGameShop::kCashTab);
}

/*
 * Sets the texts of the pass offer, binds its close button and shows the price from the package
 * table. The price is read once, while the popup is being set up, and nothing here refreshes it
 * later.
 */
#include "ui/popups/shop/NUiGamePopUpVip.h"

#include "core/NHelper.h"
#include "data/ShopTables.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kTitle = 9,
    kFirstBenefit = 12,
    kSecondBenefit = 13,
    kThirdBenefit = 14,
    kFourthBenefit = 15,
    kPrice = 16,
    kPriceCaption = 17,
    kCloseButton = 18,
    kCloseCaption = 20,
    kBuyCaption = 23,
};

enum Text {
    kCancel = 14,
    kBuy = 264,
    kPriceWord = 1826,
    kVipPass = 1830,
    kBenefit1 = 1835,
    kBenefit2 = 1836,
    kBenefit3 = 1837,
    kBenefit4 = 1838,
};

}  // namespace

void NUiGamePopUpVip::CustomizeByType() {
    // Each pair is a widget's tag and then a text number: the first puts text 1830 on widget 9.
    // The two enums are separate numberings, so 14 is both a benefit's tag and the cancel text.
    SetCaptions({{kTitle, kVipPass},
                 {kFirstBenefit, kBenefit1},
                 {kSecondBenefit, kBenefit2},
                 {kThirdBenefit, kBenefit3},
                 {kFourthBenefit, kBenefit4},
                 {kPriceCaption, kPriceWord},
                 {kCloseCaption, kCancel},
                 {kBuyCaption, kBuy}});
    NUiText* price = FindText(kPrice);
    const TblPackage* package = g_pNTblPackage->GetRecord(kVipPackage);
    // The server lists the packages with the shop; until then there is no price to show.
    Show(price, package != nullptr);
    SetFontName(price, NHelper::GetPriceFont());
    SetText(price, NHelper::GetCommaStringShopByTblPackage(package));
    BindTap(kCloseButton, &NUiGamePopUpBase::Close);
}

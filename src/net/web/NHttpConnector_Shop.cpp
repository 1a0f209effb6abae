// The main shop: its products, its packages, and the two packages on offer for the day.
#include "battle/stage/NStage.h"
#include "core/Format.h"
#include "core/Saturate.h"
#include "data/GameText.h"
#include "data/ServerTables.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "platform/NIgaWorks.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lists/NUiScrollShopInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/shop/NUiGamePopUpDayPackage.h"
#include "ui/screens/shop/NUiGameShop.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

enum Text {
    kNotOnSale = 299,
    kCountUnit = 1122,
    kBought = 1129,
    kPackageLimitReached = 1181,
    kPackageNotOnSale = 1182,
    kPackageMailed = 1183,
    kVipPackageBought = 1865,
    kVipLevelTooLow = 1866,
};

enum class ProductResult { Ok = kResultOk, NotOnSale = -1, NoCash = -2 };
// These codes do not match ProductResult: -2 is a lack of cash for a product but a package that is
// not on sale here. No member stands for -3.
enum class PackageResult {
    Ok = kResultOk,
    Unknown = -1,
    NotOnSale = -2,
    NoCash = -4,
    LimitReached = -5,
    VipPackageBought = -6,
    VipLevelTooLow = -7,
};

void ReportPurchase(const std::string& name) {
    // The name ends up in the tracking step, so renaming a product or package in its table also
    // changes the step that is reported.
    g_pNIgaWorks->ReportStep(FormatText("Buy %s", name));
}

// Unlike a rotating shop's reply, this one carries the size of the whole stack.
void StoreBoughtItem(const JsonView& reply) {
    const int serial = reply.Int("SID");
    // A product without an item has no positive serial number. Stopping here keeps an empty stack
    // out of the inventory.
    if (serial <= 0) return;
    const int count = reply.Count("ItemCount");
    if (stItemInfo* stack = g_pNMyInfo->GetItemInfoSID(serial)) {
        // Replaces the count and does not add to it: when 3 are bought on top of 5, the reply says
        // 8, and adding would give 13.
        stack->nCount = count;
    } else {
        g_pNMyInfo->AddItemInfo({.nSID = serial, .nID = reply.Int("ItemID"), .nCount = count, .bNew = true});
    }
}

std::string DescribePurchase(const TblShop& product, bool isFirst) {
    const bool hasBonus = product.bonus > 0 || (isFirst && product.firstBonus > 0);
    return hasBonus ? FormatText("%s + %d%s", product.name, product.bonus, GameText(kCountUnit)) : product.name;
}

void AnnouncePurchase(const TblShop& product) {
    ReportPurchase(product.name);
    // Must be worked out before the id is added to the list below, or no purchase would ever count
    // as the first.
    const bool isFirst = !Contains(g_pNMyInfo->m_vecBuyShopNID, product.productId);
    ShowMessage(GameText(kBought, DescribePurchase(product, isFirst)));
    // The id is in the list already, so returning here avoids a second entry and a needless
    // redraw.
    if (!isFirst) return;

    // The list stops advertising the first-purchase bonus.
    g_pNMyInfo->AddBuyShopNID(product.productId);
    const NUiGameShop* shop = screens::Switchboard().getUiGameShop();
    // Both the shop screen and its list may be absent; the id is remembered either way.
    if (NUiScrollShopInfo* list = shop ? shop->getScrollShop() : nullptr) list->ReUpdateList();
}

void AcceptProduct(const JsonView& reply) {
    NMyInfo& me = *g_pNMyInfo;
    // The balances in the reply are taken over as they stand, with no price subtracted locally.
    me.SetCash(reply.Int("Cash"));
    me.SetMoney(reply.Int("Gold"), false);
    StoreStamina(reply);
    me.SetCityShieldSec(reply.Int("DefenceSec"));
    StoreBoughtItem(reply);

    // An id missing from the product table costs only the message, the tracking step and the
    // first-purchase mark. The balances and the item are stored by then.
    if (const TblShop* product = g_pNTblShop->GetRecord(reply.Int("nID"))) AnnouncePurchase(*product);
    g_pNStage->PlayEffectSound("FX_Cashshop");
}

void CountPackagePurchase(int packageId) {
    // Read before either write, so both work from the old count: a package bought twice before is
    // passed on with 2 and then set to 3.
    const int bought = g_pNMyInfo->GetBuyPackageCount(packageId);
    // The server may have listed the package with a count of 0.
    g_pNMyInfo->AddBuyPackageCount(packageId, bought);
    // The addition is done in 64 bits, so a count at the top of the int range cannot overflow
    // before it is narrowed.
    g_pNMyInfo->SetBuyPackageCount(packageId, SaturatedInt(std::int64_t{bought} + 1));
}

void AcceptPackage(const JsonView& reply) {
    // Stored ahead of the lookup, so the balance is right even for a package that the table does
    // not hold.
    g_pNMyInfo->SetCash(reply.Int("Cash"));
    const TblPackage* package = g_pNTblPackage->GetRecord(reply.Int("nID"));
    if (!package) return;

    ReportPurchase(package->name);
    // Has to precede UpdatePackageInfo below, so that the screen redraws with the new count.
    CountPackagePurchase(package->packageId);
    // The contents are not in this reply but come by mail, so nothing is added to the inventory
    // here and the mail list is requested instead.
    g_Http->SendMailPresentListReq();
    ShowMessage(kPackageMailed);
    if (NUiGameShop* shop = screens::IfVisible(screens::Switchboard().getUiGameShop())) shop->UpdatePackageInfo();
    g_pNStage->PlayEffectSound("FX_Cashshop");
}

stDayPackageInfo ReadDayPackage(const JsonView& reply) {
    stDayPackageInfo package{.nIndex = reply.Int("idx"),
                             .nID = reply.Int("nID"),
                             .nWeek = reply.Int("nWeek"),
                             .nPriceType = reply.Int("ePriceType"),
                             .nStorePrice = reply.Count("nPriceAND"),
                             .strName = reply.Text("szName"),
                             .strProductID = reply.Text("szProductIDAND"),
                             .nPrice = reply.Int("nPrice")};
    // The size of the Reward array sets how many numbered groups are read. Each group shares one
    // index, so the type, id, count and grade numbered 0 make up the first reward; groups beyond
    // the array are ignored.
    for (int i = 0; i < SizeOf(package.Reward); ++i) {
        package.Reward[i] = {reply.Enum<eREWARD_TYPE>(Key("eType_", i)), reply.Int(Key("nID_", i)),
                             reply.Count(Key("nCount_", i)), reply.Int(Key("eGrade_", i))};
    }
    return package;
}

void ShowDayPackage(const JsonView& reply, stDayPackageInfo& stored, NUiGamePopUpDayPackage::Offer offer) {
    // Any other result opens no popup and leaves the stored package unchanged.
    if (reply.Result() != kResultOk) return;
    // Must be written before the popup is updated: the popup is told only which of the two offers
    // to show and not given the data itself.
    stored = ReadDayPackage(reply);
    if (auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpDayPackage>()) popup->UpdateInfo(offer);
}

}  // namespace

void NHttpConnector::SendGetShopListReq() {
    Send(enWEBProtocol::GetShopList);
}

void NHttpConnector::RecvGetShopListAck(const JsonView& reply) {
    FillTable(*g_pNTblShop, reply.Member("LIST"));
    // The reply lists all earlier purchases anew. AnnouncePurchase relies on this list to tell a
    // first purchase from a repeated one.
    g_pNMyInfo->ClearBuyShopNID();
    // The products are stored by now, but the awaited shop opens only for a reply that also lists
    // the purchases.
    if (!reply.Has("BUYLIST")) return;
    for (const JsonView& row : reply.List("BUYLIST")) g_pNMyInfo->AddBuyShopNID(row.Int("nID"));
    screens::OpenAwaited(eLOBBY_UI_TYPE::Shop);
}

void NHttpConnector::SendBuyShopItemReq(int productId) {
    Send(enWEBProtocol::BuyShopItem, {{"nID", productId}});
}

void NHttpConnector::RecvBuyShopItemAck(const JsonView& reply) {
    switch (reply.Enum<ProductResult>("Result")) {
        case ProductResult::Ok: AcceptProduct(reply); break;
        case ProductResult::NotOnSale: ShowMessage(kNotOnSale); break;
        case ProductResult::NoCash: ShowNotEnoughCash(); break;
    }
}

void NHttpConnector::SendGetPackageListReq() {
    Send(enWEBProtocol::GetPackageList);
}

void NHttpConnector::RecvGetPackageListAck(const JsonView& reply) {
    // Without a list, the known packages and their purchase counts stay as they are.
    if (!reply.Has("LIST")) return;
    FillTable(*g_pNTblPackage, reply.Member("LIST"));
    // Counts raised locally by CountPackagePurchase are dropped here in favour of the server's.
    g_pNMyInfo->ClearBuyPackageCount();
    if (!reply.Has("BUYLIST")) return;
    for (const JsonView& row : reply.List("BUYLIST")) {
        g_pNMyInfo->AddBuyPackageCount(row.Int("nID"), row.Int("nBuyCount"));
    }
    screens::OpenAwaited(eLOBBY_UI_TYPE::Shop);
}

void NHttpConnector::SendBuyPackageReq(int packageId) {
    Send(enWEBProtocol::BuyPackage, {{"nID", packageId}});
}

void NHttpConnector::RecvBuyPackageAck(const JsonView& reply) {
    switch (reply.Enum<PackageResult>("Result")) {
        case PackageResult::Ok: AcceptPackage(reply); break;
        case PackageResult::Unknown:
        case PackageResult::NotOnSale: ShowMessage(kPackageNotOnSale); break;
        // Packages send the player to the VIP screen when cash is short, whereas a product names
        // no screen at all.
        case PackageResult::NoCash: ShowNotEnoughCash(eLOBBY_UI_TYPE::VipLevel); break;
        case PackageResult::LimitReached: ShowMessage(kPackageLimitReached); break;
        case PackageResult::VipPackageBought: ShowMessage(kVipPackageBought); break;
        case PackageResult::VipLevelTooLow:
            // Instead of a bare message, a VIP level that is too low brings an offer to go to the
            // shop, aimed at the VIP screen.
            OfferShop(eLACKING::Cash, nullptr, kVipLevelTooLow, eLOBBY_UI_TYPE::VipLevel);
            break;
    }
}

void NHttpConnector::SendGetDayPackageListReq() {
    Send(enWEBProtocol::GetDayPackageList);
}

void NHttpConnector::RecvGetDayPackageListAck(const JsonView& reply) {
    // The two daily offers share ShowDayPackage but have separate storage, so loading one does not
    // overwrite the other.
    ShowDayPackage(reply, g_pNMyInfo->m_DayPackageInfo, NUiGamePopUpDayPackage::Offer::First);
}

void NHttpConnector::SendGetDayPackageList2Req() {
    Send(enWEBProtocol::GetDayPackageList2);
}

void NHttpConnector::RecvGetDayPackageList2Ack(const JsonView& reply) {
    ShowDayPackage(reply, g_pNMyInfo->m_DayPackageInfo2, NUiGamePopUpDayPackage::Offer::Second);
}

void NHttpConnector::SendNoDayPopupReq() {
    Send(enWEBProtocol::NoDayPopup);
}

void NHttpConnector::RecvNoDayPopupAck(const JsonView& reply) {
    // The flag changes only once the server has confirmed, so after a failed request the popup
    // stays enabled.
    if (reply.Result() == kResultOk) g_pNMyInfo->m_bDayPackagePopUp = false;
}

void NHttpConnector::SendNoDayPopup2Req() {
    Send(enWEBProtocol::NoDayPopup2);
}

void NHttpConnector::RecvNoDayPopup2Ack(const JsonView& reply) {
    // The second offer has a flag of its own; turning it off leaves the first offer's popup as it
    // was.
    if (reply.Result() == kResultOk) g_pNMyInfo->m_bDayPackagePopUp2 = false;
}

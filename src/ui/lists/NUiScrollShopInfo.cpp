/*
 * Shows the products of the shop's selected tab in columns of two slots and handles taps on their
 * buy and tip buttons. The tab is read from the owning screen whenever it is needed and maps to a
 * run of rows in the shop table, from which SetSlotInfo fills a slot. The product id stored in the
 * slot is the link back: a tap finds the slot by its button, takes the id and looks the product up
 * again. Tips also keep their open state in the slot, and SetVisibleTip goes through all bound
 * slots to change it.
 */
#include "ui/lists/NUiScrollShopInfo.h"

#include "core/NHelper.h"
#include "data/ItemTables.h"
#include "data/ShopTables.h"
#include "state/NMyInfo.h"
#include "ui/screens/shop/NUiGameShop.h"
#include "ui/screens/shop/Purchase.h"
#include "ui/screens/shop/StoreGoods.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/LobbySheet.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum SlotTag {
    kSlot = 0,
    kPotionTip = 1,
    kPotionName = 4,
    kPotionValue = 5,
    kPicture = 6,
    kName = 11,
    kItemFrame = 12,
    kItemEdge = 13,
    kItemIcon = 14,
    kItemCount = 15,
    kBonus = 16,
    kBonusAni = 17,
    kBonusText = 18,
    kStaminaTip = 19,
    kStaminaValue = 22,
    kTipButton = 23,
    kBuyButton = 24,
    kPriceGroup = 26,
    kPriceIcon = 27,
    kPrice = 28,
    kStorePrice = 29,
};

enum Text {
    kCash = 297,
    kGold = 298,
    kBonusWord = 749,
    kFirstPurchase = 751,
    kCountUnit = 1122,
    kStaminaItemTip = 1911,
};
enum BonusMotion { kFirstBonusMotion = 0, kBonusMotion = 1 };

// The first slot covers tags 29 to 58, as kStorePrice is its highest offset, and the second starts
// at 29 + 30 = 59. An offset of 30 or more would run into the next slot.
constexpr int kFirstSlotTag = 29;
constexpr int kSlotTagStep = 30;
constexpr int kSlotsPerColumn = 2;
constexpr float kColumnMargin = 15;
// The item tab's columns stand closer together.
constexpr float kItemColumnMargin = 7;
constexpr int kItemColumnOverlap = 15;

struct stTabRows {
    int start;
    int count;
};

// Each of these tabs is an unbroken run in the table's order, given by its first index and length.
// A start of -1 marks a tab without such a run, the package tab among them, and SetSlotInfo leaves
// the slot alone then.
stTabRows GetTabRows(int tab) {
    const NTblShop& shop = *g_pNTblShop;
    switch (tab) {
        case NUiGameShop::kCashTab: return {shop.GetCashStartIdx(), shop.GetCashCount()};
        case NUiGameShop::kGoldTab: return {shop.GetMoneyStartIdx(), shop.GetMoneyCount()};
        case NUiGameShop::kItemTab: return {shop.GetItemStartIdx(), shop.GetItemCount()};
        case NUiGameShop::kShieldTab: return {shop.GetCityDefStartIdx(), shop.GetCityDefCount()};
        default: return {-1, 0};
    }
}

bool IsStaminaItem(const TblItem& item) {
    return item.Is(ConsumableKind::Stamina);
}

// Store goods are sold through the app store, which this game does not reach, and no other currency buys here.
bool IsSoldHere(const TblShop& product) {
    return product.priceType == PriceType::Cash || product.priceType == PriceType::Gold;
}

// Decides between the first-purchase bonus and the regular one, both on the slot and in the
// confirmation.
bool WasBoughtBefore(int productId) {
    return Contains(g_pNMyInfo->m_vecBuyShopNID, productId);
}

// What the confirmation names: the product, with the bonus that this purchase brings.
std::string DescribeGoods(const TblShop& product) {
    const int bonus =
        !WasBoughtBefore(product.productId) && product.firstBonus > 0 ? product.firstBonus : product.bonus;
    // Without a bonus the name stands alone; a bonus of 5 appends " + 5" and the unit word.
    if (bonus <= 0) return product.name;
    return FormatText("%s + %d%s", product.name, bonus, GameText(kCountUnit));
}

}  // namespace

NUiScrollShopInfo::NUiScrollShopInfo() {
    m_fLeftMargin = kColumnMargin;
}

// An owner that is null or is not the shop screen gives kNoTab, which the callers treat as a tab
// without products.
int NUiScrollShopInfo::GetTab() const {
    const auto* shop = dynamic_cast<const NUiGameShop*>(m_pUiGame);
    return shop ? shop->GetSelectMenu() : NUiGameShop::kNoTab;
}

int NUiScrollShopInfo::GetMaxUiItemCount() const {
    if (!m_pUiGame) return 0;
    const int tab = GetTab();
    // Packages are counted one to a column and come from a table of their own, so this case is
    // settled before the range check.
    if (tab == NUiGameShop::kPackageTab) return g_pNTblPackage->GetCount();
    if (tab < NUiGameShop::kCashTab || tab > NUiGameShop::kShieldTab) return 0;
    // Five products need three columns, the last of them with an empty second slot.
    return GetRowCount(GetTabRows(tab).count, kSlotsPerColumn);
}

void NUiScrollShopInfo::UpdateUiVislbleAndPos() {
    // The base places and shows the columns first; the item tab then overrides the x position
    // alone. Run the other way round, the base's layout would replace the closer spacing.
    NUiScrollList::UpdateUiVislbleAndPos();
    if (GetTab() != NUiGameShop::kItemTab) return;
    for (int column = 0; column < GetUiListCount(); ++column) {
        NUiPane* pane = GetUiItem(column);
        if (!pane) continue;
        // Each column moves left by another 7.5, but the integer division drops the half. At a
        // width of 200, column 1 lands at 200 + 7 - 7 = 200 and column 2 at 400 + 7 - 15 = 392.
        pane->setPositionX(column * pane->getContentSize().width + kItemColumnMargin -
                           static_cast<float>(kItemColumnOverlap * column / 2));
    }
}

void NUiScrollShopInfo::BindRow(stUiShopItemListItem& row, const WidgetScope& widgets) {
    for (int j = 0; j < kSlotsPerColumn; ++j) {
        // Both slots share one set of offsets, and only the start of the scope differs.
        const WidgetScope scope = widgets.Shifted(kFirstSlotTag + j * kSlotTagStep);
        stUiShopItemSlot& slot = row.m_Slots[j];
        slot.m_UiPane = scope.Find(kSlot);
        slot.m_UiTextName = scope.FindText(kName);
        slot.m_UiPaneUseItem = scope.Find(kItemFrame);
        slot.m_UiPaneUseItemIcon = scope.Find(kItemIcon);
        slot.m_UiPaneUseItemEdge = scope.Find(kItemEdge);
        slot.m_UiPaneUseItemCount = scope.FindText(kItemCount);
        slot.m_UiPaneAniIcon = scope.Find(kPicture);
        slot.m_UiBtnBuy = scope.BindTap(kBuyButton, &NUiScrollShopInfo::OnSlotBtnUp);
        slot.m_UiPanePriceCash = scope.Find(kPriceGroup);
        slot.m_UiTextPriceCash = scope.FindText(kPrice);
        slot.m_UiTextPriceReal = scope.FindText(kStorePrice);
        slot.m_UiTextBonus = scope.FindText(kBonusText);
        slot.m_UiPaneBonus = scope.Find(kBonus);
        slot.m_UiPaneBonusAni = scope.Find(kBonusAni);
        slot.m_UiPanePriceIcon = scope.Find(kPriceIcon);
        slot.m_UiPanePotionTip = scope.Find(kPotionTip);
        slot.m_UiPaneStaminaTip = scope.Find(kStaminaTip);
        slot.m_UiTextPotionName = scope.FindText(kPotionName);
        slot.m_UiTextPotionValue = scope.FindText(kPotionValue);
        slot.m_UiTextStaminaValue = scope.FindText(kStaminaValue);
        slot.m_UiBtnTip = scope.BindTap(kTipButton, &NUiScrollShopInfo::OnSlotTipBtnUp);
    }
}

void NUiScrollShopInfo::SetItemInfo(stUiShopItemListItem& row, int index) {
    // Column 3 holds the tab's products 6 and 7, counted from 0.
    for (int j = 0; j < kSlotsPerColumn; ++j) SetSlotInfo(row.m_Slots[j], index * kSlotsPerColumn + j);
}

// Here k counts within the tab, and adding the tab's start gives the place in the whole table.
// With a start of 40 and 5 products, k = 4 reads row 44, while k = 5 is past the end and hides the
// slot.
void NUiScrollShopInfo::SetSlotInfo(stUiShopItemSlot& slot, int k) {
    const int tab = GetTab();
    const stTabRows rows = GetTabRows(tab);
    if (!m_pUiGame || rows.start < 0) return;

    // A slot past the tab's products shows none, rather than the next tab's first product or what it showed before.
    const int index = rows.start + k;
    const TblShop* product = k < rows.count ? g_pNTblShop->GetRecordOrder(index) : nullptr;
    Show(slot.m_UiPane, product != nullptr);
    if (!product) {
        // With id 0 a hidden slot is passed over by OnSlotBtnUp, which accepts only ids above 0.
        slot.m_nID = 0;
        return;
    }

    slot.m_nID = product->productId;
    SetText(slot.m_UiTextName, product->name);

    const bool isItem = tab == NUiGameShop::kItemTab;
    // Only items and shields have a tip to open.
    Show(slot.m_UiBtnTip, isItem || tab == NUiGameShop::kShieldTab);
    Show(slot.m_UiPaneUseItem, isItem);
    if (isItem) {
        NUiHelper::SetEquipItemImg(slot.m_UiPaneUseItemIcon, product->itemId);
        SetCommaNumber(slot.m_UiPaneUseItemCount, product->count);
        // A single piece shows no number.
        Show(slot.m_UiPaneUseItemCount, product->count > 1);
    }

    slot.m_AniIcon.Play(slot.m_UiPaneAniIcon, "lobby_shop.nani", product->resId);

    const bool isStore = product->priceType == PriceType::Store;
    // The two price displays exclude each other. Both are set each time, since a slot may have
    // shown the other kind before.
    Show(slot.m_UiPanePriceCash, !isStore);
    Show(slot.m_UiTextPriceReal, isStore);
    SetPurchasable(slot.m_UiBtnBuy, IsSoldHere(*product));
    if (isStore) {
        SetFontName(slot.m_UiTextPriceReal, NHelper::GetPriceFont());
        SetText(slot.m_UiTextPriceReal, NHelper::GetCommaStringShopByTblShop(product));
    } else {
        // A price type of no known currency shows the gold icon, rather than that of the slot's last product.
        SetFrame(slot.m_UiPanePriceIcon, product->priceType == PriceType::Cash ? kCashFrame : kGoldFrame);
        // In gems or gold, "nPrice"; the store price, "nPriceAND", is what the app store asks for store goods.
        SetCommaNumber(slot.m_UiTextPriceCash, product->price);
    }

    ShowBonus(slot, *product, WasBoughtBefore(product->productId));

    // The tip texts of items are written now, ahead of any tap. Those of the shield tab are
    // written in SetVisibleTip when the tip opens.
    if (!isItem) return;
    const TblItem* item = g_pNTblItem->GetRecord(product->itemId);
    if (!item) return;
    if (IsStaminaItem(*item)) {
        SetTextTable(slot.m_UiTextStaminaValue, kStaminaItemTip);
    } else {
        NUiHelper::SetShopTip(slot.m_UiTextPotionName, slot.m_UiTextPotionValue,
                              static_cast<eREWARD_TYPE>(product->productType), product->itemId);
    }
}

// At most one bonus shows, and the first-purchase bonus goes before the regular one. Store goods
// with a firstBonus of 100 and a bonus of 20 show 100 until they have been bought, and 20 from
// then on.
void NUiScrollShopInfo::ShowBonus(stUiShopItemSlot& slot, const TblShop& product, bool boughtBefore) {
    const bool firstBonus = product.priceType == PriceType::Store && !boughtBefore && product.firstBonus > 0;
    const bool bonus = !firstBonus && product.bonus > 0;
    // The badge is drawn only with all three widgets present. If one is missing, a product without
    // a bonus still hides the pane.
    if (!slot.m_UiPaneBonus || !slot.m_UiTextBonus || !slot.m_UiPaneBonusAni) {
        if (!firstBonus && !bonus) Hide(slot.m_UiPaneBonus);
        return;
    }
    Show(slot.m_UiPaneBonus, firstBonus || bonus);
    if (!firstBonus && !bonus) return;

    slot.m_AniBonus.Play(slot.m_UiPaneBonusAni, "ui_bonus.nani", firstBonus ? kFirstBonusMotion : kBonusMotion);
    SetText(slot.m_UiTextBonus,
            firstBonus ? FormatText("%s\n%s\n%d", GameText(kFirstPurchase), GameText(kBonusWord), product.firstBonus)
                       : FormatText("%s\n%d", GameText(kBonusWord), product.bonus));
}

// The choice rests on the tab and the product, not on which bubble was opened, so opening and
// closing reach the same pane only while both stay the same. Shields borrow the stamina bubble; on
// the item tab the kind of item decides.
NUiPane* NUiScrollShopInfo::GetTipPane(const stUiShopItemSlot& slot, const TblShop& product) const {
    const int tab = GetTab();
    if (tab == NUiGameShop::kShieldTab) return slot.m_UiPaneStaminaTip;
    if (tab != NUiGameShop::kItemTab) return slot.m_UiPanePotionTip;
    const TblItem* item = g_pNTblItem->GetRecord(product.itemId);
    if (!item) return nullptr;
    return IsStaminaItem(*item) ? slot.m_UiPaneStaminaTip : slot.m_UiPanePotionTip;
}

// One pass does both jobs: an open slot is closed whatever the id, and a closed slot opens if its
// id matches. A second tap on the same product therefore closes its tip. kNoTip is -1, which an
// empty slot with its id of 0 does not match either.
void NUiScrollShopInfo::SetVisibleTip(int id) {
    for (stUiShopItemListItem& row : m_Rows) {
        for (stUiShopItemSlot& slot : row.m_Slots) {
            const TblShop* product = g_pNTblShop->GetRecord(slot.m_nID);
            if (slot.m_bTipOpen) {
                if (!product) continue;
                slot.m_bTipOpen = false;
                CloseShopTip(GetTipPane(slot, *product));
            } else if (slot.m_nID == id) {
                slot.m_bTipOpen = true;
                if (!product) continue;
                if (GetTab() == NUiGameShop::kShieldTab) {
                    // A product's type is the reward type of what it sells.
                    NUiHelper::SetShopTip(nullptr, slot.m_UiTextStaminaValue,
                                          static_cast<eREWARD_TYPE>(product->productType), product->itemId);
                }
                OpenShopTip(GetTipPane(slot, *product));
            }
        }
    }
}

int NUiScrollShopInfo::GetBtnID(const NUiButton* button) const {
    return FindSlotId(&stUiShopItemSlot::m_UiBtnBuy, button);
}

int NUiScrollShopInfo::GetTipBtnID(const NUiButton* button) const {
    return FindSlotId(&stUiShopItemSlot::m_UiBtnTip, button);
}

// The member pointer selects which of the slot's buttons is compared, so that buy and tip buttons
// share one search.
int NUiScrollShopInfo::FindSlotId(engine::Retained<NUiButton> stUiShopItemSlot::*which, const NUiButton* button) const {
    for (const stUiShopItemListItem& row : m_Rows) {
        for (const stUiShopItemSlot& slot : row.m_Slots) {
            if (slot.*which == button) return slot.m_nID;
        }
    }
    return -1;
}

void NUiScrollShopInfo::OnSlotBtnUp(NUiPane* sender) {
    if (!sender || !m_pUiGame) return;
    const int id = GetBtnID(dynamic_cast<NUiButton*>(sender));
    // Rules out both -1, for a button that was not found, and 0, for a slot without a product.
    const TblShop* product = id > 0 ? g_pNTblShop->GetRecord(id) : nullptr;
    if (!product || !IsSoldHere(*product)) return;
    const bool cash = product->priceType == PriceType::Cash;

    const int balance = cash ? g_pNMyInfo->m_nCash : g_pNMyInfo->m_nMoney;
    // A balance equal to the price is enough: 100 gems buy a product at 100. The balance is only
    // compared here and not changed; the purchase goes on from the confirmation, which carries the
    // product id.
    if (balance < product->price) {
        cash ? ShowNotEnoughCash() : ShowNotEnoughGold();
        return;
    }
    AskToBuy(ePOPUP_TYPE::AskBuyShopItem, DescribeGoods(*product), cash ? kCash : kGold, product->price, id);
}

void NUiScrollShopInfo::OnSlotTipBtnUp(NUiPane* sender) {
    const int tab = GetTab();
    // The other tabs fill no tip text, so a tap there must not open a bubble.
    if (!sender || !m_pUiGame || (tab != NUiGameShop::kItemTab && tab != NUiGameShop::kShieldTab)) return;
    const int id = GetTipBtnID(dynamic_cast<NUiButton*>(sender));
    if (id >= 0) SetVisibleTip(id);
}

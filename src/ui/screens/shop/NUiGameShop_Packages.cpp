// The strip of packages: which are on offer, in which order, and their purchase for gems.
#include "core/NHelper.h"
#include "data/GameText.h"
#include "data/HeroTables.h"
#include "data/ShopTables.h"
#include "state/NMyInfo.h"
#include "ui/popups/hero/NUiGamePopUpCharInfo.h"
#include "ui/screens/shop/NUiGameShop.h"
#include "ui/screens/shop/Purchase.h"
#include "ui/screens/shop/StoreGoods.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

// Widget tags of the shop's layout. Those of normal and hero packages are looked up within a
// copied row, those of the VIP pass on the screen itself.
enum Tag {
    kNormalTemplate = 155,
    kHeroTemplate = 111,
    kVipTemplate = 92,
    // A normal package.
    kTitle = 162,
    kInfo = 164,
    kAnimation = 163,
    kBuyButton = 165,
    kParent = 156,
    kNotice = 169,
    kCashPane = 167,
    kPrice = 168,
    // A package of heroes.
    kHeroTitle = 118,
    kHeroBuyButton = 151,
    kHeroPrice = 154,
    kHeroParent = 112,
    kHeroCashPane = 153,
    kHeroNotice = 120,
    // The first hero's image is at 125 and the second's at 125 + 15 = 140. The HeroTag offsets
    // count from there, so the second hero's name is at 145 and the button at 137.
    kFirstHero = 125,
    kHeroStep = 15,
    // The VIP pass.
    kVipTitle = 98,
    kVipName = 107,
    kVipIcon = 109,
    kVipDays = 108,
    kVipNotice = 110,
    kVipInfo = 104,
    kVipBuyButton = 99,
    kVipBuyText = 101,
};

// From the first hero's image on.
enum HeroTag {
    kImage = 0,
    kImageBackground = -2,
    kHeroButton = -3,
    kCaption = 2,
    kCount = 3,
    kName = 5,
    kClassCaption = 6,
    kClassName = 7,
    kWeaponCaption = 8,
    kWeaponName = 9,
    kTouch = 10,
};

enum Text {
    kCash = 297,
    kClass = 698,
    kWeapon = 33,
    kHeroPieces = 709,
    // The first of a run of texts: the hero's class is added, so class 2 reads text 103.
    // kFirstWeaponName works the same way with the weapon kind.
    kFirstClassName = 101,
    kFirstWeaponName = 1201,
    kBuyLimit = 1168,
    kVipRunning = 1822,
    kVipNoticeText = 1826,
    kVipDaysLeft = 1829,
    kVipPass = 1830,
    // The three info lines take 1835 to 1837, right up to kVipOffer; a fourth line would show the
    // offer's text.
    kVipInfoFirst = 1835,
    kVipOffer = 1838,
};

constexpr float kStripStart = 5;
constexpr float kStripOverlap = 5;
// Only a passing width for UpdatePackageInfo; InitPackageInfo then sets the one that fits the
// entries.
constexpr float kStripWidth = 1045;

// With a limit of 3, a package bought twice is still on offer and one bought three times is not.
// The VIP pass stays whatever its count, since its entry also shows the days left.
bool IsOnOffer(const TblPackage& row) {
    return row.purchaseLimit <= 0 || g_pNMyInfo->GetBuyPackageCount(row.packageId) < row.purchaseLimit ||
           row.packageType == PackageType::Vip;
}

// A limit of 0 or less is none, and is not announced as a limit of that many.
std::string LimitNotice(const TblPackage& row) {
    return row.purchaseLimit > 0 ? GameText(kBuyLimit, row.purchaseLimit) : std::string();
}

// Only packages for gems can be bought here; the others are the app store's, which this game does not reach.
void ShowPrice(NUiText* price, NUiPane* cashPane, NUiButton* button, const TblPackage& row) {
    const bool cash = row.priceType == PriceType::Cash;
    SetPurchasable(button, cash);
    Show(cashPane, cash);
    // A gem price keeps the place the template gives it; all the steps below are for store prices.
    if (cash) return SetCommaNumber(price, row.price);
    if (!price) return;
    SetFontName(price, NHelper::GetPriceFont());
    SetText(price, NHelper::GetCommaStringShopByTblPackage(&row));
    price->SetTextAlign(eTEXT_ALIGN::Center);
    if (!button) return;
    // Over the whole button, in the button's own space when it lies on it.
    price->setContentSize(button->getContentSize());
    // Read after the text was resized, so that it belongs to the new size. With centred anchors, a
    // 100 by 40 button at (200, 50) has its corner at (150, 30), and adding the text's (50, 20)
    // puts the text at (200, 50) as well.
    const engine::Vec2 anchor = price->getAnchorPointInPoints();
    price->setPosition(
        price->getParent() == button ? anchor : button->getPosition() - button->getAnchorPointInPoints() + anchor);
}

// Also undoes the hiding by InitPackage and UpdatePackageInfo. From x = 5, a pane 300 wide moves x
// to 5 + 300 - 5 = 300. A missing pane leaves x alone and so makes no gap.
void PlaceEntry(NUiPane* pane, float& x) {
    if (!pane) return;
    pane->setVisible(true);
    pane->setPositionX(x);
    x += pane->getContentSize().width - kStripOverlap;
}

}  // namespace

int NUiGameShop::GetPackageCount(PackageType kind) const {
    return static_cast<int>(std::ranges::count(m_vecPackage, kind, &stUiShopPackageBase::m_eKind));
}

// Lets InitPackage run again after a purchase: packages already in the strip are not added twice.
bool NUiGameShop::HasPackage(int packageId) const {
    return std::ranges::find(m_vecPackage, packageId, &stUiShopPackageBase::m_nPackageId) != m_vecPackage.end();
}

// Runs once from Init and again from each UpdatePackageInfo. It adds the packages that are
// missing, settles the order and then has all entries filled and placed.
void NUiGameShop::InitPackage() {
    Hide({Find(kNormalTemplate), Find(kHeroTemplate), Find(kVipTemplate)});
    // The width stays 0 when nothing is on offer; otherwise InitPackageInfo sets it. The height is
    // kept.
    if (m_UiScrollPackage)
        m_UiScrollPackage->setContainerSize({0, m_UiScrollPackage->getContainerSize().height}, false);

    for (const TblPackage& row : *g_pNTblPackage) {
        // Counts entries of all kinds together, including those kept from an earlier run that are
        // no longer on offer.
        if (SizeOf(m_vecPackage) >= kMaxRows) break;
        if (!IsOnOffer(row)) continue;
        switch (row.packageType) {
            case PackageType::Hero: AddHeroPackage(row); break;
            case PackageType::Vip: SetVipPackage(row); break;
            case PackageType::Normal: AddNormalPackage(row); break;
        }
    }
    // A pass that runs is shown last.
    if (g_pNMyInfo->m_nVipDay > 0) {
        const auto vip = std::ranges::find(m_vecPackage, PackageType::Vip, &stUiShopPackageBase::m_eKind);
        // Moves the pass to the end and keeps the others in order: A, pass, B, C becomes A, B, C,
        // pass. When it is already last, nothing moves, so repeating this does no harm.
        if (vip != m_vecPackage.end()) std::rotate(vip, vip + 1, m_vecPackage.end());
    }
    if (m_vecPackage.empty()) {
        Hide(Find(kHeroTemplate));
    } else {
        InitPackageInfo();
    }
}

void NUiGameShop::AddNormalPackage(const TblPackage& row) {
    if (HasPackage(row.packageId)) return;
    auto entry = std::make_unique<stUiShopPackage>();
    // The row's index counts entries of this kind only, and is taken before the new one is added,
    // so the first normal package gets 0.
    const WidgetScope widgets = AddRow(Find(kNormalTemplate), GetPackageCount(PackageType::Normal));
    entry->m_eKind = PackageType::Normal;
    entry->m_nPackageId = row.packageId;
    entry->m_UiPane = widgets.GetRootPane();
    entry->m_UiTextTitle = widgets.FindText(kTitle);
    entry->m_UiTextInfo = widgets.FindText(kInfo);
    entry->m_UiPaneAni = widgets.Find(kAnimation);
    entry->m_UiBtn = widgets.FindButton(kBuyButton);
    entry->m_UiParentPane = widgets.Find(kParent);
    entry->m_UiTextNoti = widgets.FindText(kNotice);
    entry->m_UiPaneCash = widgets.Find(kCashPane);
    entry->m_UiTextPrice = widgets.FindText(kPrice);
    m_vecPackage.push_back(std::move(entry));
}

void NUiGameShop::AddHeroPackage(const TblPackage& row) {
    if (HasPackage(row.packageId)) return;
    auto entry = std::make_unique<stUiSHopHeroPackageItem>();
    const WidgetScope widgets = AddRow(Find(kHeroTemplate), GetPackageCount(PackageType::Hero));
    entry->m_eKind = PackageType::Hero;
    entry->m_nPackageId = row.packageId;
    entry->m_UiPane = widgets.GetRootPane();
    entry->m_UiTextTitle = widgets.FindText(kHeroTitle);
    entry->m_UiBtn = widgets.FindButton(kHeroBuyButton);
    entry->m_UiTextPrice = widgets.FindText(kHeroPrice);
    entry->m_UiParentPane = widgets.Find(kHeroParent);
    entry->m_UiPaneCash = widgets.Find(kHeroCashPane);
    entry->m_UiTextNoti = widgets.FindText(kHeroNotice);
    // Written once, on creation; InitHeroPackageInfo does not touch the notice, while normal
    // packages get theirs at each fill.
    SetText(entry->m_UiTextNoti, LimitNotice(row));
    for (int j = 0; j < SizeOf(entry->m_Heroes); ++j) {
        const WidgetScope hero = widgets.Shifted(kFirstHero + j * kHeroStep);
        stUiShopHeroPackage& ui = entry->m_Heroes[j];
        ui.m_UiPaneImg = hero.Find(kImage);
        ui.m_UiPaneImgBg = hero.Find(kImageBackground);
        ui.m_UiBtn = hero.FindButton(kHeroButton);
        ui.m_UiTextTitle = hero.FindText(kCaption);
        ui.m_UiTextCount = hero.FindText(kCount);
        ui.m_UiTextName = hero.FindText(kName);
        ui.m_UiTextClassName = hero.FindText(kClassName);
        ui.m_UiTextWeaponName = hero.FindText(kWeaponName);
        hero.SetCaptions({{kClassCaption, kClass}, {kWeaponCaption, kWeapon}});
        SetText(hero.FindText(kTouch), "Touch!");
    }
    m_vecPackage.push_back(std::move(entry));
}

void NUiGameShop::SetVipPackage(const TblPackage& row) {
    // A second VIP row in the table is passed over, because the layout has a single set of widgets
    // for the pass.
    if (HasPackage(row.packageId) || GetPackageCount(PackageType::Vip) > 0) return;
    auto entry = std::make_unique<stUiShopVipPackage>();
    entry->m_eKind = PackageType::Vip;
    entry->m_nPackageId = row.packageId;
    // This is the template pane itself, so InitPackage hides it at its start and PlaceEntry has to
    // show it again.
    entry->m_UiPane = Find(kVipTemplate);
    entry->m_TextTitle = FindText(kVipTitle);
    entry->m_TextName = FindText(kVipName);
    entry->m_PaneIcon = Find(kVipIcon);
    entry->m_TextDay = FindText(kVipDays);
    entry->m_TextNoti = FindText(kVipNotice);
    for (int i = 0; i < SizeOf(entry->m_TextInfo); ++i) entry->m_TextInfo[i] = FindText(kVipInfo + i);
    entry->m_BtnBuy = FindButton(kVipBuyButton);
    entry->m_TextBuy = FindText(kVipBuyText);
    SetTouchEnabled(entry->m_BtnBuy, g_pNMyInfo->m_nVipDay <= 0);
    m_vecPackage.push_back(std::move(entry));
}

// Fills the entries from their table rows and lays them out from left to right, with x carried
// from one to the next.
void NUiGameShop::InitPackageInfo() {
    float x = kStripStart;
    int filled = 0;
    for (const std::unique_ptr<stUiShopPackageBase>& entry : m_vecPackage) {
        const TblPackage* row = g_pNTblPackage->GetRecord(entry->m_nPackageId);
        // An entry bought up to its limit is still in the vector; skipped here, it takes no room
        // in the strip.
        if (!row || !IsOnOffer(*row)) continue;
        ++filled;
        // The three entry types are siblings, so at most one of these casts succeeds and x moves
        // on once per entry.
        if (auto* normal = dynamic_cast<stUiShopPackage*>(entry.get())) InitNormalPackageInfo(*normal, *row, x);
        if (auto* hero = dynamic_cast<stUiSHopHeroPackageItem*>(entry.get())) InitHeroPackageInfo(*hero, *row, x);
        if (auto* vip = dynamic_cast<stUiShopVipPackage*>(entry.get())) InitVIPPackageInfo(*vip, *row, x);
    }
    // The strip ends where its last package does: counting the first package's width for all would cut off a
    // wider one, such as the heroes', out of reach.
    if (m_UiScrollPackage && filled > 0) {
        const engine::Size container = m_UiScrollPackage->getContainerSize();
        // Adding the overlap gives back what PlaceEntry took off after the last pane. Panes of 300
        // and 400 take x from 5 to 300 to 695, and the strip ends at 700, the last pane's right
        // edge.
        m_UiScrollPackage->setContainerSize({x + kStripOverlap, container.height}, false);
    }
}

void NUiGameShop::InitNormalPackageInfo(stUiShopPackage& entry, const TblPackage& row, float& x) {
    entry.m_BGAni.Play(entry.m_UiPaneAni, "lobby_shop.nani", row.aniIndex);
    SetText(entry.m_UiTextTitle, row.name);
    SetText(entry.m_UiTextNoti, LimitNotice(row));
    NUiHelper::SetNormalPackageItemInfo(entry.m_UiTextInfo, &row);
    ShowPrice(entry.m_UiTextPrice, entry.m_UiPaneCash, entry.m_UiBtn, row);
    // A package at a store price gets no handler from here; its button was already set as not
    // purchasable by ShowPrice.
    if (row.priceType == PriceType::Cash) BindTap(entry.m_UiBtn, &NUiGameShop::OnBuyPackageUp, row.packageId);
    PlaceEntry(entry.m_UiPane, x);
}

void NUiGameShop::InitHeroPackageInfo(stUiSHopHeroPackageItem& entry, const TblPackage& row, float& x) {
    for (int j = 0; j < SizeOf(entry.m_Heroes); ++j) {
        const TblPackage::Content& content = row.contents[j];
        const TblHero* hero = g_pNTblHero->GetRecord(content.id);
        // The first content that is no known hero ends the filling, so the heroes of a row have to
        // stand at the front of its contents.
        if (!hero) break;
        // A hero whose name the charts lack still shows, nameless, rather than what the template held.
        stUiShopHeroPackage& ui = entry.m_Heroes[j];
        ui.m_nHeroId = content.id;
        NUiHelper::SetCharImg(ui.m_UiPaneImg, content.id);
        SetTextTable(ui.m_UiTextTitle, kHeroPieces);
        SetText(ui.m_UiTextCount, FormatText("%d", content.count));
        SetText(ui.m_UiTextName, HeroName(content.id));
        SetTextTable(ui.m_UiTextClassName, kFirstClassName + hero->heroClass);
        SetTextTable(ui.m_UiTextWeaponName, kFirstWeaponName + hero->weaponKind);
        BindTap(ui.m_UiBtn, &NUiGameShop::OnHeroUp, content.id);
    }
    ShowPrice(entry.m_UiTextPrice, entry.m_UiPaneCash, entry.m_UiBtn, row);
    SetText(entry.m_UiTextTitle, row.name);
    // A hero package at a store price is not for sale in gems.
    if (row.priceType == PriceType::Cash) BindTap(entry.m_UiBtn, &NUiGameShop::OnBuyPackageUp, row.packageId);
    PlaceEntry(entry.m_UiPane, x);
}

void NUiGameShop::InitVIPPackageInfo(stUiShopVipPackage& entry, const TblPackage& row, float& x) {
    // One day left still counts as running. This one flag picks the days, the name, the button's
    // text and the icon, so they agree with each other.
    const bool running = g_pNMyInfo->m_nVipDay >= 1;
    SetTextTable(entry.m_TextTitle, kVipPass);
    SetTextTable(entry.m_TextNoti, kVipNoticeText);
    Show(entry.m_TextDay, running);
    if (running) SetTextTable(entry.m_TextDay, kVipDaysLeft, g_pNMyInfo->m_nVipDay);
    SetTextTable(entry.m_TextName, running ? kVipPass : kVipOffer);
    for (int i = 0; i < SizeOf(entry.m_TextInfo); ++i) SetTextTable(entry.m_TextInfo[i], kVipInfoFirst + i);
    SetFontName(entry.m_TextBuy, NHelper::GetPriceFont());
    SetText(entry.m_TextBuy, running ? GameText(kVipRunning) : NHelper::GetCommaStringShopByTblPackage(&row));
    SetPurchasable(entry.m_BtnBuy, row.priceType == PriceType::Cash);
    Show(entry.m_PaneIcon, !running);
    PlaceEntry(entry.m_UiPane, x);
}

void NUiGameShop::UpdatePackageInfo() {
    // Everything is hidden first because the refill shows only what is still on offer; a package
    // just bought up to its limit would otherwise stay in view.
    for (const std::unique_ptr<stUiShopPackageBase>& entry : m_vecPackage) Hide(entry->m_UiPane);
    if (m_UiScrollPackage) {
        m_UiScrollPackage->setContainerSize({kStripWidth, m_UiScrollPackage->getContainerSize().height}, false);
        // Takes the strip back to its start. It comes after the width is set and before
        // InitPackage, which resizes the container without moving it back.
        m_UiScrollPackage->initlocateContainer(false);
    }
    InitPackage();
}

// Gets the id rather than the row, so price and type are read from the table at the moment of the
// tap. It ends in a question; the purchase itself is not sent from here.
void NUiGameShop::OnBuyPackageUp(int packageId) {
    const TblPackage* row = g_pNTblPackage->GetRecord(packageId);
    if (!row || row->priceType != PriceType::Cash) return;
    if (g_pNMyInfo->m_nCash < row->price) return ShowNotEnoughCash();
    AskToBuy(ePOPUP_TYPE::AskBuyPackage, row->name, kCash, row->price, packageId);
}

void NUiGameShop::OnHeroUp(int heroId) {
    const TblHero* row = g_pNTblHero->GetRecord(heroId);
    // A hero without a name is shown in the strip but opens no card.
    if (!row || HeroName(heroId).empty()) return;
    stCharInfo hero;
    // The hero on the card is made up from the table, at level 1 with default items, and does not
    // depend on the player owning it.
    hero.nID = heroId;
    hero.nGrade = -1;
    hero.nLevel = 1;
    // Each slot wears the default item of its own kind, as in the codex; the chart's columns run in another order.
    hero.EquipItem[EquipSlot::Weapon].nID = row->weaponId;
    hero.EquipItem[EquipSlot::Accessory].nID = row->accessoryId;
    hero.EquipItem[EquipSlot::Jewel].nID = row->jewelId;
    hero.EquipItem[EquipSlot::Armor].nID = row->armorId;
    // Set before the popup is created, so the kind is already in place while the card is being
    // built; SetType then gives the card the same kind.
    g_pNMyInfo->m_nCharInfoPopUpType = HeroCardKind::ShopPreview;
    if (auto* card = g_pNPopUpMgr->AddPopUp<NUiGamePopUpCharInfo>()) {
        card->SetType(HeroCardKind::ShopPreview);
        card->SetCharInfo(&hero, nullptr);
    }
}

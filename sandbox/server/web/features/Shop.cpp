// The main shop: products, packages and the offers of the day. Nothing here can be bought for real money.
#include <map>
#include <set>

#include "data/ShopTables.h"
#include "sandbox/server/model/Mailbox.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"

namespace server {
namespace {

using Type = eREWARD_TYPE;
using enum PriceType;

enum ProductRefusal { kProductNotOnSale = -1, kProductUnpaid = -2 };
// BuyPackage tests in this order: on sale, VIP level, purchase limit, payment. A package already
// at its limit therefore never reaches the charge.
enum PackageRefusal {
    kPackageNotOnSale = -1,
    kPackageUnpaid = -4,
    kLimitReached = -5,
    kVipPackageBought = -6,
    kVipLevelTooLow = -7,
};

// Both bonuses are amounts added to the goods' count, and 0 means none. The first purchase takes
// firstBonus in place of bonus, not on top of it.
struct Product {
    int id;
    const char* name;
    Goods goods;
    PriceType priceType;
    int price;
    int picture = 0;
    int bonus = 0;
    int firstBonus = 0;
};

// The game finds a tab's products by counting on from the first, so those of one type stay together. It fills each
// column of two from top to bottom, so the three of a tab come smallest, largest, middle: the top row then reads
// smallest and middle, and the largest stands below the smallest.
constexpr Product kProducts[] = {
    {1, "100 Gems", {Type::Cash, 100}, Store, 1'100, 1, 0, 100},
    {3, "1,000 Gems", {Type::Cash, 1'000}, Store, 11'000, 3, 150, 1'000},
    {2, "500 Gems", {Type::Cash, 500}, Store, 5'500, 2, 50, 500},
    {11, "10,000 Gold", {Type::Gold, 10'000}, Cash, 50, 4},
    {13, "100,000 Gold", {Type::Gold, 100'000}, Cash, 500, 6, 15'000},
    {12, "50,000 Gold", {Type::Gold, 50'000}, Cash, 250, 5, 5'000},
    {21, "Health Potions", {Type::Item, 10, item::kHealthPotion}, Gold, 1'000},
    {22, "Mana Potions", {Type::Item, 10, item::kManaPotion}, Gold, 1'000},
    {23, "EXP Potions", {Type::Item, 10, item::kExpPotion}, Cash, 20},
    {24, "Sweep Tickets", {Type::Item, 10, item::kSweepTicket}, Cash, 30},
    {25, "Gold Charm", {Type::Item, 1, item::kGoldCharm}, Cash, 60},
    {26, "EXP Charm", {Type::Item, 1, item::kExpCharm}, Cash, 60},
    {27, "Hearty Stew", {Type::Item, 1, item::kStew}, Cash, 15},
    {31, "8-Hour Shield", {Type::CityShield, 8 * kHour}, Cash, 20, 7},
    {32, "1-Day Shield", {Type::CityShield, kDay}, Cash, 50, 8},
};

using Contents = std::array<Goods, std::tuple_size_v<decltype(TblPackage::contents)>>;

// A purchaseLimit of 0 means no limit, and a vipLevel of 0 is open to everyone. Contents has as
// many slots as the game's own package table; a package that uses fewer leaves the rest empty.
struct Package {
    int id;
    const char* name;
    PackageType type;
    Contents contents;
    PriceType priceType;
    int price;
    int purchaseLimit = 0;
    int vipLevel = 0;
};

// A type that the shop does not list: these are sold on their VIP level's page.
constexpr auto kForVipLevel = static_cast<PackageType>(2);

// Everything grows with the level. Level 3 gives id 2003, 60,000 gold and 15 potions for 600 gems,
// can be bought once and needs VIP level 3.
constexpr Package VipLevelPackage(int level, const char* name) {
    constexpr int kIdBeforeFirst = 2000;
    const Contents contents{{{Type::Gold, level * 20'000}, {Type::Item, level * 5, item::kGreatExpPotion}}};
    return {kIdBeforeFirst + level, name, kForVipLevel, contents, Cash, level * 200, 1, level};
}

constexpr Package kPackages[] = {
    {1011, "VIP Package", PackageType::Vip, {{{Type::Cash, 300}}}, Store, 5'500},
    {1001,
     "Adventurer's Pack",
     PackageType::Normal,
     {{{Type::Gold, 30'000}, {Type::Stamina, 60}, {Type::Item, 10, item::kSweepTicket}}},
     Cash,
     200,
     2},
    {1002, "Treasure Chest", PackageType::Normal, {{{Type::Cash, 600}, {Type::Gold, 100'000}}}, Store, 11'000},
    {1101,
     "Heroes of the Realm",
     PackageType::Hero,
     {{{Type::HeroPieces, 30, 11}, {Type::HeroPieces, 30, 12}}},
     Cash,
     500},
    VipLevelPackage(1, "VIP 1 Pack"),
    VipLevelPackage(2, "VIP 2 Pack"),
    VipLevelPackage(3, "VIP 3 Pack"),
    VipLevelPackage(4, "VIP 4 Pack"),
    VipLevelPackage(5, "VIP 5 Pack"),
};

// Kept apart from kPackages, which is the only table BuyPackage searches, so a purchase request
// with one of these ids is refused as not on sale. The index in this table is also the index in
// the account's dayOfferDue.
constexpr Package kDayOffers[] = {
    {3001, "Daily Deal", PackageType::Normal, {{{Type::ClassTicket1, 10}, {Type::Cash, 100}}}, Store, 1'100},
    {3002, "Grand Daily Deal", PackageType::Normal, {{{Type::ClassTicket2, 50}, {Type::Cash, 500}}}, Store, 5'500},
};

// The product ids decide whether a purchase is the first of its kind, and the package counts are
// held against the limits. Both are also sent to the game as its "BUYLIST".
struct Purchases {
    std::set<int> products;
    std::map<int, int> packageCounts;
};

// Any price type other than Cash is charged as gold, Store included. Callers must therefore refuse
// Store before they come here, as BuyShopItem and BuyPackage do.
bool Pay(Account& account, PriceType priceType, int price) {
    return account.Charge(priceType == Cash ? Type::Cash : Type::Gold, price);
}

// The part that products and packages have in common; WriteProduct and WritePackage add their own
// members to it. The one price fills both price members.
JsonBuilder WriteOffer(int id, const char* name, PriceType priceType, int price) {
    return {{"nID", id},       {"szName", name},     {"ePriceType", priceType},
            {"nPrice", price}, {"nPriceAND", price}, {"szProductIDAND", Key("product", id)}};
}

JsonBuilder WriteProduct(const Product& product) {
    return WriteOffer(product.id, product.name, product.priceType, product.price)
        .Set({{"eType", product.goods.type},
              {"nCount", product.goods.count},
              {"ItemID", product.goods.id},
              {"nBonus", product.bonus},
              {"nFirstBonus", product.firstBonus},
              {"nResID", product.picture}});
}

JsonBuilder WritePackage(const Package& package) {
    JsonBuilder members = WriteOffer(package.id, package.name, package.priceType, package.price);
    // The sample's packages share one kind of limit, the first picture of the shop's animation, and rewards of no
    // grade.
    members.Set({{"idx", package.id},
                 {"ePackType", package.type},
                 {"nCountType", 0},
                 {"bOneTime", package.purchaseLimit},
                 {"nAniIdx", 0},
                 {"nVip", package.vipLevel}});
    // Every slot is written, the empty ones too, so each package has the same set of numbered
    // keys.
    for (int i = 0; i < SizeOf(package.contents); ++i) {
        const Goods& goods = package.contents[i];
        // The goods on offer carry no grade of their own.
        members.Set({{Key("eType_", i), goods.type},
                     {Key("nID_", i), goods.id},
                     {Key("nCount_", i), goods.count},
                     {Key("eGrade_", i), 0}});
    }
    return members;
}

JsonBuilder GetShopList(Account& account, const JsonView&) {
    return JsonBuilder()
        .SetList("LIST", kProducts, WriteProduct)
        .SetList("BUYLIST", account.Part<Purchases>().products, [](int id) {
            return JsonBuilder{{"nID", id}};
        });
}

JsonBuilder BuyShopItem(Account& account, const JsonView& request) {
    const Product* product = FindBy(kProducts, &Product::id, request.Int("nID"));
    // An unknown id and a Store product get the same refusal, and both are turned away before Pay.
    if (!product || product->priceType == Store) return Result(kProductNotOnSale);
    if (!Pay(account, product->priceType, product->price)) return Result(kProductUnpaid);

    // The insert both records the purchase and tells whether the id was new. It follows the
    // payment, so a refused attempt does not use up the first bonus.
    const bool isFirst = account.Part<Purchases>().products.insert(product->id).second;
    // A copy, because the count is about to change and the product table is constant.
    Goods goods = product->goods;
    // 100,000 Gold has a bonus of 15,000 and no first bonus, so each purchase gives 115,000, the
    // first as well. A product with bonus 50 and first bonus 500 would add 500 once and 50 from
    // then on.
    goods.count += isFirst && product->firstBonus > 0 ? product->firstBonus : product->bonus;
    const JsonBuilder granted = Grant(account, goods);
    const JsonView item(granted.Object());

    // "ItemID" comes from the product, while "SID" and "ItemCount" come from what Grant reported.
    // The shield's time, the currencies and the stamina are read after the grant, so the reply
    // includes what was just bought.
    JsonBuilder reply{{"nID", product->id},
                      {"SID", item.Int("SID")},
                      {"ItemID", goods.id},
                      {"ItemCount", item.Int("nCount")},
                      {"DefenceSec", account.ShieldSeconds()}};
    return Ok(reply.Merge(WriteCurrencies(account)).Merge(WriteStamina(account)));
}

JsonBuilder GetPackageList(Account& account, const JsonView&) {
    return JsonBuilder()
        .SetList("LIST", kPackages, WritePackage)
        .SetList("BUYLIST", account.Part<Purchases>().packageCounts, [](const auto& bought) {
            return JsonBuilder{{"nID", bought.first}, {"nBuyCount", bought.second}};
        });
}

JsonBuilder BuyPackage(Account& account, const JsonView& request) {
    const Package* package = FindBy(kPackages, &Package::id, request.Int("nID"));
    if (!package || package->priceType == Store) return Result(kPackageNotOnSale);
    if (account.vipLevel < package->vipLevel) return Result(kVipLevelTooLow);
    // The reference points into the account's map, where a package not seen before starts at 0.
    // Raising it after the payment records the purchase.
    int& bought = account.Part<Purchases>().packageCounts[package->id];
    // With the Adventurer's Pack and its limit of 2, the counts 0 and 1 pass and the third attempt
    // is refused. Only the packages of a VIP level have their own refusal for this.
    if (package->purchaseLimit > 0 && bought >= package->purchaseLimit) {
        return Result(package->type == kForVipLevel ? kVipPackageBought : kLimitReached);
    }
    if (!Pay(account, package->priceType, package->price)) return Result(kPackageUnpaid);

    // Counted only once the payment went through, so a failed one takes nothing from the limit.
    ++bought;
    // The goods go to the mailbox as one present for each filled slot, not straight into the
    // account. The reply therefore carries only the gems left after paying.
    for (const Goods& goods : package->contents) {
        if (goods.type == Type::None) continue;
        account.Part<Mailbox>().AddPresent({.goods = goods, .reason = MailReason::Package, .fromId = package->id});
    }
    return Ok({{"nID", package->id}, {"Cash", account.cash}});
}

// Registers a pair of routes for one offer. The index must be valid in both kDayOffers and
// dayOfferDue. The handlers run after this function has returned, so they capture it by value.
void AddDayOfferRoutes(Routes& routes, int offer, enWEBProtocol get, enWEBProtocol dismiss) {
    routes.On(get, [offer](Account& account, const JsonView&) {
        return Ok(WritePackage(kDayOffers[offer]).Set("nWeek", account.realm.Weekday()));
    });
    routes.On(dismiss, [offer](Account& account, const JsonView&) {
        // GetUserInfo reports this flag, so the popup is no longer announced once it has been
        // dismissed.
        account.dayOfferDue[offer] = false;
        return Ok();
    });
}

}  // namespace

void AddShopRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GetShopList, GetShopList);
    routes.On(enWEBProtocol::BuyShopItem, BuyShopItem);
    routes.On(enWEBProtocol::GetPackageList, GetPackageList);
    routes.On(enWEBProtocol::BuyPackage, BuyPackage);
    AddDayOfferRoutes(routes, 0, enWEBProtocol::GetDayPackageList, enWEBProtocol::NoDayPopup);
    AddDayOfferRoutes(routes, 1, enWEBProtocol::GetDayPackageList2, enWEBProtocol::NoDayPopup2);
}

}  // namespace server

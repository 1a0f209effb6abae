// The six rotating shops. All draw on one catalogue, each for its own currency, and move on along it at every refresh.
#include <set>

#include "core/ToInt.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"
#include "state/records/ShopRecords.h"

namespace server {
namespace {

using Type = eREWARD_TYPE;
using Id = enWEBProtocol;

// Each refusal enum belongs to one kind of request, so the same number means different things in
// the replies to Refresh, BuySlot and Buy.
enum RefreshRefusal { kRefreshUnpaid = -1 };
enum SlotRefusal { kSlotUnpaid = -1, kSlotOpenAlready = -2 };
enum PurchaseRefusal {
    kNotOnSale = -1,
    kSoldOut = -2,
    kNoCurrency = -3,
    kNoCash = -4,
    kSlotLocked = -5,
    kInventoryFull = -99,
};

constexpr int kOfferCount = 8;
// The event shop's other slots must be unlocked.
constexpr int kFreeSlotCount = 6;
constexpr int kSlotPrice = 50;
constexpr int kRefreshPrice = 20;
constexpr int kSecondsPerRotation = 4 * kHour;
constexpr int kWaresPerRotation = 3;
constexpr int kGoldPerGem = 100;
// An offer's "nBuyType" is its currency's reward type, but for this one.
constexpr int kSoulStoneBuyType = 3;

// One row ties a shop to its currency and its three requests. List, Refresh and Buy are shared by
// all shops and learn from the row which one they serve.
struct Shop {
    ShopKind kind;
    Type currency;
    Id list;
    Id refresh;
    Id buy;
};

// AddRotatingShopRoutes walks this table, so a row added here gets its routes without further
// code.
constexpr Shop kShops[] = {
    {ShopKind::Event, Type::Cash, Id::GetEventShopList, Id::UpdateEventShopList, Id::BuyEventShopItem},
    {ShopKind::PvP, Type::PvPPoints, Id::GetPvPShopList, Id::UpdatePvPShopList, Id::BuyPvPShopItem},
    {ShopKind::Guild, Type::Honor, Id::GetGuildShopList, Id::UpdateGuildShopList, Id::BuyGuildShopItem},
    {ShopKind::Colloseum, Type::GolemStones, Id::GetColloseumShopList, Id::UpdateColloseumShopList,
     Id::BuyColloseumShopItem},
    {ShopKind::SoulStone, Type::SoulStones, Id::GetSoulStoneShopList, Id::UpdateSoulStoneShopList,
     Id::BuySoulStoneShopItem},
    {ShopKind::Raid, Type::Cubes, Id::GetRaidShopList, Id::UpdateRaidShopList, Id::BuyRaidShopItem},
};

struct Ware {
    const char* name;
    Goods goods;
    int price;
};

// Order matters: a stock is a run of eight neighbours, wrapping at the end. With eleven wares,
// more than the eight places, no ware appears twice in the run.
constexpr Ware kCatalogue[] = {
    {"Health Potions", {Type::Item, 5, item::kHealthPotion}, 10},
    {"Aldric Pieces", {Type::HeroPieces, 5, 1}, 50},
    {"Royal Ring", {Type::Item, 1, 2004}, 120},
    {"EXP Potions", {Type::Item, 10, item::kExpPotion}, 20},
    {"Isolde Pieces", {Type::HeroPieces, 5, 10}, 80},
    {"Royal Bow", {Type::Item, 1, 1034}, 120},
    {"Sweep Tickets", {Type::Item, 5, item::kSweepTicket}, 15},
    {"Mirelle Pieces", {Type::HeroPieces, 5, 3}, 50},
    {"Knight Crests", {Type::Item, 5, item::kKnightCrest}, 40},
    {"Royal Cloak", {Type::Item, 1, 4014}, 120},
    {"Valka Pieces", {Type::HeroPieces, 5, 12}, 100},
};

// The raid shop's last offers.
constexpr Ware kRaidTickets[] = {
    {"Hero Ticket", {Type::AnyHeroTicket, 5}, 100},
    {"Dragon Ticket", {Type::Grade5ItemTicket1, 1}, 300},
};

// The id is the place plus one, so ids run from 1 to 8 in every shop and every stock. An offer is
// identified only together with its shop and the current rotation.
struct Offer {
    int id;
    Ware ware;
    Type currency;
    bool bought = false;
};

// Starts with endsAt at 0, which counts as expired, so the first access fills the offers.
struct Stock {
    int rotations = 0;
    std::int64_t endsAt = 0;
    std::vector<Offer> offers;
};

struct Stocks {
    EnumArray<ShopKind, Stock, kShopKindCount> byShop;
    // Kept outside the stock, so an unlocked slot stays open when the offers change.
    std::set<int> unlockedSlots;
};

Offer MakeOffer(const Shop& shop, int rotations, int place) {
    // Each rotation moves the start by three places, and each shop starts three further than the
    // kind before it. If rotations plus kind is 1, the start is 3 and the places take wares 3 to
    // 10; one rotation later it is 6, giving 6 to 10 and then 0 to 2.
    const int first = (rotations + ToInt(shop.kind)) * kWaresPerRotation;
    Offer offer{place + 1, kCatalogue[(first + place) % SizeOf(kCatalogue)], shop.currency};
    // Counted from the back: place 7 gives index 0, the Hero Ticket, and place 6 gives index 1,
    // the Dragon Ticket. For lower places the index is outside the table and the catalogue's ware
    // stays.
    if (shop.kind == ShopKind::Raid) offer.ware = AtOr(kRaidTickets, kOfferCount - 1 - place, offer.ware);
    // Places 0, 2, 4 and 6 of the event shop sell for gold at a hundred times the price, so a ware
    // at 10 gems costs 1,000 gold. The offer holds its own copy of the ware, and the catalogue
    // keeps its price.
    if (shop.kind == ShopKind::Event && place % 2 == 0) {
        offer.currency = Type::Gold;
        offer.ware.price *= kGoldPerGem;
    }
    return offer;
}

// Replaces the whole stock, and with it every bought mark. The offers are made before the count
// goes up, so the first stock is rotation 0.
void Rotate(const Shop& shop, Stock& stock) {
    stock.offers.clear();
    for (int place = 0; place < kOfferCount; ++place) stock.offers.push_back(MakeOffer(shop, stock.rotations, place));
    ++stock.rotations;
    stock.endsAt = Now() + kSecondsPerRotation;
}

// Expired stock is replaced here, on access, not by a timer. However long the account was away,
// the shop moves on by one rotation, and the new period starts now. List, Refresh and Buy all
// reach the stock this way.
Stock& CurrentStock(const Shop& shop, Account& account) {
    Stock& stock = account.Part<Stocks>().byShop[shop.kind];
    if (stock.endsAt <= Now()) Rotate(shop, stock);
    return stock;
}

// The event shop names the offer id differently, both in its list and in the purchase request, so
// WriteStock and Buy must share this key.
const char* IdKey(const Shop& shop) {
    return shop.kind == ShopKind::Event ? "i" : "nID";
}

bool IsSlotOpen(Account& account, int slotId) {
    // Slot ids count from 1. Ids up to 6 are open without any record; 7 and 8 are open only once
    // BuySlot has stored them.
    return slotId <= kFreeSlotCount || account.Part<Stocks>().unlockedSlots.contains(slotId);
}

JsonBuilder WriteStock(const Shop& shop, const Stock& stock) {
    JsonBuilder reply{{"ShopEndSec", SecondsUntil(stock.endsAt)}, {"RefreshPrice", kRefreshPrice}};
    return reply.SetList("LIST", stock.offers, [&](const Offer& offer) {
        const int buyType = offer.currency == Type::SoulStones ? kSoulStoneBuyType : ToInt(offer.currency);
        return JsonBuilder{{IdKey(shop), offer.id},
                           {"szName", offer.ware.name},
                           {"nItemType", offer.ware.goods.type},
                           {"nItemID", offer.ware.goods.id},
                           {"nCount", offer.ware.goods.count},
                           {"nBuyType", buyType},
                           {"nPrice", offer.ware.price},
                           {"bBuy", offer.bought}};
    });
}

JsonBuilder List(const Shop& shop, Account& account, const JsonView&) {
    return WriteStock(shop, CurrentStock(shop, account));
}

JsonBuilder Refresh(const Shop& shop, Account& account, const JsonView&) {
    // Charged before the stock is touched, so a refused refresh leaves the offers as they were.
    if (!account.Charge(Type::Cash, kRefreshPrice)) return Result(kRefreshUnpaid);
    Stock& stock = CurrentStock(shop, account);
    Rotate(shop, stock);
    return Ok(WriteStock(shop, stock).Set("Cash", account.cash));
}

JsonBuilder Buy(const Shop& shop, Account& account, const JsonView& request) {
    // The pointer leads into the account's stock, so marking the offer bought is lasting. It holds
    // only while the offers are not rebuilt, and nothing below may rotate this shop.
    Offer* offer = FindBy(CurrentStock(shop, account).offers, &Offer::id, request.Int(IdKey(shop)));
    if (!offer) return Result(kNotOnSale);
    if (offer->bought) return Result(kSoldOut);
    if (shop.kind == ShopKind::Event && !IsSlotOpen(account, offer->id)) return Result(kSlotLocked);
    const Goods& goods = offer->ware.goods;
    // Item tickets are tested like items, while hero pieces and other goods can be bought with a
    // full inventory. The test has to come before the charge, or the player would pay for a
    // purchase that is then refused.
    if ((goods.type == Type::Item || IsItemTicket(goods.type)) && account.IsInventoryFull()) {
        return Result(kInventoryFull);
    }
    if (!account.Charge(offer->currency, offer->ware.price)) {
        return Result(offer->currency == Type::Cash ? kNoCash : kNoCurrency);
    }

    offer->bought = true;
    JsonBuilder reply = Grant(account, goods);
    // Here "nID" is the offer, and "nCount" what was bought rather than the stack.
    const int grantedId = JsonView(reply.Object()).Int("nID");
    reply.Set({{"nID", offer->id}, {"nItemType", goods.type}, {"nItemID", grantedId}, {"nCount", goods.count}});
    return Ok(reply.Merge(WriteCurrencies(account)));
}

JsonBuilder GetSlots(Account& account, const JsonView&) {
    JsonBuilder reply;
    for (int place = 0; place < kOfferCount; ++place) {
        // The keys count places from 0 and the slot ids from 1, so place 6 reports on slot 7.
        reply.Set({{Key("s", place), IsSlotOpen(account, place + 1)}, {Key("Price", place), kSlotPrice}});
    }
    return reply;
}

JsonBuilder BuySlot(Account& account, const JsonView& request) {
    const int slotId = request.Int("Slot");
    // An id above 8 gets the same refusal as an open slot. So does any id below 1, since
    // IsSlotOpen accepts everything up to 6.
    if (slotId > kOfferCount || IsSlotOpen(account, slotId)) return Result(kSlotOpenAlready);
    if (!account.Charge(Type::Cash, kSlotPrice)) return Result(kSlotUnpaid);
    account.Part<Stocks>().unlockedSlots.insert(slotId);
    return Ok({{"Slot", slotId}, {"Cash", account.cash}});
}

}  // namespace

void AddRotatingShopRoutes(Routes& routes) {
    for (const Shop& shop : kShops) {
        // bind_front stores a copy of the row in each handler, leaving the account and the request
        // as the arguments still to come.
        routes.On(shop.list, std::bind_front(List, shop));
        routes.On(shop.refresh, std::bind_front(Refresh, shop));
        routes.On(shop.buy, std::bind_front(Buy, shop));
    }
    routes.On(Id::GetEventShopSlot, GetSlots);
    routes.On(Id::BuyEventShopSlot, BuySlot);
}

}  // namespace server

// The gacha, at the prices that its screen shows.
#include "sandbox/server/model/Mailbox.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"
#include "state/records/ShopRecords.h"

namespace server {
namespace {

using Type = eREWARD_TYPE;

// Trades gold, cash or free turns for hero pieces, equipment or wings. Each draw handler checks
// its refusals first, then takes the payment, and only then rolls, so a refused request costs
// nothing. Hero draws for both currencies run through DrawHeroes with one of the constant offers,
// while equipment and wings pass their own filter to DrawItem. The account's FreeDraws record
// holds when each free turn is due. A refusal number has meaning only for its own request: -1 is a
// free turn not yet due for heroes, but a failed payment for equipment.
enum Refusal { kNotFreeYet = -1, kItemDrawUnpaid = -1, kVipLevelTooLow = -1, kUnpaid = -2, kInventoryFull = -99 };

// One hero offer. The price covers the whole draw: ten for gold cost 45,000, where ten singles
// would cost 50,000.
struct HeroDraw {
    Type currency;
    int count;
    int price;
    // Empty when the offer has no free turn; a request that claims one is then charged as usual,
    // as with kCashTen.
    std::optional<FreeGacha> freeDraw{};
    int secondsBetweenFree = 0;
};

constexpr HeroDraw kGoldSingle{Type::Gold, 1, 5'000, FreeGacha::GoldSingle, kHour};
constexpr HeroDraw kGoldTen{Type::Gold, 10, 45'000, FreeGacha::GoldTen, kDay};
constexpr HeroDraw kCashSingle{Type::Cash, 1, 30, FreeGacha::CashSingle, kDay};
constexpr HeroDraw kCashTen{Type::Cash, 10, 270};

constexpr int kMaxGoldPieces = 3;
constexpr int kMaxCashPieces = 12;
constexpr Goods kTenDrawGift{Type::Item, 1, item::kGreatExpPotion};

constexpr int kItemPrice = 50;
constexpr int kMinItemGrade = 2;
constexpr int kWingPrice = 200;
constexpr int kRareWingPrice = 300;
constexpr int kRareWingGrade = 4;
constexpr int kRareWingVipLevel = 3;

struct FreeDraws {
    // Starts at zero, which is already past, so a new record has all its free turns ready.
    EnumArray<FreeGacha, std::int64_t, kFreeGachaCount> dueAt{};
};

JsonBuilder WriteCountdowns(Account& account) {
    const auto& dueAt = account.Part<FreeDraws>().dueAt;
    return {{"nTimeGold", SecondsUntil(dueAt[FreeGacha::GoldSingle])},
            {"nTimeCash", SecondsUntil(dueAt[FreeGacha::CashSingle])},
            {"nTimeGold10", SecondsUntil(dueAt[FreeGacha::GoldTen])}};
}

JsonBuilder Award(Account& account, const Goods& goods) {
    return Grant(account, goods).Set({{"nItemType", goods.type}, {"nItemCount", goods.count}});
}

template <class Test>
JsonBuilder DrawItem(Account& account, Test isEligible) {
    std::vector<int> itemIds;
    for (const TblItem& row : account.realm.charts.items) {
        // Consumables are dropped before the caller's test, so a request for that kind finds
        // nothing eligible.
        if (row.kind != ItemKind::Consumable && isEligible(row)) itemIds.push_back(row.itemId);
    }
    // The caller has already charged for the draw, so an empty list yields a potion and not a
    // refusal.
    return Award(account, {Type::Item, 1, AtOr(itemIds, account.realm.Roll(SizeOf(itemIds)), item::kExpPotion)});
}

// Both draws give what their cards promise, a hero's pieces; gold draws fewer of them.
JsonBuilder DrawOnce(Account& account, Type currency) {
    Realm& realm = account.realm;
    const int heroId = realm.charts.playableHeroIds.at(realm.Roll(SizeOf(realm.charts.playableHeroIds)));
    // The roll starts at zero, so the added 1 makes the range 1 to 3 pieces for gold and 1 to 12
    // for cash.
    const int pieces = 1 + realm.Roll(currency == Type::Gold ? kMaxGoldPieces : kMaxCashPieces);
    return Award(account, {Type::HeroPieces, pieces, heroId});
}

JsonBuilder DrawHeroes(Account& account, const HeroDraw& draw, bool claimsFree) {
    if (account.IsInventoryFull()) return Result(kInventoryFull);
    if (claimsFree && draw.freeDraw) {
        // A reference, so that the assignment below changes the stored time.
        std::int64_t& dueAt = account.Part<FreeDraws>().dueAt[*draw.freeDraw];
        if (dueAt > Now()) return Result(kNotFreeYet);
        // The wait counts from this claim, not from when the turn fell due, so unclaimed turns do
        // not pile up.
        dueAt = Now() + draw.secondsBetweenFree;
    } else if (!account.Charge(draw.currency, draw.price)) {
        return Result(kUnpaid);
    }

    // Must follow the change to dueAt, or the reply would show the turn just used as still ready.
    JsonBuilder reply = WriteCountdowns(account);
    for (int i = 0; i < draw.count; ++i) reply.Append("LIST", DrawOnce(account, draw.currency));
    // Compares addresses, so the offer must arrive by reference all the way from DrawForCash; a
    // copy would lose the gift.
    const bool earnsGift = &draw == &kCashTen;
    if (earnsGift) account.Part<Mailbox>().AddPresent({kTenDrawGift});
    return Ok(reply.Set("bGift", earnsGift).Merge(WriteCurrencies(account)));
}

JsonBuilder DrawForGold(Account& account, const JsonView& request) {
    return DrawHeroes(account, request.Int("nCount") > 1 ? kGoldTen : kGoldSingle, request.Flag("bFree"));
}

JsonBuilder DrawForCash(Account& account, const JsonView& request) {
    return DrawHeroes(account, request.Int("nCount") > 1 ? kCashTen : kCashSingle, request.Flag("bFree"));
}

JsonBuilder DrawEquipment(Account& account, const JsonView& request) {
    if (account.IsInventoryFull()) return Result(kInventoryFull);
    if (!account.Charge(Type::Cash, kItemPrice)) return Result(kItemDrawUnpaid);
    const auto kind = request.Enum<ItemKind>("SlotType");
    const auto isEligible = [kind](const TblItem& row) { return row.kind == kind && row.grade >= kMinItemGrade; };
    return Ok(DrawItem(account, isEligible).Set({{"SlotType", kind}, {"Cash", account.cash}}));
}

JsonBuilder DrawWing(Account& account, const JsonView& request) {
    const bool rare = request.Flag("bVIP");
    if (rare && account.vipLevel < kRareWingVipLevel) return Result(kVipLevelTooLow);
    if (account.IsInventoryFull()) return Result(kInventoryFull);
    if (!account.Charge(Type::Cash, rare ? kRareWingPrice : kWingPrice)) return Result(kUnpaid);

    const auto isEligible = [rare](const TblItem& row) {
        // Splits the wings into two separate pools: a grade 4 wing comes only from the rare draw,
        // a grade 3 wing only from the ordinary one.
        return row.kind == ItemKind::Wing && (row.grade >= kRareWingGrade) == rare;
    };
    return Ok({{"bVIP", rare}, {"Cash", account.cash}}).Append("LIST", DrawItem(account, isEligible));
}

}  // namespace

void AddGachaRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GetGotChaInfo, [](Account& account, const JsonView&) { return WriteCountdowns(account); });
    routes.On(enWEBProtocol::GotChaGold, DrawForGold);
    routes.On(enWEBProtocol::GotChaCash, DrawForCash);
    routes.On(enWEBProtocol::ItemGotcha, DrawEquipment);
    routes.On(enWEBProtocol::GotchaWing, DrawWing);
}

}  // namespace server

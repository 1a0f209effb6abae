// The player's cities with their taxes and levels, and stamina.
#include "sandbox/server/web/Battles.h"
#include "sandbox/server/web/CityWriter.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"

namespace server {
namespace {

// Refusal codes are numbered per request: -1 is no tax due for RecvTax, but no usable city for
// AddCityExp.
enum TaxRefusal { kNoTaxDue = -1, kTaxCityTaken = -2 };
enum ExpRefusal { kNoCity = -1, kNoHearts = -2, kExpCityTaken = -3, kMaxLevel = -4 };
enum StaminaRefusal { kDailyLimit = -1, kNoCash = -2 };

constexpr int kStaminaPrice = 50;
constexpr int kStaminaPerPurchase = 100;

// Kept as a part of the account, so the count of purchases left carries over from one request to
// the next.
struct StaminaShop {
    Tickets purchases{3, 3};
};

JsonBuilder GetMapInfo(Account& account, const JsonView&) {
    const Cities& cities = account.Part<Cities>();
    return WriteTeam(cities.defenders)
        .Set({{"LootGold", cities.invasionSearchPrice}, {"DefenseSec", account.ShieldSeconds()}})
        .SetList("LIST", cities.all, [&](const City& city) { return WriteCity(account, city); });
}

// Here "nTax" is what was collected.
JsonBuilder Collect(Account& account, City& city) {
    // Collecting comes before WriteCity, so the city is written as it stands afterwards; Set then
    // puts the collected sum in "nTax".
    const int tax = account.Part<Cities>().CollectTax(city);
    account.gold += tax;
    return WriteCity(account, city).Set({{"nTax", tax}, {"Gold", account.gold}});
}

JsonBuilder RecvTax(Account& account, const JsonView& request) {
    Cities& cities = account.Part<Cities>();
    City* city = cities.Find(request.Int("MapID"));
    // A taken city is answered with its record, and this test comes first so that it is not
    // reported as merely having no tax.
    if (city && city->state == CityState::Taken) return Result(kTaxCityTaken, WriteCity(account, *city));
    // An unknown city and one with nothing due get the same refusal.
    return city && cities.TaxOf(*city) > 0 ? Ok(Collect(account, *city)) : Result(kNoTaxDue);
}

JsonBuilder RecvTaxAll(Account& account, const JsonView&) {
    Cities& cities = account.Part<Cities>();
    // The total is the difference in gold over the whole loop: from 1000 to 1350, it is 350. With
    // nothing due, the reply is an empty list and a total of 0, not a refusal.
    const int goldBefore = account.gold;
    JsonBuilder reply;
    reply.SetEmptyList("LIST");
    for (City& city : cities.all) {
        if (cities.TaxOf(city) > 0) reply.Append("LIST", Collect(account, city));
    }
    return reply.Set({{"TotalTax", account.gold - goldBefore}, {"Gold", account.gold}});
}

// Reads the city without collecting. An unknown id gives an empty reply with no result code.
JsonBuilder UpdateTax(Account& account, const JsonView& request) {
    const City* city = account.Part<Cities>().Find(request.Int("nID"));
    return city ? WriteCity(account, *city) : JsonBuilder();
}

JsonBuilder AddCityExp(Account& account, const JsonView& request) {
    City* city = account.Part<Cities>().Find(request.Int("nID"));
    if (city && city->state == CityState::Taken) return Result(kExpCityTaken, WriteCity(account, *city));
    // Covers an unknown id as well as a city in a state other than Owned; Taken has been answered
    // above.
    if (!city || city->state != CityState::Owned) return Result(kNoCity);
    const TblCityLevel* level = account.realm.charts.cityLevels.GetRecord(city->level);
    // A level with no chart row counts as the maximum, which also keeps level from being null
    // below.
    if (!level || city->level >= city->row->maxCityLevel) return Result(kMaxLevel);
    // Charging is the last check, so the refusals above cost no hearts.
    if (!account.Charge(eREWARD_TYPE::Popularity, request.Int("AddExp"))) return Result(kNoHearts);

    city->exp += request.Int("AddExp");
    // One call raises the city by one level at most and keeps the remainder. At 90 points with 100
    // needed, adding 30 gives 120: the level rises and 20 points stay.
    if (city->exp >= level->needPoint) {
        city->exp -= level->needPoint;
        ++city->level;
    }
    return Ok(WriteCity(account, *city).Set("Heart", account.hearts));
}

JsonBuilder GetCIDInfo(Account& account, const JsonView& request) {
    // An unknown player becomes a default Player, so the reply keeps its usual fields.
    const Player owner = FindPlayer(account.realm, request.Int("TUID")).value_or(Player{});
    return WriteHero(LeaderOf(account.realm, owner)).Set("UserLevel", owner.level);
}

JsonBuilder GetWorldHeroPieceList(Account& account, const JsonView&) {
    // Cities are listed whatever their state, with today's clears next to the limit that also
    // stops guardian pieces from dropping.
    return JsonBuilder().SetList("LIST", account.Part<Cities>().all, [](const City& city) {
        return JsonBuilder{{"nID", city.Id()}, {"nCount", city.clearsToday}, {"nMaxCount", Cities::kClearsPerDay}};
    });
}

JsonBuilder GetStamina(Account& account, const JsonView&) {
    return WriteStamina(account);
}

JsonBuilder BuyStaminaInfo(Account& account, const JsonView&) {
    return WriteTickets(account.Part<StaminaShop>().purchases);
}

JsonBuilder BuyStamina(Account& account, const JsonView&) {
    Tickets& purchases = account.Part<StaminaShop>().purchases;
    // The limit is tested before the charge, so a player with no purchases left keeps the cash.
    // This refusal also carries the counter; the one for lack of cash does not.
    if (purchases.left <= 0) return Result(kDailyLimit, WriteTickets(purchases));
    if (!account.Charge(eREWARD_TYPE::Cash, kStaminaPrice)) return Result(kNoCash);
    --purchases.left;
    // The purchase is added on top of the current stamina: 30 becomes 130.
    account.stamina += kStaminaPerPurchase;
    return Ok(WriteStamina(account).Set("Cash", account.cash));
}

}  // namespace

void AddWorldRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GetMapInfo, GetMapInfo);
    routes.On(enWEBProtocol::RecvTax, RecvTax);
    routes.On(enWEBProtocol::RecvTaxAll, RecvTaxAll);
    routes.On(enWEBProtocol::UpdateTax, UpdateTax);
    routes.On(enWEBProtocol::AddCityExp, AddCityExp);
    routes.On(enWEBProtocol::GetCIDInfo, GetCIDInfo);
    routes.On(enWEBProtocol::GetWorldHeroPieceList, GetWorldHeroPieceList);
    routes.On(enWEBProtocol::GetStamina, GetStamina);
    routes.On(enWEBProtocol::BuyStaminaInfo, BuyStaminaInfo);
    routes.On(enWEBProtocol::BuyStamina, BuyStamina);
}

}  // namespace server

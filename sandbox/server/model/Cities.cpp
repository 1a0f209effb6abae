/*
 * Keeps the state of an account's cities as stages are won and tax is collected. The constructor
 * makes a city for each chart row, opens the first and, for a veteran, wins some through Clear
 * before adjusting the result. An owned city's readyAt is the moment its tax falls due; on a
 * special city Clear sets it to the end of the rest.
 */
#include "sandbox/server/model/Cities.h"

#include <algorithm>

#include "core/Containers.h"
#include "core/NHelper.h"

namespace server {
namespace {

constexpr int kTaxPeriodSeconds = 600;
constexpr int kSpecialCityRestSeconds = 3600;

// The veteran has conquered the first cities, and lost one of them again; the first few have tax waiting.
constexpr int kVeteranConquests = 8;
constexpr int kVeteranTaxedCities = 3;
constexpr int kVeteranLostCity = 6;
constexpr int kVeteranRivalUid = 3;
constexpr int kVeteranRestingCity = 102;

}  // namespace

Cities::Cities(Account& account) : m_Charts(account.realm.charts) {
    for (const TblMap& row : m_Charts.cities) all.push_back({&row});
    all.at(0).state = CityState::Open;
    if (!account.IsVeteran()) return;

    for (int i = 0; i < kVeteranConquests; ++i) Clear(all.at(i));
    // Has to follow the conquests, because Clear sets readyAt and raises clearsToday, which is
    // reset here.
    for (City& city : all) {
        if (city.Id() <= kVeteranTaxedCities) city.readyAt = Now();
        if (city.Id() == kVeteranRestingCity) Clear(city);
        if (city.Id() == kVeteranLostCity) {
            city.state = CityState::Taken;
            city.holderUid = kVeteranRivalUid;
        }
        city.clearsToday = 0;
    }
}

City* Cities::Find(int cityId) {
    return FindBy(all, &City::Id, cityId);
}

int Cities::TaxOf(const City& city) const {
    const TblCityLevel* rates = m_Charts.cityLevels.GetRecord(city.level);
    if (!rates || city.state != CityState::Owned || Now() < city.readyAt) return 0;
    // The first period counts as soon as the tax is due: with readyAt 1000, the times 1000 to 1599
    // give 1 period and 1600 gives 2.
    const std::int64_t periods = (Now() - city.readyAt) / kTaxPeriodSeconds + 1;
    return static_cast<int>(std::min<std::int64_t>(periods * rates->taxPerCollection, rates->taxLimit));
}

int Cities::CollectTax(City& city) const {
    const int tax = TaxOf(city);
    if (tax > 0) city.readyAt = Now() + kTaxPeriodSeconds;
    return tax;
}

void Cities::Clear(City& city) {
    ++city.clearsToday;
    if (city.IsSpecial()) {
        city.readyAt = Now() + kSpecialCityRestSeconds;
        return;
    }
    // Winning an owned city again only adds to clearsToday. Going on would restart the tax wait
    // and lose what has gathered.
    if (city.state == CityState::Owned) return;

    city.state = CityState::Owned;
    city.holderUid = 0;
    city.readyAt = Now() + kTaxPeriodSeconds;
    std::vector<int> neighbourIds;
    NHelper::TokenRoad(city.row->cloudList, neighbourIds, ";");
    for (const int id : neighbourIds) {
        City* neighbour = Find(id);
        // A neighbour that is already open, owned or taken keeps its state.
        if (!neighbour || neighbour->state != CityState::Undiscovered) continue;
        neighbour->state = neighbour->IsSpecial() ? CityState::Special : CityState::Open;
    }
}

}  // namespace server

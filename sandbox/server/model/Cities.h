// An account's world map: a city for each row of the chart, in its order.
#pragma once

#include <cstdint>
#include <vector>

#include "sandbox/server/model/Realm.h"
#include "state/records/PvPRecords.h"
#include "state/records/WorldRecords.h"

namespace server {

struct City {
    int Id() const { return row->mapId; }
    bool IsSpecial() const { return row->cityKind == CityKind::Special; }

    const TblMap* row;
    CityState state = CityState::Undiscovered;
    int level = 1;
    int exp = 0;
    int clearsToday = 0;
    int holderUid = 0;         // of a taken city
    std::int64_t readyAt = 0;  // when the tax falls due, or a special city opens again
};

class Cities {
public:
    static constexpr int kClearsPerDay = 30;

    explicit Cities(Account& account);

    City* Find(int cityId);
    // What has gathered since the tax fell due.
    int TaxOf(const City& city) const;
    // Returns the tax, and starts the wait for the next.
    int CollectTax(City& city) const;
    // Its stage has been won: it becomes the player's, and its neighbours come out of the clouds.
    void Clear(City& city);

    std::vector<City> all;
    DefenceTeam defenders{};
    int invasionSearchPrice = 100;

private:
    const Charts& m_Charts;
};

}  // namespace server

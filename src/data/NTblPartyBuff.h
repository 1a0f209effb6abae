// The set bonuses that a party earns by fielding the right heroes or classes together.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/NSingleton.h"
#include "data/chart/NTblChart.h"

// A row with any other value applies to no one.
enum class PartyBuffMatch { HeroId = 0, HeroClass = 1 };

struct TblPartyBuff {
    int partyBuffId = 0;
    int nameId = 0;
    // The lowest grade of each member.
    int needGrade = 0;
    // Of one group, a hero gets only the row with the highest needGrade.
    int setGroup = 0;
    // TblBuff ids, 0 for none.
    int buffId1 = 0;
    int buffId2 = 0;
    PartyBuffMatch matchBy = PartyBuffMatch::HeroId;
    // A negative value is an empty place.
    std::array<int, 4> member{};

    int Key() const { return partyBuffId; }
};

void ListFields(RowFields& fields, TblPartyBuff& row);

class NTblPartyBuff : public NTblChart<TblPartyBuff>, public NSingleton<NTblPartyBuff> {
public:
    struct stPartyBuffInfo {
        const TblPartyBuff* row = nullptr;
        // Every member that the row asks for is in the party.
        bool complete = false;
    };
    using BuffsByHero = std::map<int, std::vector<stPartyBuffInfo>>;

    // One value for each place of a party. An empty place must hold a negative hero id and class.
    using Places = std::array<int, 5>;
    static constexpr Places kEmptyPlaces = {-1, -1, -1, -1, -1};

    // Adds to `out` the sets that each hero completes or, with `all`, every set that they belong to at any grade.
    void GetApplyPartyBuff(const Places& heroIds, const Places& classes, const Places& grades, BuffsByHero& out,
                           bool all) const;
};

extern NTblPartyBuff* const g_pNTblPartyBuff;

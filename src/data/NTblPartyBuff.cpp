/*
 * Works out which party buffs each hero of a party gets. Every set in the chart is matched against
 * the party's places by hero id or by class, and the places that meet a member receive the buff
 * under their hero's id. `out` is added to and not cleared, and its entries point at the chart's
 * own rows.
 */
#include "data/NTblPartyBuff.h"

namespace {

using Places = NTblPartyBuff::Places;
using BuffInfo = NTblPartyBuff::stPartyBuffInfo;

struct SetMatch {
    std::array<bool, std::tuple_size_v<Places>> inSet{};
    bool complete = true;
};

// Two equal members of a set are met by the same place.
SetMatch MatchSet(const TblPartyBuff& set, const Places& values, const Places& grades, bool anyGrade) {
    SetMatch match;
    for (const int member : set.member) {
        // A negative member is an unused slot and asks for nothing.
        if (member < 0) continue;
        const auto fits = [&](std::size_t place) {
            return values[place] == member && (anyGrade || grades[place] >= set.needGrade);
        };
        // The lowest fitting place wins: with classes 1, 2, 2, member 2 marks place 1 only.
        std::size_t place = 0;
        while (place < values.size() && !fits(place)) ++place;
        if (place < values.size()) {
            match.inSet[place] = true;
        } else {
            match.complete = false;
        }
    }
    return match;
}

// Keeps at most one buff per setGroup, the one with the highest needGrade; on a tie the earlier
// one stays.
void AddIfBestOfGroup(std::vector<BuffInfo>& buffs, const BuffInfo& added) {
    for (auto held = buffs.begin(); held != buffs.end();) {
        if (held->row->setGroup != added.row->setGroup) {
            ++held;
        } else if (held->row->needGrade >= added.row->needGrade) {
            return;
        } else {
            held = buffs.erase(held);
        }
    }
    buffs.push_back(added);
}

}  // namespace

void NTblPartyBuff::GetApplyPartyBuff(const Places& heroIds, const Places& classes, const Places& grades,
                                      BuffsByHero& out, bool all) const {
    for (const TblPartyBuff& set : *this) {
        if (set.matchBy != PartyBuffMatch::HeroId && set.matchBy != PartyBuffMatch::HeroClass) continue;
        const SetMatch match = MatchSet(set, set.matchBy == PartyBuffMatch::HeroId ? heroIds : classes, grades, all);
        // With `all`, grades are ignored and incomplete sets are listed too, marked by their
        // `complete` flag.
        if (!match.complete && !all) continue;

        const BuffInfo buff{&set, match.complete};
        for (std::size_t place = 0; place < heroIds.size(); ++place) {
            if (!match.inSet[place] || heroIds[place] <= 0) continue;
            if (all) {
                out[heroIds[place]].push_back(buff);
            } else {
                AddIfBestOfGroup(out[heroIds[place]], buff);
            }
        }
    }
}

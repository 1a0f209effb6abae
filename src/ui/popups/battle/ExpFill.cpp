/*
 * Works out the run of an experience bar by spending the gain level by level along the level
 * table. Each filled level adds 1 to the end point, and what is left over adds its share of the
 * level reached.
 */
#include "ui/popups/battle/ExpFill.h"

#include <cstdint>

#include "core/SafeRate.h"
#include "data/HeroTables.h"

namespace {

constexpr int kTopLevel = 65;

// Null where no bar runs.
const TblLevel* GetRisingLevel(int level) {
    return level < kTopLevel ? g_pNTblLevel->GetRecord(level) : nullptr;
}

}  // namespace

float GetExpRate(int level, int exp) {
    const TblLevel* row = g_pNTblLevel->GetRecord(level);
    return row ? SafeRate(exp, row->needExp) : 0;
}

// If the levels need 100, 200 and 400, then 50 experience and a gain of 300 run from 0.5 to 2.125:
// 350 - 100 - 200 leaves 50 of 400.
std::optional<stExpFill> GetPlayerExpFill(int level, int exp, int gained) {
    const TblLevel* row = GetRisingLevel(level);
    if (!row) return std::nullopt;

    stExpFill fill{.from = SafeRate(exp, row->needExp)};
    // Summed in 64 bits, so that a large gain cannot overflow.
    std::int64_t total = std::int64_t{exp} + gained;
    while (row->needExp <= total) {
        total -= row->needExp;
        fill.to += 1;
        row = GetRisingLevel(++level);
        // No bar runs further, so the rest of the gain is dropped.
        if (!row) return fill;
    }
    fill.to += SafeRate(total, row->needExp);
    return fill;
}

std::optional<stExpFill> GetHeroExpFill(int level, int exp, int gained, int playerLevel) {
    const TblLevel* row = GetRisingLevel(level);
    if (!row) return std::nullopt;

    stExpFill fill{.from = SafeRate(exp, row->needExp)};
    std::int64_t total = std::int64_t{exp} + gained;
    while (row->needExp <= total) {
        // This pass fills the bar, whether or not a new level follows.
        fill.to += 1;
        total -= row->needExp;
        // A hero at 9 under a player at 10 can fill two bars: the first lifts it to 10, the second
        // ends full at 2.
        row = level < playerLevel ? g_pNTblLevel->GetRecord(++level) : nullptr;
        if (!row) {
            fill.wrapsAtEnd = false;
            return fill;
        }
    }
    fill.to += SafeRate(total, row->needExp);
    return fill;
}

/*
 * Searches the charts by walking their rows in order.
 */
#include "data/ModeTables.h"

#include <algorithm>
#include <limits>

const TblWeekBattle* NTblWeekBattle::GetRecordTypeIdx(int weekDay, int n) const {
    int position = 0;
    for (const TblWeekBattle& battle : *this) {
        // The count advances on matching days only, because && skips the increment otherwise.
        if (battle.weekDay == weekDay && position++ == n) return &battle;
    }
    return nullptr;
}

NTblLoadTip::Range NTblLoadTip::GetRange(TipKind kind) const {
    Range range{std::numeric_limits<int>::max(), -1};
    for (int index = 0; const TblLoadTip* tip = GetRecordOrder(index); ++index) {
        // Tips at 4 and 6 give {4, 6}, even if position 5 is another kind's.
        if (tip->tipKind == kind) range = {std::min(range.first, index), index};
    }
    return range;
}

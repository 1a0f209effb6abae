/*
 * Finds where the rows of one kind or area begin and how many there are; city and cave results are
 * kept until ResetCaches, flags are searched for on each call.
 */
#include "data/WorldTables.h"

#include <algorithm>

const stRowSpan& NTblMap::Cities(stRowSpan& cache, CityKind kind) const {
    return FindRowsOnce(cache, [kind](const TblMap& city) { return city.cityKind == kind; });
}

stRowSpan NTblCave::Caves(int area) const {
    if (area < 0 || area >= kAreaCount) return {.first = 0, .count = 0};
    // Areas count from 0 and caveType from 1, so area 0 matches caveType 1.
    return FindRowsOnce(m_Areas[area], [area](const TblCave& cave) { return cave.caveType == area + 1; });
}

int NTblFlag::GetAreaCount(int area) const {
    return Flags(area).count;
}

int NTblFlag::GetAreaStartIdx(int area) const {
    return std::max(Flags(area).first, 0);
}

stRowSpan NTblFlag::Flags(int area) const {
    return FindRows([area](const TblFlag& flag) { return flag.areaId == area; });
}

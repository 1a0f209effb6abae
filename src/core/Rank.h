// A place on a ranking counts from 1; a server's rank below that is a player or a guild that is not on the ranking
// (the arena says so in words), and no number is shown for it.
#pragma once

inline constexpr int kFirstRank = 1;

constexpr bool IsRanked(int rank) {
    return rank >= kFirstRank;
}

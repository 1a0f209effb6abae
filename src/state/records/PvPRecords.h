// Opponents and rankings of the arena, the day PvP and the colosseum.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Countdown.h"
#include "state/records/HeroRecords.h"

inline constexpr int kPvPEnemyCount = 3;

// Hero ids; see state/Team.h. A removed hero leaves a gap.
using DefenceTeam = std::array<int, kPartySize>;

struct stPvPRankInfo {
    int nUID = 0;
    int nRank = 0;  // 0 or less while unranked
    int nLevel = 0;
    int nNation = 0;
    std::string strNick;
    std::array<stCharMiniInfo, kPartySize> Hero{};
};

struct stPvPEnemyInfo {
    std::string strNick;
    int nLevel = 0;
    int nRank = 0;
    int nUID = -1;  // -1 in an empty slot
    int nNation = 0;
    std::array<stCharMiniInfo, kPartySize> Hero{};
};

enum class PvPKind { Arena, DayPvP };

// The arena and the day PvP are two ladders of one shape. This refers to the player's values on either, for code that
// serves both.
struct PvPLadder {
    std::array<stPvPEnemyInfo, kPvPEnemyCount>& enemies;
    std::vector<stPvPRankInfo>& ranking;
    stPvPRankInfo& myRank;
    CountdownSeconds& waitSec;
    int& selectedEnemy;
    int& count;
    int& maxCount;
    DefenceTeam& defenders;
};

// A battle zone of the colosseum, open to the player levels from nMin to nMax.
struct stColloseumInfo {
    int nID = 0;
    int nMin = 0;
    int nMax = 0;
};

struct stColloseumRank {
    int nUID = 0;
    int nRank = 0;
    int nLevel = 0;
    int nKill = 0;
    int nNation = 0;
    std::string strNick;
};

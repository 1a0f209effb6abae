// How far an experience bar runs when experience is gained.
#pragma once

#include <optional>

struct stExpFill {
    float from = 0;
    // Above 1 by one for each level gained.
    float to = 0;
    // Whether ending exactly full is one more level.
    bool wrapsAtEnd = true;
};

// The share of its level that this much experience is; 0 for a level that the chart lacks.
float GetExpRate(int level, int exp);

// Both give nothing at the top level, and for a level that the chart lacks.
std::optional<stExpFill> GetPlayerExpFill(int level, int exp, int gained);
// A hero does not rise above the player: at `playerLevel` its bar stops when it is full.
std::optional<stExpFill> GetHeroExpFill(int level, int exp, int gained, int playerLevel);

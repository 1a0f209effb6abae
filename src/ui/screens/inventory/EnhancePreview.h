// What feeding materials to an item would make of it, before the server is asked.
#pragma once

#include <array>
#include <span>

#include "data/ItemTables.h"

struct stEnhancePreview {
    int level = 0;
    // Experience towards the level after `level`.
    int exp = 0;
    // Whole levels gained, plus the part of the next one: where the bar ends after its turns.
    float progress = 0;
};

// The experience that materials of these grades give; a double-experience event counts each twice.
int EnhanceGain(std::span<const int> materialGrades, bool doubled);

// By level, the experience that takes an item of the grade from that level to the next.
std::array<int, kHighestEnhance> EnhanceNeedExp(int grade);

// The item's experience with the gain; the server's experience is not bounded, so the sum stops at what an int holds.
int AddEnhanceExp(int exp, int gain);

// `needExp` holds, by level, the experience that takes an item from that level to the next; past its end an item
// rises no more, and what would be left over is dropped.
stEnhancePreview PreviewEnhance(int level, int exp, int gain, std::span<const int> needExp);

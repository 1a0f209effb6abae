// The rolls of a fight. Each draws once from the game's random sequence.
#pragma once

#include "core/Random.h"

inline bool RollPercent(int chance) {
    return RandomBelow(100) < chance;
}

inline bool RollPerMille(int chance) {
    return RandomBelow(1000) < chance;
}

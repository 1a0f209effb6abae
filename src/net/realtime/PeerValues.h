// Makes the numbers of a server or another player fit for the battle.
#pragma once

#include <cmath>

#include "engine/base/Geometry.h"

// False for what is no number, or so far beyond any map that a depth could not be made of it.
inline bool IsPlausible(float coordinate) {
    constexpr float kLimit = 1e6f;
    return std::abs(coordinate) < kLimit;
}

inline bool IsPlausible(engine::Vec2 position) {
    return IsPlausible(position.x) && IsPlausible(position.y);
}

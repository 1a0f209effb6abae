// Makes the numbers of a server or another player fit for the battle.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Geometry.h"

// False for what is no number, or so far beyond any map that a depth could not be made of it.
inline bool IsPlausible(float coordinate) {
    constexpr float kLimit = 1e6f;
    return std::abs(coordinate) < kLimit;
}

// The least count or level that a server or another player can give: none sends one below 0.
inline constexpr int kLeastPeerCount = 0;

// A count or level from a server or another player; one below 0 reads as none.
inline int CountFromPeer(int value) {
    return std::max(value, kLeastPeerCount);
}

inline bool IsPlausible(engine::Vec2 position) {
    return IsPlausible(position.x) && IsPlausible(position.y);
}

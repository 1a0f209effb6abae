// Sums and products of numbers that come from a chart or a server: they stop at what an int holds.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

constexpr int SaturatedInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

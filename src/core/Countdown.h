// The account's countdowns are seconds lowered by each lobby frame's time, and the screens cut them to whole seconds
// for their texts. Seconds from the server are bounded where they come in, so that every such cut is defined: a
// server's "never" (2147483647) holds as the longest countdown, some 68 years, and shows as that.
#pragma once

#include <algorithm>
#include <cstdint>

// A countdown's seconds, held in a double. A float's step is 1/64 s from a day and a half up, 1/32 s from three days
// and 1/16 s from six, so a frame's 1/60 s ran a two-day countdown slow, a four-day one almost twice as fast as the
// clock, and left one of a week standing still. A double keeps every frame's share of the longest countdown.
using CountdownSeconds = double;

// The largest whole number of seconds below an int's limit that a float holds exactly: 2^31 - 2^7.
inline constexpr float kLongestCountdownSec = 2147483520.0F;
static_assert(static_cast<double>(kLongestCountdownSec) < 2147483647.0);

// A countdown that has run out.
inline constexpr float kEndedCountdownSec = 0.0F;

// Seconds from outside as a countdown, bounded as far below 0 as above it.
constexpr CountdownSeconds CountdownSec(std::int64_t seconds) {
    constexpr auto kLongest = static_cast<std::int64_t>(kLongestCountdownSec);
    return static_cast<CountdownSeconds>(std::clamp(seconds, -kLongest, kLongest));
}

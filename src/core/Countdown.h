// The account's countdowns are float seconds, and the screens cut them to whole seconds for their texts. Seconds from
// the server are bounded where they come in, so that every such cut is defined: a server's "never" (2147483647) holds
// as the longest countdown, some 68 years, and shows as that.
#pragma once

#include <algorithm>
#include <cstdint>

// The largest whole number of seconds below an int's limit that a float holds exactly: 2^31 - 2^7.
inline constexpr float kLongestCountdownSec = 2147483520.0F;
static_assert(static_cast<double>(kLongestCountdownSec) < 2147483647.0);

// A countdown that has run out.
inline constexpr float kEndedCountdownSec = 0.0F;

// Seconds from outside as a countdown, bounded as far below 0 as above it.
constexpr float CountdownSec(std::int64_t seconds) {
    constexpr auto kLongest = static_cast<std::int64_t>(kLongestCountdownSec);
    return static_cast<float>(std::clamp(seconds, -kLongest, kLongest));
}

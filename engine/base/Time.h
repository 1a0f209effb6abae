// Comparing sums of frame times.
#pragma once

namespace engine {

// Thirty steps of 1/30 s do not add up to exactly 1 in floats, and must still complete a second.
constexpr bool HasElapsed(float elapsed, float duration) {
    constexpr float kTolerance = 1e-4f;
    return elapsed >= duration - kTolerance;
}

}  // namespace engine

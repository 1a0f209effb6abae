// Which achievement of an outside game service belongs to an achievement mission.
#pragma once

#include <optional>

// How many steps of each ladder a service lists.
inline constexpr int kGoogleAchievementSteps = 20;
inline constexpr int kGameCenterAchievementSteps = 5;

// The missions form ten ladders with the ids 1001.., 1101.., and so on to 1901... A service numbers the steps that it
// lists from 1, one ladder after the other.
constexpr std::optional<int> AchievementSlot(int missionId, int stepsPerLadder) {
    constexpr int kFirstLadderId = 1000;
    constexpr int kIdsPerLadder = 100;
    constexpr int kLadderCount = 10;

    if (missionId < kFirstLadderId) return std::nullopt;
    const int ladder = (missionId - kFirstLadderId) / kIdsPerLadder;
    const int step = (missionId - kFirstLadderId) % kIdsPerLadder;
    if (ladder >= kLadderCount || step < 1 || step > stepsPerLadder) return std::nullopt;
    return ladder * stepsPerLadder + step;
}

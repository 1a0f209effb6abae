// The outcome of one hit, as every damage message repeats it.
#pragma once

#include <cstdint>

enum class HitKind : std::uint8_t { Dodged = 0, Hit = 1, Critical = 2, Blocked = 3, Immune = 4 };

enum class HitSound : std::uint8_t { First = 0, Second = 1, Golem = 2 };

struct stHitResult {
    bool IsCritical() const { return eKind == HitKind::Critical; }
    bool HasLanded() const { return eKind == HitKind::Hit || IsCritical(); }

    HitKind eKind = HitKind::Dodged;
    // The hit cancelled an attack of the target.
    std::uint8_t bInterrupted = 0;
    // A buff kept the target from flinching.
    std::uint8_t bNoReaction = 0;
    HitSound eSound = HitSound::First;
    // The knock-back.
    float fPushX = 0;
    float fPushY = 0;
};
static_assert(sizeof(stHitResult) == 12);

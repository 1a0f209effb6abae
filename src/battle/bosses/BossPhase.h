// One row of a raid boss's phase table: what the phase plays when it starts.
#pragma once

#include <span>

#include "battle/objects/ObjectKinds.h"

struct stBossPhase {
    enum class Move { None, Attack, Skill };
    static constexpr int kNoAction = -1;

    int phase = 0;
    // None leaves it as it is. It is stored as it stands: the boss's own SetMotState would store any of these too, so
    // whether a phase forces it makes no difference.
    MotionState motion = MotionState::None;
    int action = kNoAction;  // an index in the boss's action file
    Move move = Move::None;
    int slot = 0;  // of the attack or skill
};

inline const stBossPhase* FindPhase(std::span<const stBossPhase> table, int phase) {
    for (const stBossPhase& row : table) {
        if (row.phase == phase) return &row;
    }
    return nullptr;
}

// The records of an AI file (".nai"). A phase is a list of flows; a flow is a set of conditions and the weighted
// actions among which the AI picks when they all hold.
#pragma once

#include <vector>

class FileMem;

enum class AiConditionType {
    // The value is the width of a window around the character.
    EnemyInRange = 0,
    NoEnemyInRange = 1,
    LastActionIs = 2,
    // These values are percentages.
    HpAtMost = 3,
    HpAtLeast = 4,
    EnemyHpAtMost = 5,
    EnemyHpAtLeast = 6,
    EnemiesInViewAtMost = 7,
    EnemiesInViewAtLeast = 8,
    SpAtMost = 10,
    SpAtLeast = 11,
    // 1 asks for an enemy that walks on the ground, any other value for none.
    GroundEnemyPresent = 12,
};

enum class AiActiveType {
    None = -1,
    // The value is the id of an attack or a skill.
    Attack = 0,
    // The value is a distance towards the nearest enemy, or kMoveUpToEnemy.
    Move = 1,
    GoToFlow = 2,
    GoToPhase = 3,
};

inline constexpr int kMoveUpToEnemy = -1;

struct stAiCondition {
    AiConditionType type = AiConditionType::EnemyInRange;
    int value = 0;
};

struct stAiActive {
    AiActiveType type = AiActiveType::Attack;
    int value = 0;
    int rate = 100;  // percent
};

struct stAiFlow {
    int flowType = 0;
    // Seconds to wait once the flow has ended.
    float delay = 0;
    // Tried before the others at every decision, also during a walk.
    bool priority = false;
    int curActive = 0;
    std::vector<stAiActive> actives;
    std::vector<stAiCondition> conditions;
};

struct stAiPhase {
    int key = 0;
    std::vector<stAiFlow> flows;
};

// A count that runs past the data is cut to what is there.
std::vector<stAiPhase> ReadAiPhases(FileMem& file);

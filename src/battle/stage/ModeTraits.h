// What sets the game modes apart in battle, one row a mode: `ModeHas(ModeTrait::RealTime)`.
#pragma once

#include "core/enums/eGAME_MODE.h"

enum class ModeTrait : unsigned {
    // The enemies are the monster waves of a zone file.
    Waves = 1 << 0,
    // The enemies are other players' heroes, stored or live.
    EnemyHeroes = 1 << 1,
    // Those heroes are a stored team, which the enemy panel shows.
    StoredTeam = 1 << 2,
    // The AI fights for both sides while the player watches, and the result lists each hero's damage.
    AiOnly = 1 << 3,
    // Other players take part through a server: it runs at 60 frames a second and cannot be paused.
    RealTime = 1 << 4,
    Potions = 1 << 5,
    // The player may press the skill buttons.
    Skills = 1 << 6,
    // An alarm tells from which side monsters come.
    WaveAlarm = 1 << 7,
    GoldCounter = 1 << 8,
    BoxCounter = 1 << 9,
    // The enemy's HP is shown on the big bar.
    BossBar = 1 << 10,
    // The loading scene decodes sprite sheets in the background.
    BackgroundLoad = 1 << 11,
};

// The level that monsters take once the mode is chosen.
enum class MonsterLevelRule { Unchanged, AccountLevel, First };

struct ModeTraits {
    constexpr bool Has(ModeTrait trait) const { return (flags & static_cast<unsigned>(trait)) != 0; }

    unsigned flags;
    // For one zone.
    int clearSeconds;
    MonsterLevelRule monsterLevel;
};

// An unknown mode has no trait.
const ModeTraits& GetModeTraits(eGAME_MODE mode);
bool ModeHas(eGAME_MODE mode, ModeTrait trait);

// These two ask about the stage's mode.
bool ModeHas(ModeTrait trait);
bool ModeIs(eGAME_MODE mode);

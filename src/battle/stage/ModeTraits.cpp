/*
 * Keeps one constant row of flags, clear time and monster level rule for each battle mode, and
 * answers questions about it. The mode's number is the index into the table, so the rows must stay
 * in the enum's order. A mode that the lookup does not find gets the fallback row. The overloads
 * without a mode ask the stage first, so they need a stage to exist.
 */
#include "battle/stage/ModeTraits.h"

#include "battle/stage/NStage.h"
#include "core/Containers.h"

namespace {

using enum ModeTrait;
using enum MonsterLevelRule;

// Joins the traits into one mask: EnemyHeroes, StoredTeam and AiOnly give 2 | 4 | 8 = 14. The
// leading 0u lets an empty list compile, which the fallback row uses.
template <class... Traits>
constexpr unsigned Flags(Traits... traits) {
    return (0u | ... | static_cast<unsigned>(traits));
}

constexpr unsigned kDungeon = Flags(Waves, Skills, WaveAlarm, GoldCounter);
constexpr unsigned kTeamMatch = Flags(EnemyHeroes, StoredTeam, AiOnly);

// In the order of eGAME_MODE.
constexpr ModeTraits kModes[] = {
    /* World        */ {kDungeon | Flags(Potions, BoxCounter, BackgroundLoad), 60, AccountLevel},
    /* Arena        */ {kTeamMatch, 90, First},
    /* Colloseum    */ {Flags(EnemyHeroes, RealTime, Potions, Skills, BackgroundLoad), 60, First},
    /* HellGate     */ {kDungeon | Flags(Potions, BoxCounter, BackgroundLoad), 120, AccountLevel},
    /* HellGateHell */ {kDungeon | Flags(BoxCounter, BackgroundLoad), 120, AccountLevel},
    /* Invade       */ {Flags(EnemyHeroes, StoredTeam, Potions, Skills), 90, First},
    /* GuildBattle  */ {kTeamMatch, 90, First},
    /* SingleMode   */ {kDungeon | Flags(Potions), 240, Unchanged},
    /* Raid         */ {Flags(RealTime, Potions, Skills, BossBar), 300, Unchanged},
    /* WeekBattle   */ {Flags(Waves, Potions, Skills, BossBar), 90, AccountLevel},
    /* DayPvP       */ {kTeamMatch, 90, First},
};

constexpr ModeTraits kUnknownMode = {Flags(), 60, Unchanged};

}  // namespace

const ModeTraits& GetModeTraits(eGAME_MODE mode) {
    const ModeTraits* traits = AtOrNull(kModes, mode);
    return traits ? *traits : kUnknownMode;
}

bool ModeHas(eGAME_MODE mode, ModeTrait trait) {
    return GetModeTraits(mode).Has(trait);
}

bool ModeHas(ModeTrait trait) {
    return ModeHas(g_pNStage->GetGameMode(), trait);
}

bool ModeIs(eGAME_MODE mode) {
    return g_pNStage->GetGameMode() == mode;
}

/*
 * Sets up boxes and breakable props from their chart row and turns their motion states into
 * actions to play. InitObjectCharObj resets the character, has InitObjectTresureBox load it and
 * adds the HP bar last. After that, hits come in through ProcDamageed, while SetMotState picks the
 * action and creates the drop on death.
 */
#include "battle/objects/NObject_Character_Obj.h"

#include "battle/objects/Dice.h"
#include "battle/stage/NItemMgr.h"

namespace {

enum Action { kAppear = 0, kStand = 1, kHit = 2, kHitVariant = 3, kBreak = 4 };

constexpr int kHitVariantPercent = 50;

Action PickAction(MotionState state) {
    switch (state) {
        case MotionState::Appear: return kAppear;
        case MotionState::Hit: return RollPercent(kHitVariantPercent) ? kHitVariant : kHit;
        case MotionState::Die: return kBreak;
        default: return kStand;
    }
}

}  // namespace

bool NObject_Character_Obj::InitObjectCharObj(Team team, int heroId, float groundY) {
    const TblHero* row = g_pNTblHero->GetRecord(heroId);
    if (!row) return false;
    ResetCharacter(team, heroId, groundY);
    const bool isObject = row->charKind == CharKind::TreasureBox || row->charKind == CharKind::Breakable;
    if (isObject && !InitObjectTresureBox(team, heroId, groundY)) return false;
    CreateHpBar();
    return true;
}

bool NObject_Character_Obj::InitObjectTresureBox(Team /*team*/, int heroId, float /*groundY*/) {
    const TblHero* row = g_pNTblHero->GetRecord(heroId);
    if (!row) return false;
    LoadActionFile(*row);
    // The action file has to be loaded by now, since SetMotState plays the entrance at once.
    SetMotState(MotionState::Appear, true);
    LoadHeroRow(*row);
    LoadMonsterLevelAndSkills(*row);
    SetDir(Facing::Left, false);
    WearDefaultEquipment(*row);
    CalculateStatus();
    FillHpAndSp();
    return true;
}

bool NObject_Character_Obj::SetMotState(MotionState state, bool force) {
    if (!MayEnterState(state, force)) return false;
    m_eMotState = state;
    // Reached only when MayEnterState has agreed, so a refused Die drops nothing.
    if (state == MotionState::Die) g_pNItemMgr->CreateDropItem(this);
    PlayZtAction(PickAction(state));
    return true;
}

int NObject_Character_Obj::ProcDamageed(int skillId, NObject_Character* attacker, bool apply) {
    const int damage = NObject_Character::ProcDamageed(skillId, attacker, apply);
    // A Breakable drops loot on each hit that does damage; a TreasureBox drops it only on entering
    // Die.
    if (damage > 0 && GetCharKind() == CharKind::Breakable) g_pNItemMgr->CreateDropItem(this);
    return damage;
}

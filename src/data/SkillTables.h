// The charts of attacks and skills, of the attributes that they carry, and of buffs.
#pragma once

#include "core/NSingleton.h"
#include "data/StatType.h"
#include "data/chart/NTblChart.h"

// Whom a skill reaches. "Level" targets must overlap the caster in height; "around" reaches half the range each way.
enum class SkillArea {
    Anywhere = 0,
    // The hit is resolved by distance alone.
    FrontLevel = 1,
    AroundLevel = 2,
    Front = 3,
    Around = 4,
    // An effect is sent to each target.
    TargetedFrontLevel = 5,
    TargetedAroundLevel = 6,
    TargetedFront = 7,
    TargetedAround = 8,
    // A missile whose end is the attack.
    Burst = 9,
};

enum class SkillTargetMode { Plain = 0, WithBonusTargets = 1 };

// The columns are typed as the battle reads them: `afterDelay` and the knock-back are floats, and `mayMove` and the
// missile's speeds are read, whatever a plain list of the chart's integers and unread columns would suggest.
struct TblSkill {
    int skillId = 0;
    int nameId = 0;
    SkillArea hitType = SkillArea::Anywhere;
    int skillLevel = 0;
    // A skill without a positive action cannot be fired.
    int actionId = 0;
    int damagePercent = 0;
    int spCost = 0;
    float coolTime = 0;
    // Seconds to wait once the action has ended.
    float afterDelay = 0;
    SkillTargetMode targetMode = SkillTargetMode::Plain;
    int targetCount = 0;
    bool mayMove = false;
    bool airUsable = false;
    bool dodgeable = false;
    // The TblSkillAttr of a hero who has none of their own for this skill.
    int attrId = 0;
    float knockBackX = 0;
    float knockBackY = 0;
    int levelUpGold = 0;
    // Not positive at the highest level.
    int nextSkillId = 0;
    // Also how far a missile flies, or a guided one climbs.
    int range = 0;
    int missileSpeed = 0;
    int missileSpeedY = 0;
    // Sheet x 100 + frame.
    int iconIndex = 0;
    // Into NTblSkillString.
    int descId = 0;

    int Key() const { return skillId; }
};

// A buff that a skill may lay on whom it hits.
struct TblSkillAttr {
    int attrId = 0;
    // None unless positive.
    int buffId = 0;
    int chance = 0;  // per mille
    int levelUpGold = 0;
    // Not positive at the highest level.
    int nextAttrId = 0;
    // Into NTblString.
    int descStringId = 0;
    int iconIndex = 0;
    int attrLevel = 0;

    int Key() const { return attrId; }
};

enum class BuffKind {
    // Blocks every hit of one weapon kind: FirstWeaponBlock + TblHero::weaponKind.
    FirstWeaponBlock = 0,
    LastWeaponBlock = 7,
    MaxHpUp = 8,
    AttackUp = 9,
    NoHitReaction = 10,
    Immune = 11,
    // The six kinds of skill attribute.
    Stun = 12,
    DamageOverTime = 13,
    Slow = 14,
    DoubleDamage = 15,
    AttackDown = 16,
    Silence = 17,
    // Immunity to each of them.
    DamageOverTimeImmunity = 18,
    StunImmunity = 19,
    SilenceImmunity = 20,
    SlowImmunity = 21,
    DoubleDamageImmunity = 22,
    AttackDownImmunity = 23,
    Held = 24,
    // Adds TblBuff::value to TblBuff::statSlot.
    Stat = 100,
};

// `statSlot`, `value` and `timed` are read from bytes that only the battle gives a meaning to.
struct TblBuff {
    int buffId = 0;
    BuffKind buffKind = BuffKind::FirstWeaponBlock;
    StatType statSlot = StatType::MaxHp;
    int value = 0;
    // Otherwise the buff lasts until it is removed.
    bool timed = false;
    int duration = 0;  // seconds
    int tickTime = 0;  // seconds

    int Key() const { return buffId; }
};

void ListFields(RowFields& fields, TblSkill& row);
void ListFields(RowFields& fields, TblSkillAttr& row);
void ListFields(RowFields& fields, TblBuff& row);

class NTblSkill : public NTblChart<TblSkill>, public NSingleton<NTblSkill> {};
class NTblSkillAttr : public NTblChart<TblSkillAttr>, public NSingleton<NTblSkillAttr> {};
class NTblBuff : public NTblChart<TblBuff>, public NSingleton<NTblBuff> {};

extern NTblSkill* const g_pNTblSkill;
extern NTblSkillAttr* const g_pNTblSkillAttr;
extern NTblBuff* const g_pNTblBuff;

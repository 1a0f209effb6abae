// The numbers with which a character fights.
#pragma once

#include <array>

inline constexpr int kWeaponKindCount = 8;
// Stun, damage over time, slow, double damage, attack down and silence.
inline constexpr int kSkillAttrKindCount = 6;

struct CombatStats {
    int maxHp = 1;
    int maxSp = 1;
    int attack = 0;
    int dodge = 0;     // per mille
    int critical = 0;  // per mille
    int hpRegen = 0;   // points a tick
    int spRegen = 0;
    float coolTimeReduction = 0;  // seconds
    int bonusTargets = 0;
    int spCostReduction = 0;  // percent
    int damageReduction = 0;  // percent
    int maxJumps = 0;
    int moveBonus = 0;
    int defence = 0;
    // The chance in percent to block a hit, by the attacker's weapon kind.
    std::array<int, kWeaponKindCount> weaponResist{};
    // Per mille: added to the chance of the attributes that the character inflicts, and taken off those it suffers.
    std::array<int, kSkillAttrKindCount> attrChanceUp{};
    std::array<int, kSkillAttrKindCount> attrResist{};
    int spOnDodge = 0;     // percent of the maximum
    int hpOnCritical = 0;  // percent of the maximum
};

// The arithmetic of a fight, apart from the characters and the dice. Every result is a whole number that is cut
// towards zero and, since the inputs may come from another player's device, held within the range of an int.
#pragma once

#include "engine/base/Geometry.h"

namespace combat {

// A hit's damage and its knock-back each stray by up to this many percent.
inline constexpr int kMaxSpread = 10;

int Sum(int a, int b);
int PercentOf(int value, int percent);
// What is left of `value` once `percent` is taken off.
int LessPercent(int value, int percent);

struct Blow {
    int attack = 0;
    int skillPercent = 100;
    int spread = 0;  // percent
    bool critical = false;
    // Heroes would fell each other in a blow or two, so they deal far less among themselves.
    bool heroVersusHero = false;
};

struct Guard {
    int defence = 0;
    int reduction = 0;  // percent
    bool takesDouble = false;
    bool stunned = false;
};

// At least 1.
int Damage(const Blow& blow, const Guard& guard);

// What a tick of damage over time takes: never the last point.
int DamageOverTime(int damage, int hp);

// `power` as it pushes a target away from the attacker.
engine::Vec2 KnockBack(engine::Vec2 power, bool attackerOnRight, int spread);

// The chance that a skill's attribute takes hold. All four numbers are per mille.
int AttributeChance(int chance, int attackerBonus, int targetResist);

}  // namespace combat

/*
 * Works out damage, knock-back and chances from plain numbers. The integer percentages are
 * computed in 64 bits, where a product of two ints fits, and Saturate brings them back to an int.
 */
#include "battle/objects/CombatRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace combat {
namespace {

constexpr std::int64_t kPercent = 100;
constexpr std::int64_t kPerMille = 1000;

constexpr int kDoublePercent = 200;
constexpr int kStunnedPercent = 50;
constexpr int kHeroVersusHeroPercent = 12;
constexpr int kMinDamage = 1;

int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

int Sum(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

int PercentOf(int value, int percent) {
    return Saturate(std::int64_t{value} * percent / kPercent);
}

int LessPercent(int value, int percent) {
    // A negative percent adds instead: -10 turns 300 into 330. Damage uses this for the spread.
    return Saturate(value * (kPercent - percent) / kPercent);
}

int Damage(const Blow& blow, const Guard& guard) {
    int damage = LessPercent(PercentOf(blow.attack, blow.skillPercent), -blow.spread);
    // Example: attack 200 at 150% with spread 10 gives 330, and defence 50 leaves 280. A critical
    // makes it 560, a reduction of 20 makes it 448, and hero against hero leaves 53.
    damage = std::max(Saturate(std::int64_t{damage} - guard.defence), kMinDamage);
    if (guard.takesDouble) damage = PercentOf(damage, kDoublePercent);
    if (guard.stunned) damage = PercentOf(damage, kStunnedPercent);
    if (blow.critical) damage = PercentOf(damage, kDoublePercent);
    damage = LessPercent(damage, guard.reduction);
    if (blow.heroVersusHero) damage = PercentOf(damage, kHeroVersusHeroPercent);
    return std::max(damage, kMinDamage);
}

int DamageOverTime(int damage, int hp) {
    return std::max(std::min(damage, hp - 1), 0);
}

engine::Vec2 KnockBack(engine::Vec2 power, bool attackerOnRight, int spread) {
    if (attackerOnRight) power.x = -power.x;
    return power * (1 + static_cast<float>(spread) / kPercent);
}

int AttributeChance(int chance, int attackerBonus, int targetResist) {
    // 300 + 100 against a resistance of 250 gives 400 * 750 / 1000 = 300.
    return Saturate(Sum(chance, attackerBonus) * (kPerMille - targetResist) / kPerMille);
}

}  // namespace combat

// Which cells of two animations are tested against each other: the asker's first, then the other's.
#pragma once

enum class enCollisionCheckType { AttackVsDamage = 0, AttackVsAttack = 1, DamageVsDamage = 2 };

// What a collision test touched: nothing, a cell of the ordinary body, or any other cell.
enum class eCONTACT { None = 0, Real = 1, Lie = 2 };

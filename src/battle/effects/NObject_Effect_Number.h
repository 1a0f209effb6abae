// A number or a word that floats up from a character.
#pragma once

#include "battle/effects/NObject_Effect.h"

enum class NumberKind { PlayerDamage = 0, EnemyDamage = 1, Miss = 2, HpHeal = 3, SpHeal = 4 };

class NObject_Effect_Number : public NObject_Effect {
public:
    void SetNumber(int value, bool critical, NumberKind kind);
};

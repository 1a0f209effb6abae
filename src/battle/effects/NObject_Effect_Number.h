// A number or a word that floats up from a character.
#pragma once

#include "battle/effects/NObject_Effect.h"

class NUiNumberPane;
class NUiPane;
class NUiText;

enum class NumberKind { PlayerDamage = 0, EnemyDamage = 1, Miss = 2, HpHeal = 3, SpHeal = 4 };

class NObject_Effect_Number : public NObject_Effect {
public:
    static void PreLoadSheets();

    bool InitObject(ObjectKind kind) override;
    void Clear() override;

    // An amount below 1 shows nothing.
    void SetNumber(int value, bool critical, NumberKind kind);

    NUiNumberPane* getNumberUI() const { return m_NumberUI; }
    NUiText* getUiText() const { return m_UiText; }

private:
    void CreateWidgets();
    void DropWidgets();
    void Pop(bool critical);
    void FloatAway(NUiPane& widget);

    engine::Retained<NUiNumberPane> m_NumberUI;
    engine::Retained<NUiText> m_UiText;
};

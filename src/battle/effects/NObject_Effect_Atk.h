// An effect that carries a skill and damages the enemies that it touches.
#pragma once

#include "battle/effects/NObject_Effect.h"

class NObject_Effect_Atk : public NObject_Effect {
public:
    // How many more it may hit.
    int GetTargetCount() const { return m_nTargetCount; }
    void SetTargetCount(int count) { m_nTargetCount = count; }

private:
    int m_nTargetCount = 0;
};

// An effect that carries a skill and damages the enemies that it touches on its collision frames.
#pragma once

#include "battle/effects/NObject_Effect.h"

class NObject_Effect_Atk : public NObject_Effect {
public:
    bool InitObjectEffect(ObjectKind kind) { return InitObject(kind); }

    AttackType GetAtkType() const override { return m_eAtkType; }
    void SetAtkType(AttackType type) { m_eAtkType = type; }
    // How many more it may hit.
    int GetTargetCount() const { return m_nTargetCount; }
    void SetTargetCount(int count) { m_nTargetCount = count; }
    // The skill's own count, and what the attacker's equipment adds.
    void RefillTargetCount(const TblSkill& skill, const NObject* attacker);
    // Follows up a hit that was decided, and counted, elsewhere.
    void OnHitElsewhere(const TblSkill& skill);

    void OnVrAniCollision(const stVrEvent& event) override;

private:
    void ProcTargetCollision();
    void ProcNormalCollision(const TblSkill& skill);
    bool IsGuidedMissileHarmless() const;
    void FinishSpentMissile();

    AttackType m_eAtkType = AttackType::Animation;
    int m_nTargetCount = 0;
};

/*
 * Turns the collision events of an animation into hits. The skill decides the path: a target
 * effect strikes the character it is attached to, while others let NCharMgr look for victims
 * within the target count. A hit starts the Hit follow-ups, and a missile whose count is used up
 * then finishes, which starts those of its end.
 */
#include "battle/effects/NObject_Effect_Atk.h"

#include "battle/objects/CombatRules.h"
#include "battle/objects/NObject_Character.h"
#include "battle/objects/SkillReach.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "data/SkillTables.h"
#include "state/NRaidInfo.h"
#include "ui/popups/script/NScript.h"

void NObject_Effect_Atk::RefillTargetCount(const TblSkill& skill, const NObject* attacker) {
    const auto* character = dynamic_cast<const NObject_Character*>(attacker);
    m_nTargetCount = combat::Sum(skill.targetCount, character ? character->GetStats().bonusTargets : 0);
}

void NObject_Effect_Atk::OnHitElsewhere(const TblSkill& skill) {
    OnFireEndEffet(eACTION_END_TYPE::Hit, IsBurstMissile());
    // Target effects do not live by the target count, so they are not finished here.
    if (!HitsByTargetEffect(skill)) FinishSpentMissile();
}

void NObject_Effect_Atk::OnVrAniCollision(const stVrEvent&) {
    const TblSkill* skill = GetSkillRow();
    if (!skill || !IsLive() || g_pNScript->GetIsPlayScript()) return;
    if (HitsByTargetEffect(*skill)) {
        ProcTargetCollision();
    } else {
        ProcNormalCollision(*skill);
    }
}

// The effect sits on the one whom it is meant for, so no cells need to touch.
void NObject_Effect_Atk::ProcTargetCollision() {
    auto* attacker = dynamic_cast<NObject_Character*>(getOwnerObj());
    NObject_Character* target = GetAttachChar();
    // A guarded target takes no damage and sets off no follow-ups.
    if (!attacker || !target || target->IsHitGuarded()) return;
    target->ProcDamageed(this, attacker, true);
    OnFireEndEffet(eACTION_END_TYPE::Hit, false);
}

void NObject_Effect_Atk::ProcNormalCollision(const TblSkill& skill) {
    NObject_Character* attacker =
        UsesOwnerChain() ? GetFindCharTypeOwner() : dynamic_cast<NObject_Character*>(getOwnerObj());
    if (!attacker) return;

    const bool bursts = IsBurstMissile();
    // The count is set anew at each collision event for these two cases, so it limits one event
    // rather than the whole flight. Other skills go on with what is left.
    if (bursts) {
        m_nTargetCount = 1;
    } else if (skill.targetMode == SkillTargetMode::WithBonusTargets) {
        RefillTargetCount(skill, attacker);
    }
    if (IsGuidedMissileHarmless() || m_nTargetCount < 1) return;

    if (g_pNCharMgr->ProcCollision(this, attacker)) OnFireEndEffet(eACTION_END_TYPE::Hit, bursts);
    FinishSpentMissile();
}

bool NObject_Effect_Atk::IsGuidedMissileHarmless() const {
    if (m_eAtkType != AttackType::Missile || GetMoveType() != eEFFECT_MOVE_TYPE::Guided) return false;
    const bool isClimbing = GetRangeLeft() > 0;
    // A guided missile passes through everyone until its climb is over. In a raid, only the host
    // lets it hit.
    return isClimbing || (ModeIs(eGAME_MODE::Raid) && !g_pNRaidInfo->m_bHost);
}

void NObject_Effect_Atk::FinishSpentMissile() {
    if (m_eAtkType == AttackType::Missile && m_nTargetCount < 1) Finish(IsBurstMissile());
}

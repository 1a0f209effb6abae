// How a character walks, jumps, is knocked back and is kept inside the battle area.
#include <algorithm>
#include <cmath>

#include "battle/effects/NEffectMgr.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameBattleMgr.h"
#include "core/NMath.h"
#include "core/SafeRate.h"
#include "core/ToInt.h"
#include "engine/actions/Actions.h"
#include "net/realtime/CBattleUDP.h"
#include "ui/popups/script/NScript.h"

namespace {

// Moves a character frame by frame according to its motion state. The Fire methods only choose the
// state and set speeds; MoveProc and JumpProc then turn these into distance with the frame time,
// the first for walking and knock-back, the second for height. FireJump, JumpProc and StopJump
// share the vertical speed and the jump count, which must be reset together on landing.
// CheckScreenInSide holds the character in the play area, and a scripted walk runs as an engine
// action that ends in OnCharActionMoveEnd.
constexpr float kMaxKnockBack = 1100;
constexpr int kScriptWalkTag = 811;

}  // namespace

float NObject_Character::GetRunSpeed() const {
    // The sum is cut to whole units and never negative: 250.5 with a bonus of 10 gives 260, and a
    // malus larger than the base speed stops the character instead of driving it backwards.
    return std::max(std::trunc(GetMoveSpeed() + static_cast<float>(GetStats().moveBonus)), 0.0f);
}

bool NObject_Character::IsCanMoveProc() const {
    if (IsDie() || IsAfterDelay()) return false;
    // Without the AI, a character that can walk does so only while a move key is held.
    if (!IsStationary() && !m_bAiMode && !IsGoMoveKey()) return false;
    switch (m_eMotState) {
        // An attack on the ground roots the character; one made during a jump lets it drift on.
        case MotionState::Attack: return IsJumping();
        case MotionState::Skill: {
            const TblSkill* skill = g_pNTblSkill->GetRecord(m_nCurSkillID);
            return skill && skill->mayMove;
        }
        case MotionState::Hit:
        case MotionState::Victory: return false;
        default: return true;
    }
}

void NObject_Character::MoveProc(float dt) {
    // Knock-back comes before the other checks, so it runs its course even after the game is over.
    if (m_eMotState == MotionState::Hit) {
        MoveByKnockBack(dt);
        return;
    }
    if (IsStationary() || !IsCanMoveProc() || g_pNStage->IsGameOver()) return;
    if (m_bAiMode && !IsPushedKey()) {
        m_Ai.MoveProc(dt);
    } else {
        setPositionX(getPositionX() + ForwardSign(GetDir()) * GetRunSpeed() * dt);
    }
}

bool NObject_Character::StepTowards(float goalX, float dt) {
    // A goal equal to the present position turns the character left.
    SetDir(goalX > getPositionX() ? Facing::Right : Facing::Left, false);
    setPositionX(NMath::Approach(getPositionX(), goalX, GetRunSpeed() * dt));
    // The exact comparison relies on Approach landing on the goal itself: from 95 towards 100 with
    // a step of 8 it gives 100, not 103.
    return getPositionX() == goalX;
}

bool NObject_Character::FireRun(bool force) {
    if (!force && (IsAfterDelay() || !GetMoveControlAble())) return false;
    SetMotState(MotionState::Run, force || m_bCancelAble);
    return true;
}

// x carries the direction of the push, so the cap bounds its size whichever way it points. A part that is not a
// number pushes nowhere: an endless push from a chart becomes one when a hit's random share of it is taken.
void NObject_Character::SetDamageDirPow(engine::Vec2 power) {
    const auto capped = [](float part) {
        return std::isnan(part) ? 0 : std::clamp(part, -kMaxKnockBack, kMaxKnockBack);
    };
    // A push of (-1500, 300) is stored as (-1100, 300).
    m_DamageDirPow = {capped(power.x), capped(power.y)};
}

void NObject_Character::MoveByKnockBack(float dt) {
    const float braking = GetGravity() * dt;
    // The sideways part shrinks towards zero from either side, while the upward part only falls
    // and stops at zero. With a braking of 50, an x of -120 becomes -70, then -20, then 0.
    const engine::Vec2 power(NMath::Approach(m_DamageDirPow.x, 0, braking), std::max(m_DamageDirPow.y - braking, 0.0f));
    setPosition(getPosition() + power * dt);
    SetDamageDirPow(power);

    // The hit ends only when the push is used up and the animation allows a next state, whichever
    // comes later.
    if (!power.isZero() || !GetIsNextAbleAni() || IsStationary()) return;
    // A character left in the air counts as having jumped once, so a jump fired from here is its
    // second and enters DoubleJump.
    if (IsAboveGround()) m_nJumpCount = 1;
    NextStateProc(true);
}

bool NObject_Character::FireJump(bool force) {
    if (!force && (IsAfterDelay() || (m_eMotState > MotionState::Fall && !m_bCancelAble))) return false;
    // Even a forced jump needs one left.
    if (!HasJumpLeft()) return false;

    m_fSpeedY = m_fJumpSpeed;
    // Counted before EnterJumpState, which reads the count: 1 gives JumpUp, 2 gives DoubleJump.
    ++m_nJumpCount;
    EnterJumpState(m_eMotState == MotionState::Fall || m_bCancelAble);
    if (CBattleUDP* peers = GetPeerLink()) {
        peers->SendUdpFireJump(static_cast<int>(m_fSpeedY), static_cast<short>(m_nJumpCount), ToInt(GetDir()),
                               getPosition());
    }
    return true;
}

void NObject_Character::EnterJumpState(bool force) {
    const bool inMidAir = m_nJumpCount > 1;
    SetMotState(inMidAir ? MotionState::DoubleJump : MotionState::JumpUp, force);
    g_pNEffectMgr->CreateEffect(inMidAir ? EffectType::DoubleJumpDust : EffectType::JumpDust, this, getPosition());
    g_pNStage->PlayEffectSound("FX_JUMP");
}

void NObject_Character::StopJump() {
    m_fSpeedY = 0;
    m_nJumpCount = 0;
}

// A skill holds the character in mid-air.
bool NObject_Character::IsCanJumpProc() const {
    // A character that dies in the air keeps falling until it reaches the ground.
    if (IsDie() && !IsAboveGround()) return false;
    return IsJumping() && m_eMotState < MotionState::Skill;
}

void NObject_Character::JumpProc(float dt) {
    if (!IsCanJumpProc()) return;
    // Taken before gravity acts, so that the change to Fall happens once, in the frame where the
    // speed turns negative. A speed of 10 losing 16 still lifts the character this frame and
    // leaves -6.
    const bool wasRising = m_fSpeedY >= 0;
    setPositionY(getPositionY() + m_fSpeedY * dt);
    m_fSpeedY -= GetGravity() * dt;

    if (wasRising && m_fSpeedY < 0) {
        SetMotState(MotionState::Fall, false);
    } else if (!IsAboveGround()) {
        // A step can end below the ground, so the height is set back before the dust takes its
        // position from it.
        setPositionY(m_fGroundY);
        StopJump();
        g_pNEffectMgr->CreateEffect(EffectType::LandingDust, this, getPosition());
        NextStateProc(false);
    }
}

void NObject_Character::CheckScreenInSide() {
    // The field server moves its own monsters.
    if (ModeIs(eGAME_MODE::Colloseum) && m_nUID < 0) return;
    const engine::Rect area = g_pNStage->GetPlayArea();
    // Between two zones there is nothing to be held in.
    if (area.size.width <= 0) return;

    // Holding starts only once the character has been inside, so one that appears beyond the edge
    // can walk in without being pulled to the border.
    if (m_bEverIsInArea) {
        const float x = std::clamp(getPositionX(), area.minX(), area.maxX());
        if (x != getPositionX()) setPositionX(x);
        return;
    }
    const engine::Rect box = getBoundingBox();
    // Entry needs the whole box inside, while the clamp above works on the position alone, so the
    // box may later overlap the edge.
    if (box.minX() >= area.minX() && box.maxX() <= area.maxX()) SetEverIsInArea(true);
}

void NObject_Character::SetEverIsInArea(bool inArea) {
    m_bEverIsInArea = inArea;
    if (!inArea || !IsEnemy() || !IsOrdinaryKind() || !ModeHas(ModeTrait::WaveAlarm)) return;
    if (const NObject_Character* leader = g_pNCharMgr->getMainPlayer()) {
        // The flag tells the side the enemy comes from: true when it stands to the right of the
        // leader.
        g_pNStage->GetUiGameBattleMgr().PlayRegenAlram(getPositionX() > leader->getPositionX());
    }
}

void NObject_Character::RunByScript(ScriptWalkOrigin origin, float x) {
    ClearControl();
    if (origin == ScriptWalkOrigin::MainPlayer) {
        const NObject_Character* leader = g_pNCharMgr->getMainPlayer();
        // Here x is an offset: a leader at 400 and an x of -150 give a goal of 250. Without a
        // leader it counts from the character itself.
        x += (leader ? leader : this)->getPositionX();
    } else if (origin != ScriptWalkOrigin::Map) {
        return;
    }

    using namespace engine::act;
    // The time follows from distance and run speed, so 300 units at 150 take 2 seconds. The run
    // speed can be 0, hence SafeRate and not a plain division.
    const float seconds = SafeRate(std::abs(x - getPositionX()), GetRunSpeed());
    runAction(Sequence(MoveTo(seconds, {x, getPositionY()}), Call(this, &NObject_Character::OnCharActionMoveEnd)),
              kScriptWalkTag);
    FireRun(true);
}

void NObject_Character::OnCharActionMoveEnd() {
    ClearControl();
    NextStateProc(false);
    const int resumeId = g_pNScript->GetResumeID();
    if (resumeId < 0) return;
    // Cleared before the script is fired, because a script that sets a new resume ID would
    // otherwise lose it.
    g_pNScript->ClearResumeID();
    g_pNScript->FireScriptID(resumeId);
}

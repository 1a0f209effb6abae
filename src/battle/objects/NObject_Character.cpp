// A character's frame, and the motion states that it goes through.
#include "battle/objects/NObject_Character.h"

#include <algorithm>

#include "battle/objects/Dice.h"
#include "battle/objects/SkillReach.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NItemMgr.h"
#include "battle/stage/NStage.h"
#include "battle/stage/NZoneMgr.h"
#include "battle/ui/NUiGameBattle.h"
#include "battle/ui/NUiGameHp.h"
#include "data/WorldTables.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/animation/ActionRecords.h"
#include "ui/toolkit/animation/NVrCallback.h"

namespace {

// What every character's action file provides.
enum Action {
    kNoAction = -1,
    kStand = 0,
    kStandVariant = 1,
    kRun = 2,
    kRunVariant = 3,
    kJumpUp = 4,
    kFall = 5,
    kDoubleJump = 6,
    kHit = 7,
    kHitVariant = 8,
    kDie = 9,
    kVictory = 10,
};

constexpr int kVariantPerMille = 100;
constexpr int kHitVariantPercent = 50;
// The value of the trigger event from which on an attack may be cut short.
constexpr int kCancelTrigger = 10000;

// Attacks and skills get kNoAction, which tells SetMotState to leave the player alone. Standing
// and running show their variant about once in ten entries, a hit half the time.
Action PickAction(MotionState state) {
    switch (state) {
        case MotionState::Stand: return RollPerMille(kVariantPerMille) ? kStandVariant : kStand;
        case MotionState::Run: return RollPerMille(kVariantPerMille) ? kRunVariant : kRun;
        case MotionState::JumpUp: return kJumpUp;
        case MotionState::DoubleJump: return kDoubleJump;
        case MotionState::Fall: return kFall;
        case MotionState::Hit: return RollPercent(kHitVariantPercent) ? kHitVariant : kHit;
        case MotionState::Die: return kDie;
        case MotionState::Victory: return kVictory;
        // Attacks and skills bring their own.
        default: return kNoAction;
    }
}

// Now and then a loop is followed by one round of its variant.
void VaryLoop(NObject& character, Action plain, Action variant) {
    const int current = character.GetZtActionID();
    // A variant goes back to the plain action after one round, so two rounds of it never follow
    // each other. Any other action is left running.
    if (current == variant) {
        character.PlayZtAction(plain);
    } else if (current == plain && RollPerMille(kVariantPerMille)) {
        character.PlayZtAction(variant);
    }
}

void PlayFootsteps(const NObject_Character& character) {
    if (character.IsRun() && character.IsMainPlayer()) g_pNStage->PlayEffectSound("FX_Run_01");
}

bool HasWon(Team team) {
    const eGAME_STATE state = g_pNStage->GetGameState();
    // Each side cheers at the other's loss: the monsters' side has won when the stage is in Defeat
    // or Lose.
    if (team == Team::Player) return state == eGAME_STATE::AllEnemiesDead || state == eGAME_STATE::Win;
    return state == eGAME_STATE::Defeat || state == eGAME_STATE::Lose;
}

// The wave's own result says whether the fight goes on: only 0 and 1 do.
void ReleaseNextWave() {
    const int result = g_pNZoneMgr->FireRegenMob();
    if (result == 0 || result == 1) return;
    if (g_pNZoneMgr->GetClearAllArea()) {
        // Clearing the last area ends the battle from any state, while ZoneCleared may only
        // replace Fighting, so that it can't overwrite an outcome that is already set.
        g_pNStage->SetGameState(eGAME_STATE::AllEnemiesDead);
    } else if (g_pNStage->GetGameState() == eGAME_STATE::Fighting) {
        g_pNStage->SetGameState(eGAME_STATE::ZoneCleared);
    }
}

bool IsStageWonByBreaking() {
    if (!ModeIs(eGAME_MODE::World)) return false;
    const TblMap* map = g_pNStage->GetMapRow();
    return map && map->cityKind == CityKind::Special && map->bossStage;
}

}  // namespace

NObject_Character::NObject_Character() {
    m_Ai.Init(this);
}

bool NObject_Character::IsMainPlayer() const {
    return g_pNCharMgr->getMainPlayer() == this;
}

void NObject_Character::Update(float dt) {
    // A dying or cheering character gets no AI, attributes or timers, so its cool times stand
    // still. Only its colour is stepped on, which lets the flash of the last blow fade.
    if (m_eMotState == MotionState::Die || m_eMotState == MotionState::Victory) {
        SyncChildColorProc(dt);
        return;
    }
    if (m_bAiMode && !g_pNStage->IsGameOver()) ProcAi(dt);
    NObject::Update(dt);
    // Attributes stop while the result is on screen, but the character itself is still stepped.
    if (!g_pNPopUpMgr->IsShowPopUp(ePOPUP_TYPE::Result)) NBattleAttribute::Update(dt);
    CheckScreenInSide();
    UpdateAfterDelay(dt);
    UpdateHitGuard(dt);
    UpdateSkillCooltimes(dt);
}

void NObject_Character::UpdateAfterDelay(float dt) {
    if (!IsAfterDelay()) return;
    m_fAfterDelay = std::max(m_fAfterDelay - dt, 0.0f);
    // Runs once per delay, in the step that reaches zero, because the guard above returns from
    // then on. Without the reset, an attack or skill that is under way on the ground isn't forced
    // to give way.
    if (!IsAfterDelay()) NextStateProc(false);
}

void NObject_Character::UpdateHitGuard(float dt) {
    m_fHitGuardTime = std::max(m_fHitGuardTime - dt, 0.0f);
}

void NObject_Character::UpdateSkillCooltimes(float dt) {
    for (int slot = 0; slot < GetSkillCount(); ++slot) {
        float& coolTime = m_vecSkill[slot].coolTime;
        if (coolTime <= 0) continue;
        coolTime = std::max(coolTime - dt, 0.0f);
        // The ready effect plays only in the step that brings the slot to zero. With 0.01 s left
        // and a step of 0.016 s the time is cut to 0, and the next frame skips the slot.
        if (coolTime > 0 || !IsMainPlayer()) continue;
        if (NUiGameBattle* ui = g_pNStage->GetUiGameBattle()) ui->PlayCoolTimeEffect(slot, true);
    }
}

bool NObject_Character::MayEnterState(MotionState state, bool force) const {
    // The declared order of MotionState is its priority, so reordering the enum changes what may
    // interrupt what. Even `force` doesn't re-enter the current state; NextStateProc goes through
    // None for that.
    return state != m_eMotState && (force || state > m_eMotState);
}

bool NObject_Character::SetMotState(MotionState state, bool force) {
    m_bCancelAble = false;
    if (!MayEnterState(state, force)) return false;

    m_eMotState = state;
    // The drop is made on entering Die, and as Die can't be entered twice in a row, one death
    // drops once.
    if (state == MotionState::Die) g_pNItemMgr->CreateDropItem(this);
    const Action action = PickAction(state);
    PlayFootsteps(*this);
    // The chain of attacks survives only a change into Attack; any other state starts it over.
    if (state != MotionState::Attack) ResetCombo();
    if (action != kNoAction) PlayZtAction(action);
    return true;
}

void NObject_Character::NextStateProc(bool reset) {
    if (m_eMotState == MotionState::Die) {
        ProcDeathEnd();
        return;
    }
    if (GetCurHp() < 1) {
        // A body falls to the ground before it dies.
        if (IsAboveGround()) m_nJumpCount = 1;
        // In the air the body goes to Hit instead, and this method has to run again on the ground
        // to reach Die. The jump count of 1 makes it count as jumping meanwhile.
        SetMotState(IsAboveGround() ? MotionState::Hit : MotionState::Die, true);
        return;
    }

    const MotionState previous = m_eMotState;
    // None lets the same state be entered again, for example Stand after Stand. The real state is
    // kept in `previous`, since both the idle state and the held inputs depend on what has just
    // ended.
    if (reset) m_eMotState = MotionState::None;
    UpdateDirByGo();
    if (!IsKnockedBack()) EnterIdleState(previous < MotionState::Attack || previous > MotionState::Skill);
    FireHeldInput(previous);
}

void NObject_Character::EnterIdleState(bool force) {
    if (!IsAboveGround()) {
        const bool cheers = !ModeIs(eGAME_MODE::Colloseum) && HasWon(m_eTeam);
        SetMotState(cheers ? MotionState::Victory : MotionState::Stand, force);
    } else if (IsJumping()) {
        SetMotState(GetAirState(), true);
    } else {
        // It left the ground without a jump, so the fall uses up the first one: with two jumps
        // allowed, one is left.
        m_nJumpCount = 1;
        SetMotState(MotionState::Fall, true);
    }
}

void NObject_Character::FireHeldInput(MotionState previous) {
    // The order is the priority: skills by slot, then attack, jump and run. An input that fails to
    // fire lets the next one try, and running also has to wait for the end of the delay.
    for (int slot = 0; slot < GetSkillCount(); ++slot) {
        if (GetGoSkill(slot) && FireSkill(GetSkillID(slot))) {
            ResetCombo();
            return;
        }
    }
    if (m_bGoAttack && FireAttack(false)) return;
    if (m_bGoJump && FireJump(false)) return;
    if (IsAfterDelay()) return;

    const bool running = IsGoMoveKey() && FireRun(previous < MotionState::Attack && !IsAboveGround());
    if (running || !IsKnockedBack()) ResetCombo();
}

void NObject_Character::ProcDeathEnd() {
    if (ModeIs(eGAME_MODE::Colloseum)) {
        // A player's hero stays, since it may be revived.
        if (!IsRealPlayer()) {
            SetbLive(false);
        } else if (m_pUiGameHp) {
            m_pUiGameHp->setVisible(false);
        }
        return;
    }

    // The character stops being alive before the manager is asked who is left.
    SetbLive(false);
    if (IsEnemy()) {
        ProcEnemyDeathEnd();
    } else if (IsMainPlayer() && !g_pNCharMgr->GetFindLiveChar()) {
        g_pNStage->SetGameState(eGAME_STATE::Defeat);
    }
}

void NObject_Character::ProcEnemyDeathEnd() const {
    if (g_pNCharMgr->GetMonsterLiveCount() < 1) ReleaseNextWave();
    // Breaking the target wins even with monsters left, but never replaces a result that the
    // released wave or an earlier event has set.
    if (!g_pNStage->IsGameOver() && GetCharKind() == CharKind::Breakable && IsStageWonByBreaking()) {
        g_pNStage->SetGameState(eGAME_STATE::AllEnemiesDead);
    }
}

void NObject_Character::OnVrAniEnd(const stVrEvent&) {
    if (m_eMotState == MotionState::Attack || m_eMotState == MotionState::Skill) {
        if (const TblSkill* skill = g_pNTblSkill->GetRecord(m_nCurSkillID)) m_fAfterDelay = skill->afterDelay;
        // The delay is set and the skill forgotten before the next state is chosen: the held
        // inputs looked at there must see the delay and find no skill in progress.
        m_nCurSkillID = kNoSkill;
        EndAiFlow();
    }
    NextStateProc(true);
}

void NObject_Character::OnVrAniLast(const stVrEvent&) {
    if (m_eMotState == MotionState::DoubleJump) SetMotState(GetAirState(), true);
}

void NObject_Character::OnVrAniLoop(const stVrEvent&) {
    if (IsStand()) VaryLoop(*this, kStand, kStandVariant);
    if (IsRun()) VaryLoop(*this, kRun, kRunVariant);
    PlayFootsteps(*this);
}

void NObject_Character::OnVrAniTrigger(const stVrEvent& event) {
    // The window opens before the inputs are tried, so that one held already can use it at once.
    // Only the first held input gets its try; if it fails, the others wait.
    if (event.value == kCancelTrigger) m_bCancelAble = true;
    if (m_bGoAttack) {
        FireAttack(false);
    } else if (m_bGoJump) {
        FireJump(false);
    } else if (IsGoMoveKey()) {
        FireRun(false);
    }
    UpdateDirByGo();
}

void NObject_Character::OnVrAniCollision(const stVrEvent&) {
    // In the colosseum only the main player's own swings are tested here. Skills that don't hit by
    // distance are left out below.
    if (m_nCurSkillID < 0 || (ModeIs(eGAME_MODE::Colloseum) && !IsMainPlayer())) return;
    const TblSkill* skill = g_pNTblSkill->GetRecord(m_nCurSkillID);
    if (skill && HitsByDistance(*skill)) g_pNCharMgr->ProcCollisionByOnlyDist(m_nCurSkillID, this);
}

void NObject_Character::OnVrAniEffect(const stVrEvent& event) {
    if (m_nCurSkillID <= 0 || !event.frameEvent || event.frameEvent->fileName.empty()) return;
    const TblSkill* skill = g_pNTblSkill->GetRecord(m_nCurSkillID);
    if (skill && HitsByTargetEffect(*skill)) {
        g_pNCharMgr->CreateTargetSkillEffect(this, m_nCurSkillID, event.frameEvent);
    }
}

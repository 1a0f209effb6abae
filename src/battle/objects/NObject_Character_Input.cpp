// The keys through which a character is steered, and the switch that hands it to the AI.
#include <algorithm>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NStage.h"
#include "net/realtime/CBattleUDP.h"

// Turns key presses and releases into held flags and starts the actions that belong to them. The
// setters ignore a repeat of the state already held and refuse a press while control is blocked,
// whereas the release of a move, jump or attack key passes even then. Releases also end the AI's
// current flow, so the AI can steer through the same setters as the player. Potions are the
// exception: they act on the press alone and keep no flag.
bool NObject_Character::GetItemUseAble() const {
    return !g_pNStage->IsGameOver() && g_pNStage->GetGameState() != eGAME_STATE::RaidWaiting && !IsDie();
}

bool NObject_Character::GetMoveControlAble() const {
    return GetItemUseAble() && !GetBuffs().GetIsNoMoveBuff();
}

bool NObject_Character::GetAttackControlAble() const {
    return GetItemUseAble() && !GetBuffs().GetIsNoAttackBuff();
}

void NObject_Character::SetGoMove(Facing dir, bool press) {
    bool& held = dir == Facing::Left ? m_bGoLeft : m_bGoRight;
    if (press == held || (press && !GetMoveControlAble())) return;
    // Sent only after the checks above, so the peers hear of real changes and not of repeats or
    // refused presses.
    if (CBattleUDP* peers = GetPeerLink()) {
        dir == Facing::Left ? peers->SendUdpPushLeft(press) : peers->SendUdpPushRight(press);
    }
    // The flag must be stored before the code below runs, since IsGoMoveKey and UpdateDirByGo
    // judge by the new state.
    held = press;

    if (!press) {
        if (IsJumping()) {
            SetMotState(GetAirState(), false);
        } else {
            // Standing is forced only when the other move key is up too and no later state, such
            // as an attack, is running.
            SetMotState(MotionState::Stand, !IsGoMoveKey() && m_eMotState <= MotionState::Run);
        }
        EndAiFlow();
    } else if (!IsAfterDelay()) {
        if (m_eMotState < MotionState::Attack || m_bCancelAble) SetDir(dir, false);
        FireRun(false);
    }
    UpdateDirByGo();
}

void NObject_Character::UpdateDirByGo() {
    // With both keys held, left wins. Once left is released, the next call turns the character
    // right.
    if (IsGoMoveKey() && !IsAfterDelay()) SetDir(m_bGoLeft ? Facing::Left : Facing::Right, false);
}

void NObject_Character::SetGoJump(bool press) {
    if (press == m_bGoJump || (press && !GetMoveControlAble())) return;
    m_bGoJump = press;
    // A press with no jump left still marks the key as held, but ends the AI's flow instead of
    // firing a jump.
    if (press && HasJumpLeft()) {
        FireJump(false);
    } else {
        EndAiFlow();
    }
}

void NObject_Character::SetGoAttack(bool press) {
    if (press == m_bGoAttack || (press && !GetAttackControlAble())) return;
    m_bGoAttack = press;
    if (press) {
        FireAttack(false);
    } else {
        EndAiFlow();
    }
}

void NObject_Character::SetGoSkill(bool press, int slot) {
    stSkillUseInfo* skill = AtOrNull(m_vecSkill, slot);
    if (!skill || IsDie() || press == skill->pressed || (press && !GetAttackControlAble())) return;
    skill->pressed = press;
    if (press) {
        FireSkill(skill->skillId);
    } else {
        EndAiFlow();
    }
}

void NObject_Character::SetGoSlot(int slot, bool press) {
    // Slots number the potions first and the skills after them, so slot kPotionSlotCount is skill
    // 0.
    if (slot >= kPotionSlotCount) {
        SetGoSkill(press, slot - kPotionSlotCount);
        return;
    }
    if (!press || !GetItemUseAble()) return;
    const NStage::stItemSlotInfo* potion = g_pNStage->GetItemSlotInfoIdx(slot);
    if (potion && potion->fCooltime <= 0 && potion->nCount > 0) FireItemID(potion->nID, false);
}

void NObject_Character::ClearControl() {
    // Releasing through the setters, not by resetting the flags, also tells the peers and ends AI
    // flows. Keys that are not held return at once.
    SetGoRight(false);
    SetGoLeft(false);
    SetGoJump(false);
    ClearAttackControl();
}

void NObject_Character::ClearAttackControl() {
    SetGoAttack(false);
    for (int slot = 0; slot < GetSkillCount(); ++slot) SetGoSkill(false, slot);
}

bool NObject_Character::GetGoSkill(int slot) const {
    const stSkillUseInfo* skill = GetSkillInfoIdx(slot);
    return skill && skill->pressed;
}

bool NObject_Character::IsPushedKey() const {
    // MoveProc asks this in AI mode: while a key is held, the character walks by its facing and
    // not by the AI's own movement.
    return IsGoMoveKey() || m_bGoAttack || m_bGoJump || std::ranges::any_of(m_vecSkill, &stSkillUseInfo::pressed);
}

void NObject_Character::SetAiMode(bool on) {
    if (on == m_bAiMode) return;
    // The keys are released while the old mode still stands, so a character leaving AI mode ends
    // its flow on these releases as well.
    ClearControl();
    // The AI can walk a character without holding a key, in which case ClearControl changes
    // nothing and the run has to be stopped here.
    if (IsRun()) SetMotState(MotionState::Stand, true);
    m_Ai.EndCurFlow();
    m_bAiMode = on;
}

void NObject_Character::EndAiFlow() {
    if (m_bAiMode) m_Ai.EndCurFlow();
}

void NObject_Character::LoadAiFile(const std::string& name) {
    m_Ai.LoadAiFile(name);
    // Only heroes have skills that rise in level.
    if (!IsEnemy() || ModeHas(ModeTrait::EnemyHeroes)) m_Ai.UpdateSkillID();
}

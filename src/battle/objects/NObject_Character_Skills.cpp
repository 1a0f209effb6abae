// A character's chain of attacks, its skills and its potions.
#include <algorithm>

#include "battle/effects/NEffectMgr.h"
#include "battle/objects/CombatRules.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameBattleMgr.h"
#include "core/ToInt.h"
#include "data/ItemTables.h"
#include "net/realtime/CBattleUDP.h"
#include "state/records/HeroRecords.h"
#include "ui/toolkit/animation/NZtAniAction.h"

namespace {

// The hero level from which each skill slot may be used.
constexpr std::array<int, kHeroSkillCount> kSlotLevels = {1, 1, 1};
// A cool-down is shown from a full gauge.
constexpr float kFullGauge = 1;

// FireItemID lets only these through, and HealByPotion takes whatever is not one of the first
// three for PartySpPercent, so a new type needs a change in both places.
constexpr StatType kPotionTypes[] = {StatType::MaxHp, StatType::MaxSp, StatType::PartyHpPercent,
                                     StatType::PartySpPercent};

// An attribute of 0 or less stands for the skill's own one from the chart; without a chart row the
// given value is kept.
stSkillUseInfo MakeSkillSlot(int skillId, int attrId) {
    if (attrId <= 0) {
        if (const TblSkill* row = g_pNTblSkill->GetRecord(skillId)) attrId = row->attrId;
    }
    return {.skillId = skillId, .attrId = attrId};
}

int IdAt(const std::vector<stSkillUseInfo>& slots, int index) {
    const stSkillUseInfo* slot = AtOrNull(slots, index);
    return slot ? slot->skillId : NObject_Character::kNoSkill;
}

}  // namespace

void NObject_Character::ClearSkills() {
    ResetCombo();
    m_vecAttack.clear();
    m_vecSkill.clear();
}

void NObject_Character::AddAttackID(int skillId) {
    AddUnique(m_vecAttack, {.skillId = skillId}, &stSkillUseInfo::skillId);
}

void NObject_Character::SetAttackID(int index, int skillId) {
    if (stSkillUseInfo* slot = AtOrNull(m_vecAttack, index)) slot->skillId = skillId;
}

void NObject_Character::AddSkillID(int skillId, int attrId) {
    AddUnique(m_vecSkill, MakeSkillSlot(skillId, attrId), &stSkillUseInfo::skillId);
}

// Replaces the whole slot, cool-down included, whereas SetAttackID changes only the id.
void NObject_Character::SetSkillID(int index, int skillId, int attrId) {
    SetAt(m_vecSkill, index, MakeSkillSlot(skillId, attrId));
}

int NObject_Character::GetAttackID(int index) const {
    return IdAt(m_vecAttack, index);
}

int NObject_Character::GetSkillID(int index) const {
    return IdAt(m_vecSkill, index);
}

int NObject_Character::GetSkillIdx(int skillId) const {
    return IndexBy(m_vecSkill, &stSkillUseInfo::skillId, skillId);
}

// Null outside the list. The pointer leads into m_vecSkill, so it must not be kept across
// AddSkillID, SetSkillID or ClearSkills.
const stSkillUseInfo* NObject_Character::GetSkillInfoIdx(int index) const {
    return AtOrNull(m_vecSkill, index);
}

int NObject_Character::GetSkillAttrID(int skillId) const {
    return AtOr(m_vecSkill, GetSkillIdx(skillId), {}).attrId;
}

float NObject_Character::GetSkillCooltime(int skillId) const {
    return AtOr(m_vecSkill, GetSkillIdx(skillId), {}).coolTime;
}

// The skill's index is also its index among the quick slots. The reduction stops at zero: 10
// seconds less 3 leaves 7, but 2 less 3 leaves 0. A skill without a slot is ignored.
void NObject_Character::SetSkillCooltime(int skillId, float seconds, float speed) {
    const int index = GetSkillIdx(skillId);
    stSkillUseInfo* slot = AtOrNull(m_vecSkill, index);
    if (!slot) return;
    slot->coolTime = std::max(seconds - GetStats().coolTimeReduction, 0.0f);
    if (IsMainPlayer()) g_pNStage->GetUiGameBattleMgr().SetQuickCooltime(index, slot->coolTime, true, speed);
}

void NObject_Character::PlaySkill(const TblSkill& skill) {
    m_nCurSkillID = skill.skillId;
    PlayZtAction(skill.actionId);
}

bool NObject_Character::HasActionOf(const TblSkill& skill) const {
    const NZtAniAction* actions = GetAniZtAction();
    return skill.actionId > 0 && actions && actions->GetZtAction(skill.actionId);
}

// The attack's effects are found by m_nCurSkillID, so the id may be dropped only after they are
// deleted.
void NObject_Character::CancelAttack() {
    g_pNEffectMgr->DelEffectAtkAtSkillID(m_nCurSkillID, this);
    m_nCurSkillID = kNoSkill;
}

// The state is changed before PlaySkill, so the attack's own action is the one started last. Other
// players are told only when there is a peer link.
void NObject_Character::StartAttack(const TblSkill& attack) {
    SetMotState(MotionState::Attack, false);
    PlaySkill(attack);
    if (CBattleUDP* peers = GetPeerLink()) peers->SendUdpFireAttack(attack.skillId, ToInt(GetDir()), getPosition());
}

// Force skips the busy and after-delay checks, but the attack still needs a chart row and an
// action. A refusal leaves the chain where it was. With three attacks m_nComboIdx runs 0, 1, 2,
// and the step to 3 starts the chain over.
bool NObject_Character::FireAttack(bool force) {
    const bool busy = m_eMotState > MotionState::Attack || (m_eMotState == MotionState::Attack && !m_bCancelAble);
    if (!force && (busy || IsAfterDelay())) return false;
    const TblSkill* attack = g_pNTblSkill->GetRecord(GetAttackID(m_nComboIdx));
    if (!attack || !HasActionOf(*attack)) return false;

    StartAttack(*attack);
    if (++m_nComboIdx >= SizeOf(m_vecAttack)) ResetCombo();
    return true;
}

// Fires one given attack outside the chain, so m_nComboIdx stays as it is. Unlike FireAttack it
// never cuts into a running attack, since Attack lies above Fall.
bool NObject_Character::FireAttackID(int skillId) {
    if (IsAfterDelay() || m_eMotState > MotionState::Fall) return false;
    const TblSkill* attack = g_pNTblSkill->GetRecord(skillId);
    if (!attack || !HasActionOf(*attack) || !GetMoveControlAble() || !GetAttackControlAble()) return false;
    StartAttack(*attack);
    return true;
}

// A skill never gives SP: a cost below nothing, from the chart or from a saving of more than the whole, is free.
int NObject_Character::GetSpCost(const TblSkill& skill) const {
    return std::max(combat::LessPercent(skill.spCost, GetStats().spCostReduction), 0);
}

bool NObject_Character::FireSkill(int skillId) {
    const TblSkill* skill = g_pNTblSkill->GetRecord(skillId);
    // A skill without an action of its own is refused before it could cut a running attack short.
    if (!skill || !HasActionOf(*skill) || !GetMoveControlAble() || !GetAttackControlAble()) return false;
    // A cost equal to the SP left is allowed: with a cost of 30, 30 SP is enough and 29 is not.
    if (IsAfterDelay() || GetSkillCooltime(skillId) > 0 || GetSpCost(*skill) > GetCurSp()) return false;
    // Attack is the highest state a skill may interrupt; from Hit upwards it is refused.
    if ((IsJumping() && !skill->airUsable) || m_eMotState > MotionState::Attack) return false;

    // Has to come before StartSkill, where PlaySkill overwrites the id that CancelAttack needs.
    if (m_eMotState == MotionState::Attack) CancelAttack();
    StartSkill(*skill, false);
    if (CBattleUDP* peers = GetPeerLink()) peers->SendUdpFireSKill(skillId, ToInt(GetDir()), getPosition());
    return true;
}

// Pays the SP and starts the cool-down without any checks, so the caller has to make them first.
void NObject_Character::StartSkill(const TblSkill& skill, bool force) {
    AddCurSp(-GetSpCost(skill));
    SetSkillCooltime(skill.skillId, skill.coolTime, kFullGauge);
    SetMotState(MotionState::Skill, force);
    m_nSkillTargetCount = combat::Sum(skill.targetCount, GetStats().bonusTargets);
    PlaySkill(skill);
}

bool NObject_Character::FireSkillAI(int skillId) {
    // The slot and level check holds for both sides in AiOnly modes, and for the player's side in
    // modes that are not RealTime. There a skill whose slot has no entry in kSlotLevels is
    // refused; otherwise FireSkill alone decides.
    const bool ownSkillsOnly = ModeHas(ModeTrait::AiOnly) || (!IsEnemy() && !ModeHas(ModeTrait::RealTime));
    if (ownSkillsOnly) {
        const int* neededLevel = AtOrNull(kSlotLevels, GetSkillIdx(skillId));
        if (!neededLevel || GetLevel() < *neededLevel) return false;
    }
    return FireSkill(skillId);
}

// A replay heals and plays the sound but takes nothing from the slots and sends nothing on. A dead
// character or an item that is no potion is turned away before anything is spent.
void NObject_Character::FireItemID(int itemId, bool replay) {
    const TblItem* potion = g_pNTblItem->GetRecord(itemId);
    if (IsDie() || !potion || potion->kind != ItemKind::Consumable || !Contains(kPotionTypes, potion->statType)) return;

    // Before the heal, which may press the same slot again for an automatic potion.
    if (!replay) SpendPotion(itemId);
    HealByPotion(*potion);
    g_pNStage->PlayEffectSound("FX_hpitem_01");
    if (!replay) SendPotion(*potion);
}

void NObject_Character::SpendPotion(int itemId) const {
    for (int index = 0; index < kPotionSlotCount; ++index) {
        NStage::stItemSlotInfo& slot = *g_pNStage->GetItemSlotInfoIdx(index);
        if (slot.nID != itemId || slot.nCount < 1) continue;

        // Only the first slot that still holds this potion pays. Going from 3 to 2 starts the
        // cool-down; taking the last one starts none, and the slot keeps the value it had.
        if (--slot.nCount > 0) slot.fCooltime = NHelper::GetItemCooltime();
        if (IsMainPlayer()) {
            NUiGameBattleMgr& ui = g_pNStage->GetUiGameBattleMgr();
            ui.SetQuickCooltime(index, slot.fCooltime, false, kFullGauge);
            ui.SetQuickItemCount(index, slot.nCount);
        }
        return;
    }
}

void NObject_Character::HealByPotion(const TblItem& potion) {
    if (potion.statType == StatType::MaxHp) return ProcHealHp(potion.baseValue);
    if (potion.statType == StatType::MaxSp) return ProcHealSp(potion.baseValue);

    const auto heal = potion.statType == StatType::PartyHpPercent ? &NObject_Character::ProcHealHpPer
                                                                  : &NObject_Character::ProcHealSpPer;
    // In the colosseum everybody fights alone.
    if (ModeIs(eGAME_MODE::Colloseum)) {
        (this->*heal)(potion.baseValue);
        return;
    }
    // A party potion reaches the living members of the user's own team and does not revive the
    // dead.
    for (NObject_Character* member : g_pNCharMgr->GetCharList()) {
        if (member->GetTeam() == m_eTeam && !member->IsDie()) (member->*heal)(potion.baseValue);
    }
}

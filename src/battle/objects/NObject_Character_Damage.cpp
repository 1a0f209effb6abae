// How a character takes a hit: the rolls, the flinch and the marks. The numbers come from CombatRules.h.
#include <algorithm>
#include <cmath>

#include "battle/effects/NEffectMgr.h"
#include "battle/effects/NObject_Effect_Atk.h"
#include "battle/effects/NObject_Effect_Number.h"
#include "battle/objects/CombatRules.h"
#include "battle/objects/Dice.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NStage.h"
#include "core/ToInt.h"
#include "net/realtime/NRaidUDP.h"
#include "net/realtime/wire/stHitResult.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"

namespace {

// How far above or below the middle of the body a hit may be marked, as a share of its height.
constexpr float kHitHeightRange = 0.3f;
constexpr int kMaxExtraKnockBack = 20;  // percent

constexpr engine::Color3 kHitColor{255, 50, 50};
constexpr float kFlashSeconds = 0.2f;
constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeRange = 5;

// By HitSound.
constexpr std::string_view kHitSounds[] = {"FX_Damage_01", "FX_Damage_02", "FX_Golemdamage"};
// By HitKind.
constexpr EffectType kHitMarks[] = {EffectType::Dodge, EffectType::NormalHit, EffectType::CriticalHit,
                                    EffectType::Defence, EffectType::Dodge};

// Every call rolls anew, so the spread of the push and that of the damage are independent.
int RollSpread() {
    return RandomBetween(-combat::kMaxSpread, combat::kMaxSpread);
}

engine::Vec2 RollKnockBack(const TblSkill& skill, bool attackerOnRight) {
    const float x = NHelper::GetRandomSum(skill.knockBackX, 0, kMaxExtraKnockBack);
    const float y = NHelper::GetRandomSum(skill.knockBackY, 0, kMaxExtraKnockBack);
    return combat::KnockBack({x, y}, attackerOnRight, RollSpread());
}

// Only works out the number. The target's health is untouched until TakeHit passes the result to
// LoseHp.
int RollDamage(const TblSkill& skill, const NObject_Character& attacker, const NObject_Character& target,
               bool critical) {
    return combat::Damage({.attack = attacker.GetStats().attack,
                           .skillPercent = skill.damagePercent,
                           .spread = RollSpread(),
                           .critical = critical,
                           .heroVersusHero = ModeHas(ModeTrait::EnemyHeroes)},
                          {.defence = target.GetStats().defence,
                           .reduction = target.GetStats().damageReduction,
                           .takesDouble = target.GetBuffs().GetIsBuff(BuffKind::DoubleDamage),
                           .stunned = target.GetBuffs().GetIsBuff(BuffKind::Stun)});
}

HitSound RollSound(const NObject_Character& target) {
    // Monsters driven by the server have a negative user id, and in the colosseum they sound like
    // golems.
    if (ModeIs(eGAME_MODE::Colloseum) && target.GetUID() < 0) return HitSound::Golem;
    return RandomBelow(2) == 0 ? HitSound::First : HitSound::Second;
}

}  // namespace

// The effect's id is its skill id, which is all that the other overload needs.
int NObject_Character::ProcDamageed(NObject_Effect_Atk* hit, NObject_Character* attacker, bool apply) {
    return hit ? ProcDamageed(hit->GetID(), attacker, apply) : kHitNotDecided;
}

int NObject_Character::ProcDamageed(int skillId, NObject_Character* attacker, bool apply) {
    // The -1 given here differs from 0, which means that the hit was handled but dealt nothing. Up
    // to this point nothing has changed: no guard, mark or message.
    if (g_pNStage->IsGameOver() || !attacker || !IsHitDecidedHere(*attacker)) return kHitNotDecided;
    const TblSkill* skill = g_pNTblSkill->GetRecord(skillId);
    if (!skill) return kHitNotDecided;

    stHitResult result;
    result.bNoReaction = GetBuffs().GetIsBuff(BuffKind::NoHitReaction);
    // The guard starts before the roll, so a dodged or blocked hit also brings the pause.
    m_fHitGuardTime = m_fHitGuardLength;
    const engine::Vec2 position = PickHitPosition();
    result.eKind = RollHitKind(*skill, *attacker);
    // Without `apply` a landed hit leaves no mark, while a dodge, block or immunity is still
    // shown.
    if (apply || !result.HasLanded()) ShowHitMark(result, position);

    const int damage = result.HasLanded() ? TakeHit(*skill, *attacker, apply, result) : 0;
    // Sent only after TakeHit has filled in the push, the interruption and the sound, as the
    // receivers replay these instead of rolling their own.
    SendHit(*attacker, skillId, damage, result);
    DieIfIdle();
    return damage;
}

// Exactly one device decides each hit of a real-time battle.
bool NObject_Character::IsHitDecidedHere(const NObject_Character& attacker) const {
    // In the colosseum a hero's hit is decided by the attacker's device and a monster's by the
    // target's. If hero 7 hits hero 9, the device of 7 decides; if monster -3 hits hero 9, that of
    // 9 does. In a raid the host decides all hits, and elsewhere every hit is decided locally.
    if (ModeIs(eGAME_MODE::Colloseum)) return attacker.m_nUID < 0 ? IsOwnUser() : attacker.IsOwnUser();
    return !ModeIs(eGAME_MODE::Raid) || g_pNRaidInfo->m_bHost;
}

engine::Vec2 NObject_Character::PickHitPosition() const {
    const engine::Size box = getWorldBoundingBox().size;
    const int rangeY = static_cast<int>(box.height * kHitHeightRange);
    const int x = RandomBelow(static_cast<int>(box.width));
    const int y = RandomBetween(-rangeY, rangeY);
    // For a box of 80 by 100 with its anchor at 0.5, x falls between -40 and 39 from the position
    // and y between 20 and 80 above it.
    return getPosition() + engine::Vec2(-box.width * getAnchorPoint().x, box.height / 2) + engine::Vec2(x, y);
}

// The order matters because the rolls have side effects: a dodge may restore the target's SP and a
// critical the attacker's HP. Each is rolled only once the checks before it have let the hit
// through.
HitKind NObject_Character::RollHitKind(const TblSkill& skill, NObject_Character& attacker) {
    if (GetBuffs().GetIsBuff(BuffKind::Immune)) return HitKind::Immune;
    if (RollWeaponBlock(attacker.GetWeaponKind())) return HitKind::Blocked;
    if (skill.dodgeable && RollDodge()) return HitKind::Dodged;
    return attacker.RollCritical() ? HitKind::Critical : HitKind::Hit;
}

bool NObject_Character::RollWeaponBlock(int weaponKind) const {
    // A weapon kind outside the table can't be blocked. The check also has to precede the sum
    // below, which turns the kind into a buff: kind 2 asks for the second one after
    // FirstWeaponBlock.
    const int* resist = AtOrNull(GetStats().weaponResist, weaponKind);
    if (!resist) return false;
    if (GetBuffs().GetIsBuff(static_cast<BuffKind>(ToInt(BuffKind::FirstWeaponBlock) + weaponKind))) return true;
    return *resist > 0 && RollPercent(*resist);
}

bool NObject_Character::RollDodge() {
    if (!RollPerMille(GetStats().dodge)) return false;
    // The heal takes place here, while the argument is worked out, and the amount that it returns
    // is what gets sent.
    if (GetStats().spOnDodge > 0) g_RaidUdp->SendUdpHealSp(m_nUID, ProcHealSpPer(GetStats().spOnDodge));
    return true;
}

bool NObject_Character::RollCritical() {
    if (!RollPerMille(GetStats().critical)) return false;
    // A missile that outlives its owner must not raise the dead.
    if (GetStats().hpOnCritical > 0 && !IsDie()) {
        g_RaidUdp->SendUdpHealHp(m_nUID, ProcHealHpPer(GetStats().hpOnCritical));
    }
    return true;
}

int NObject_Character::TakeHit(const TblSkill& skill, const NObject_Character& attacker, bool apply,
                               stHitResult& result) {
    // States that rank above Attack, such as Hit, take the damage without a new flinch or push.
    if (m_eMotState <= MotionState::Attack && !result.bNoReaction) {
        // Read before Flinch, which replaces the Attack state with Hit.
        result.bInterrupted = m_eMotState == MotionState::Attack;
        Flinch(result.bInterrupted);
        const engine::Vec2 knockBack = RollKnockBack(skill, attacker.getPositionX() > getPositionX());
        TakeKnockBack(knockBack);
        result.fPushX = knockBack.x;
        result.fPushY = knockBack.y;
    }

    // A hit that isn't applied still flinches, sounds and counts for the combo, but its damage is
    // 0.
    const int rolled = RollDamage(skill, attacker, *this, result.IsCritical());
    const int damage = apply ? rolled : 0;
    if (apply) {
        ShowDamage(damage, result.IsCritical());
        attacker.RecordDamageDealt(damage);
    }
    LoseHp(damage);

    result.eSound = RollSound(*this);
    PlayHitFeedback(result);
    CountComboHit();
    // In the colosseum only real players catch a skill's attribute, so the monsters there stay
    // free of it.
    if (apply && (!ModeIs(eGAME_MODE::Colloseum) || IsRealPlayer())) InflictSkillAttr(skill.skillId, attacker, damage);
    return damage;
}

// Replays a decided hit: kind, push, interruption and sound come from `result`, and only the place
// of the mark is rolled here.
void NObject_Character::ProcDamageedByPacket(int damage, int /*skillId*/, const stHitResult& result) {
    m_fHitGuardTime = m_fHitGuardLength;
    const engine::Vec2 position = PickHitPosition();
    if (damage > 0 || !result.HasLanded()) ShowHitMark(result, position);
    if (!result.HasLanded()) return;

    // The hit comes from another device: a push that is not a number is ignored with its flinch, and no damage heals.
    const engine::Vec2 knockBack(result.fPushX, result.fPushY);
    if (!knockBack.isZero() && std::isfinite(knockBack.length()) && !result.bNoReaction) {
        Flinch(result.bInterrupted);
        TakeKnockBack(knockBack);
    }
    ShowDamage(damage, result.IsCritical());
    LoseHp(std::max(damage, 0));
    PlayHitFeedback(result);
    // Here heroes flash as well as enemies, and the combo isn't raised, unlike in CountComboHit.
    FlashRed();
    DieIfIdle();
}

void NObject_Character::ProceDamageedByDot(int damage, int /*attackerUid*/) {
    if (g_pNStage->IsGameOver()) return;
    const engine::Vec2 position = PickHitPosition();
    const bool immune = GetBuffs().GetIsBuff(BuffKind::Immune);
    ShowHitMark({.eKind = immune ? HitKind::Immune : HitKind::Hit}, position);
    if (immune) return;

    // Limited before it is shown, subtracted and sent, so that all three use the same number.
    damage = combat::DamageOverTime(damage, GetCurHp());
    ShowDamage(damage, false);
    AddCurHp(-damage);
    CountComboHit();
    // Only the main player of a real-time battle has a link, so each device reports just its own
    // hero.
    if (CBattleUDP* peers = GetPeerLink()) peers->SendUdpDotDamage(damage, ToInt(GetDir()), getPosition());
    if (GetCurHp() < 1) NextStateProc(true);
}

void NObject_Character::Flinch(bool interrupted) {
    if (interrupted) CancelAttack();
    // Unforced, so a character that is already in Hit doesn't start the action again.
    SetMotState(MotionState::Hit, false);
}

void NObject_Character::TakeKnockBack(engine::Vec2 power) {
    // Pushes add up over successive hits. A stunned character isn't moved, but its AI flow ends
    // all the same.
    if (!GetBuffs().GetIsBuff(BuffKind::Stun)) AddDamageDirPow(power);
    EndAiFlow();
}

// Death is noticed when an action ends, and standing and running never do. Raid bosses die by their own phases.
void NObject_Character::DieIfIdle() {
    // In other states the end of the action leads to NextStateProc, which does the same check of
    // the health.
    if (GetCurHp() < 1 && (IsStand() || IsRun()) && !IsRaidBoss()) NextStateProc(true);
}

void NObject_Character::InflictSkillAttr(int skillId, const NObject_Character& attacker, int damage) {
    const TblSkillAttr* attr = g_pNTblSkillAttr->GetRecord(attacker.GetSkillAttrID(skillId));
    const TblBuff* buff = attr ? g_pNTblBuff->GetRecord(attr->buffId) : nullptr;
    // A skill without an attribute row, or an attribute without a buff row, inflicts nothing.
    if (!buff) return;

    const int chance = combat::AttributeChance(attr->chance, attacker.GetAttrFirePerUpBuffType(buff->buffKind),
                                               GetAttrFirePerResistBuffType(buff->buffKind));
    if (RollPerMille(chance) && !GetBuffs().GetIsAttrImmuneBuff(buff->buffKind)) {
        GetBuffs().OnAddBuff(attacker.m_nUID, buff->buffId, damage);
    }
}

// A guild's party may field one hero twice, so its members are told apart by their owners.
int NObject_Character::GetDamageTableKey() const {
    return !IsEnemy() && ModeIs(eGAME_MODE::GuildBattle) ? m_nUID : GetHeroID();
}

void NObject_Character::RecordDamageDealt(int damage) const {
    // Runs on the attacker, so IsEnemy tells which side dealt the damage, not which one took it.
    if (!ModeHas(ModeTrait::AiOnly)) return;
    if (IsEnemy()) {
        g_pNMyInfo->SetEnemyPartyDamage(GetDamageTableKey(), damage);
    } else {
        g_pNMyInfo->SetMyPartyDamage(GetDamageTableKey(), damage);
    }
}

void NObject_Character::ShowHitMark(const stHitResult& result, engine::Vec2 position) {
    // The kind may come from another device, and one outside the table simply draws no mark. Only
    // a dodge also shows the miss number.
    if (const EffectType* mark = AtOrNull(kHitMarks, result.eKind)) g_pNEffectMgr->CreateEffect(*mark, this, position);
    if (result.eKind == HitKind::Dodged) ShowNumber(0, false, NumberKind::Miss);
}

void NObject_Character::ShowDamage(int damage, bool critical) {
    // The style follows the side of the one who is hit.
    ShowNumber(damage, critical, IsEnemy() ? NumberKind::EnemyDamage : NumberKind::PlayerDamage);
}

void NObject_Character::PlayHitFeedback(const stHitResult& result) const {
    if (const std::string_view* sound = AtOrNull(kHitSounds, result.eSound)) g_pNStage->PlayEffectSound(*sound);
    if (result.IsCritical() && IsEnemy()) g_pNStage->GetCamera().SetShake(kShakeSeconds, kShakeRange, kShakeRange);
}

void NObject_Character::CountComboHit() {
    // A hit on the player's side neither raises the combo nor flashes from here.
    if (!IsEnemy()) return;
    g_pNStage->AddCombo(1);
    FlashRed();
}

void NObject_Character::FlashRed() {
    // Red for 0.2 s, then 0.2 s of fading, 0.4 s in all.
    SetColorEffect(kHitColor, kFlashSeconds, kFlashSeconds);
}

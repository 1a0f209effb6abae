/*
 * Supplies what the raid's bosses share: loading, thinking time, the choice of a target, phase
 * requests, and the rules for HP and timers. The host sends a phase or a move, a derived class
 * plays the phase's row through PlayPhase, and the end of the animation returns through OnVrAniEnd
 * to NextStateProc. ProcDamageed adds up applied damage for each attacker, and GetAgroChar picks
 * the target from those totals. SetCurHp feeds the same loop, by requesting the death phase or
 * setting m_bSpecial. InitObjectCharBoss must run before LoadBossRow, which needs its hero id.
 */
#include "battle/bosses/NObject_Character_Boss.h"

#include <cmath>

#include "battle/effects/NEffectMgr.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NStage.h"
#include "core/Random.h"
#include "core/ToInt.h"
#include "data/HeroTables.h"
#include "net/realtime/NRaidGameTcp.h"
#include "state/NRaidInfo.h"
#include "ui/toolkit/animation/ActionRecords.h"
#include "ui/toolkit/animation/NZtAniAction.h"

namespace {

// A barrage aims at random points of this line once the party is used up.
constexpr float kRandomAimY = 230;
constexpr int kRandomAimMargin = 50;

constexpr float kHpThresholds[] = {0.7f, 0.5f, 0.2f};
constexpr engine::Color3 kEnraged{255, 100, 100};

}  // namespace

bool NObject_Character_Boss::InitObjectCharBoss(Team team, int heroId, float groundY) {
    // A negative or unknown id fails here, before anything of the boss has changed.
    const TblHero* row = heroId >= 0 ? g_pNTblHero->GetRecord(heroId) : nullptr;
    if (!row) return false;
    ResetCharacter(team, heroId, groundY);
    // Players have uids above 0, so the negated hero id keeps the boss apart from them: hero 901
    // becomes -901.
    m_nUID = -heroId;
    ResetCombo();
    ClearZtAction();
    LoadActionFile(*row);
    if (NZtAniAction* player = GetAniZtAction()) player->SetCameraForEveryone(true);
    m_eMotState = MotionState::Appear;
    m_mapDamage.clear();
    m_nPhaseState = kPhaseNone;
    m_bWaitServer = false;
    return true;
}

bool NObject_Character_Boss::LoadBossRow(std::span<const int> buffs) {
    const TblHero* row = g_pNTblHero->GetRecord(GetHeroID());
    if (!row) return false;
    LoadHeroRow(*row);
    LoadMonsterLevelAndSkills(*row);
    WearDefaultEquipment(*row);
    // The status is worked out from the row, level, skills and equipment loaded above, and must be
    // ready before HP and SP are filled to their maximum.
    CalculateStatus();
    FillHpAndSp();
    SetDir(Facing::Left, true);
    m_fThinkTime = kThinkTime;
    m_fThinkCountdown = 0;
    for (const int buffId : buffs) GetBuffs().InitAddBuff(buffId);
    CreateHpBar();
    return true;
}

void NObject_Character_Boss::Update(float dt) {
    // Dying, resting and making an entrance all count as done for the frame.
    if (!IsLive() || m_eMotState >= MotionState::Die) {
        // Only the children's colours are kept up here; the think countdown and the skill
        // cooldowns stand still until the boss is active.
        SyncChildColorProc(dt);
        return;
    }
    NObject::Update(dt);
    NBattleAttribute::Update(dt);
    CheckScreenInSide();
    UpdateAfterDelay(dt);
    UpdateHitGuard(dt);
    m_fThinkCountdown = std::max(m_fThinkCountdown - dt, 0.0f);
    UpdateSkillCooltimes(dt);
}

void NObject_Character_Boss::OnVrAniEnd(const stVrEvent&) {
    // Starting a phase can end the action before it. Without this check that end would count as
    // the new phase's own and skip straight past it.
    if (m_bStartingPhase) return;
    SetCurSkillID(kNoSkill);
    NextStateProc(true);
}

int NObject_Character_Boss::ProcDamageed(int skillId, NObject_Character* attacker, bool apply) {
    const int damage = NObject_Character::ProcDamageed(skillId, attacker, apply);
    // Damage that is only worked out, with apply false, doesn't count towards the choice of a
    // target.
    if (apply && damage > 0 && attacker) GetDamage(attacker->GetUID(), damage);
    return damage;
}

void NObject_Character_Boss::SetCurBossAiTimeRandom(int low, int high) {
    // Both ends are included: 1 and 2 give 1000 plus 0 to 1000 milliseconds.
    const int milliseconds = 1000 * low + RandomBelow(1000 * (high - low) + 1);
    m_fThinkCountdown = static_cast<float>(milliseconds) / 1000;
}

void NObject_Character_Boss::RestartThinkCountdown() {
    // Both bounds are cut to whole seconds. A think time of 2.5 gives 1 to 2 seconds, while 2.7
    // gives exactly 2.
    SetCurBossAiTimeRandom(static_cast<int>(std::trunc(m_fThinkTime - 0.6f)),
                           static_cast<int>(std::trunc(m_fThinkTime)));
}

int NObject_Character_Boss::GetAgroUID() const {
    int best = -1;
    int bestDamage = 0;
    // The map is ordered by uid, so a tie keeps the smaller.
    for (const auto& [uid, damage] : m_mapDamage) {
        // Totals start against 0, so an attacker whose total was reset isn't chosen, and -1 means
        // that nobody qualifies.
        if (damage > bestDamage) {
            best = uid;
            bestDamage = damage;
        }
    }
    return best;
}

void NObject_Character_Boss::GetDamage(int attackerUid, int damage) {
    int& total = m_mapDamage[attackerUid];
    // Added up in 64 bits and capped, so that a long fight can't turn a total negative.
    total = static_cast<int>(std::min<long long>(static_cast<long long>(total) + damage, INT32_MAX));
}

void NObject_Character_Boss::InitAgroUID(int uid) {
    // Only resets a total that exists; a uid that has done no damage gets no entry.
    if (auto found = m_mapDamage.find(uid); found != m_mapDamage.end()) found->second = 0;
}

NObject_Character* NObject_Character_Boss::GetAgroChar(stBossBands& bands, float range) const {
    bands = {};
    std::vector<NObject_Character*> candidates;
    for (const auto& character : g_pNCharMgr->GetCharList()) {
        if (character.get() == this || character->GetTeam() != Team::Player || !character->IsLive() ||
            character->IsDie())
            continue;
        candidates.push_back(character.get());
        // The range only sorts players into bands; one beyond it remains a candidate.
        CountInBand(bands, character->getPositionX() - getPositionX(), range);
    }
    const int agroUid = GetAgroUID();
    // The player with the most damage is taken if he is still alive in the battle. If he isn't,
    // the choice falls to the draw below and not to the second highest total.
    for (NObject_Character* candidate : candidates) {
        if (agroUid != -1 && candidate->GetUID() == agroUid) return candidate;
    }

    // Half of the draws, 0 to 499 out of 1000, look for the nearest player and the rest for the
    // farthest.
    const bool nearest = RandomBelow(1000) <= 499;
    NObject_Character* chosen = nullptr;
    float chosenDistance = nearest ? INFINITY : 0;
    for (NObject_Character* candidate : candidates) {
        const float distance = std::abs(candidate->getPositionX() - getPositionX());
        if (nearest ? distance < chosenDistance : distance > chosenDistance) {
            chosen = candidate;
            chosenDistance = distance;
        }
    }
    return chosen;
}

void NObject_Character_Boss::PlayPhase(const stBossPhase& row) {
    using Move = stBossPhase::Move;
    // Makes OnVrAniEnd ignore an animation end that is raised while this phase is being started.
    m_bStartingPhase = true;
    // The last phase is over, whether or not its action has ended yet: a new attack must not take what that one
    // launched for its own and call it back. A device that gets several phases in one frame would lose them.
    SetCurSkillID(kNoSkill);
    if (row.motion != MotionState::None) m_eMotState = row.motion;
    if (row.action != stBossPhase::kNoAction) PlayZtAction(row.action);
    if (row.move == Move::Attack) FireSkillAI(GetAttackID(row.slot));
    if (row.move == Move::Skill) FireSkillAI(GetSkillID(row.slot));
    m_bStartingPhase = false;
}

bool NObject_Character_Boss::IsHost() {
    return g_pNRaidInfo->m_bHost;
}

void NObject_Character_Boss::SendPhase(int phase, int argument, int firstAction) {
    // Any device may call this, but only the host's request goes out, so callers needn't check.
    if (!IsHost()) return;
    if (GetZtActionID() != firstAction) PlayZtAction(firstAction);
    // Marks the boss as waiting for an answer, so that no other request is thought up in the
    // meantime.
    m_bWaitServer = true;
    g_RaidGameTcp->SendMobPhase(GetHeroID(), ToInt(GetDir()), getPosition(), phase, argument);
}

void NObject_Character_Boss::SendMove(engine::Vec2 goal) {
    if (!IsHost()) return;
    if (GetZtActionID() != kIdleAction) PlayZtAction(kIdleAction);
    m_bWaitServer = true;
    g_RaidGameTcp->SendMobMove(GetHeroID(), ToInt(GetDir()), getPosition(), goal);
}

// Its phase, not its motion, says that it walks; a no-move buff or the party's wait for the boss holds it as it holds
// every character.
bool NObject_Character_Boss::CanWalk() const {
    return !IsDie() && !IsAfterDelay() && GetMoveControlAble() && !g_pNStage->IsGameOver();
}

bool NObject_Character_Boss::WalkToGoal(float dt) {
    // False also means that the boss is held back, so its walk goes on once it is free again.
    if (!CanWalk()) return false;
    return getPositionX() == m_Goal.x || StepTowards(m_Goal.x, dt);
}

void NObject_Character_Boss::FaceTowards(const NObject_Character& target) {
    // A target at exactly the same x turns the boss to the left.
    SetDir(target.getPositionX() > getPositionX() ? Facing::Right : Facing::Left, false);
}

bool NObject_Character_Boss::CrossedHpThreshold(int previousHp) const {
    const int maxHp = GetMaxHp();
    if (maxHp <= 0) return false;
    const float before = static_cast<float>(previousHp) / static_cast<float>(maxHp);
    const float now = static_cast<float>(GetCurHp()) / static_cast<float>(maxHp);
    for (const float threshold : kHpThresholds) {
        // Counts only on the way down, and landing exactly on a threshold is enough. With 1000 HP,
        // a fall from 720 to 690 crosses 0.7, and one from 800 to 100 crosses all three but is
        // reported once. After a heal the same threshold can be crossed again.
        if (before > threshold && now <= threshold) return true;
    }
    return false;
}

void NObject_Character_Boss::SetCurHp(int hp) {
    const int previous = GetCurHp();
    NObject_Character::SetCurHp(hp);
    if (GetCurHp() < 1) {
        // Only the fall below 1 HP sends the death; an HP set again while the boss lies dying sends nothing more.
        if (previous >= 1) SendPhaseReq(kPhaseDeath);
    } else if (CrossedHpThreshold(previous)) {
        // Only remembered here; the boss acts on it at its next thought.
        m_bSpecial = true;
    }
}

// A timer at 0 or below is switched off. The first to run out is set to 0 before its phase is
// sent, so it fires once, and the timers after it aren't lowered in that frame.
bool NObject_Character_Boss::CountDownPhaseTimers(float dt, std::initializer_list<stPhaseTimer> timers) {
    for (const stPhaseTimer& timer : timers) {
        float& seconds = *timer.seconds;
        if (seconds <= 0) continue;
        seconds -= dt;
        if (seconds > 0) continue;
        seconds = 0;
        SendPhaseReq(timer.phase);
        return true;
    }
    return false;
}

void NObject_Character_Boss::ShowEnraged() {
    SetBaseColor(kEnraged);
    SetColorEffect(kEnraged, 0, 0);
}

engine::Vec2 NObject_Character_Boss::GetSpecialMissileOffset(int index) const {
    // The index walks through the party: each member is aimed at once, and an index without a
    // living member gets a random point.
    const stRaidPartyInfo* member = g_pNRaidInfo->GetRaidPartyInfoIdx(index);
    const NObject_Character* character = member ? g_pNCharMgr->GetFindUIDChar(member->HeroInfo.nUID) : nullptr;
    engine::Vec2 aim;
    // A member who has fallen is out of the battle as well.
    if (character && !member->bOut && character->IsLive() && !character->IsDie()) {
        aim = {character->getPositionX(), character->GetGroundY()};
    } else {
        // On a map 1000 wide the span is 901, so the draw gives 50 to 950 and keeps the margin at
        // both ends.
        const int span = static_cast<int>(std::trunc(GetMapWidth())) - (2 * kRandomAimMargin - 1);
        aim = {static_cast<float>(kRandomAimMargin + RandomBelow(span)), kRandomAimY};
    }
    engine::Vec2 offset = aim - getPosition();
    // The offset counts forwards from the boss. For one at 800 facing left, an aim at 500 becomes
    // 300, and a scale of 1.5 then makes it 200.
    if (IsFacingLeft()) offset.x = -offset.x;
    // The effect scales a key's position by the boss's own scale; undone here, so that the missile lands on the aim.
    const float scaleX = getRetScaleX();
    const float scaleY = getRetScaleY();
    if (scaleX > 0) offset.x /= scaleX;
    if (scaleY > 0) offset.y /= scaleY;
    return offset;
}

float NObject_Character_Boss::GetMapWidth() {
    return g_pNMapMgr->getContentSize().width;
}

// Builds by hand the key that an animation would otherwise supply, so the missile takes the usual
// path for effects, with the given skill and offset.
void NObject_Character_Boss::FireSpecialMissile(const std::string& fileName, int skillId, engine::Vec2 offset) {
    stActionKeyData key;
    key.eventType = eACTION_EVENT_TYPE::Action;
    key.posType = eACTION_POS_TYPE::Front;
    key.moveType = eEFFECT_MOVE_TYPE::None;
    key.depthOffset = 0;
    key.loopLimit = 0;
    key.motionIndex = 0;
    key.fileName = fileName;
    key.skillId = skillId;
    key.position = offset;
    g_pNEffectMgr->CreateEffectByAction(eACTION_EVENT_TYPE::Action, this, &key, GetCollisionAni(), nullptr);
}

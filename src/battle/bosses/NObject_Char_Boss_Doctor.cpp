/*
 * Runs a raid boss as a chain of phases. The host requests a phase, SetBossPhaseStateFromServer
 * receives it, and SetBossPhaseState plays its row of kPhases and applies its side effects.
 * Between attacks the host thinks: AiThink weighs the attacks against moving by where the players
 * stand, while UpdateNextPhase leads from a finished phase to the next. Other clients drop back to
 * idle by themselves until the server sends a phase. A special chain flies to the middle, charges,
 * and ends in a barrage unless a silence breaks the charge.
 */
#include "battle/bosses/NObject_Char_Boss_Doctor.h"

#include <cmath>

#include "battle/bosses/BossPhase.h"
#include "battle/effects/NEffectMgr.h"
#include "battle/effects/NObject_Effect.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/Random.h"
#include "core/ToInt.h"
#include "engine/actions/Actions.h"
#include "net/realtime/NRaidGameTcp.h"
#include "net/realtime/NRaidUDP.h"

namespace {

using Move = stBossPhase::Move;
using Doctor = NObject_Char_Boss_Doctor;

// A phase must have a row here to be entered at all. kBarrage and kFinalAttack use the same skill
// slot, so both fire the same volley of missiles.
constexpr stBossPhase kPhases[] = {
    {.phase = Doctor::kPhaseShow, .motion = MotionState::Appear, .action = 13},
    {.phase = Doctor::kPhaseIdle, .motion = MotionState::Stand, .action = 0},
    {.phase = Doctor::kPhaseWalk, .motion = MotionState::Run, .action = 1},
    {.phase = Doctor::kGun, .motion = MotionState::Attack, .move = Move::Attack, .slot = 0},
    {.phase = Doctor::kMissile, .motion = MotionState::Attack, .move = Move::Attack, .slot = 1},
    {.phase = Doctor::kGuide, .move = Move::Skill, .slot = 0},
    {.phase = Doctor::kSpecialBegin, .motion = MotionState::Stand, .action = 5},
    {.phase = Doctor::kFlyToMiddle, .motion = MotionState::Run, .action = 1},
    {.phase = Doctor::kCharge, .motion = MotionState::Stand, .action = 6},
    {.phase = Doctor::kBarrage, .move = Move::Skill, .slot = 1},
    {.phase = Doctor::kChargeBroken, .motion = MotionState::Stand, .action = 8},
    {.phase = Doctor::kDown, .motion = MotionState::Stand, .action = 9},
    {.phase = Doctor::kGetUp, .motion = MotionState::Stand, .action = 11},
    {.phase = Doctor::kFinalAttack, .motion = MotionState::Stand, .move = Move::Skill, .slot = 1},
    {.phase = Doctor::kPhaseDeath, .motion = MotionState::Die, .action = 12},
};

// Guide, missile, gun, move.
enum Action { kGuideAction, kMissileAction, kGunAction, kMoveAction };
using Weights = BossWeights<4>;

// Each row adds up to 1000, the range of the roll. Because PickWeighted compares with "less than",
// a first weight of 200 wins on rolls 1 to 199, and the last action takes what the others leave.
Weights GetWeights(BandPattern pattern) {
    switch (pattern) {
        case BandPattern::Everywhere: return {200, 150, 150, 500};
        case BandPattern::FarOnly: return {250, 100, 150, 500};
        case BandPattern::NearOnly: return {100, 200, 200, 500};
        case BandPattern::LeftOnly: return {250, 250, 250, 250};
        case BandPattern::NearLeftFarRight: return {400, 150, 250, 200};
        default: return {200, 300, 200, 300};
    }
}

constexpr int kStartBuffs[] = {19, 20, 21, 22, 23, 24, 1077};
// Also one of the start buffs: the boss has it from the beginning and loses it for the charge.
constexpr int kChargeGuardBuff = 21;
constexpr int kHitAction = 9;
constexpr int kHitVariantAction = 10;
constexpr engine::Vec2 kShowFrom{956, 500};
constexpr engine::Vec2 kShowTo{956, 200};
constexpr float kShowSeconds = 3.0f;
constexpr float kShowGround = 200;
constexpr float kSecondsToFly = 1.0f;
constexpr float kSecondsToBarrage = 3.0f;
constexpr float kSecondsDown = 5.0f;
constexpr float kSecondsToFinal = 3.0f;
constexpr float kBarrageInterval = 0.2f;
constexpr char kBarrageFile[] = "AC_RaidBoss02_att4.nact";

}  // namespace

// Timers and the missile count are cleared so that a boss set up again does not carry on an old
// special attack.
bool NObject_Char_Boss_Doctor::InitObjectCharBoss(Team team, int heroId, float groundY) {
    if (!NObject_Character_Boss::InitObjectCharBoss(team, heroId, groundY) || !LoadBossRow(kStartBuffs)) return false;
    m_bSpecial = false;
    ResetGuideTarget();
    m_fTimeToFly = m_fTimeToBarrage = m_fTimeToGetUp = m_fTimeToFinal = m_fBarrageTime = 0;
    m_nBarrageCount = 0;
    return true;
}

void NObject_Char_Boss_Doctor::ProcShowAction() {
    SetGroundY(kShowGround);
    setPosition(kShowFrom);
    SetBossPhaseState(kPhaseShow);
    g_pNStage->GetCamera().SetCameraMenualMoveGoalPos(kShowTo);
    using namespace engine::act;
    // The boss and the camera share the goal. The battle starts only when the three-second move is
    // over, through OnShowEndAction.
    runAction(Sequence(MoveTo(kShowSeconds, kShowTo), Call([this] { OnShowEndAction(); }, this)));
}

void NObject_Char_Boss_Doctor::OnShowEndAction() {
    g_pNStage->RaidStartBattleProc();
    SetBossPhaseState(kPhaseIdle);
}

void NObject_Char_Boss_Doctor::FireAllDie() {
    SendPhaseReq(kFinalAttack);
}

void NObject_Char_Boss_Doctor::SetBossPhaseState(int phase) {
    // Repeating idle, walk or death is ignored so that their actions do not restart. Other phases
    // may repeat: a second kGun in a row plays the attack again.
    if (phase == m_nPhaseState && (phase == kPhaseIdle || phase == kPhaseWalk || phase == kPhaseDeath)) return;
    const stBossPhase* row = FindPhase(kPhases, phase);
    // With no row, as for kPhaseNone, the current phase stays.
    if (!row) return;
    NObject_Character_Boss::SetBossPhaseState(phase);
    PlayPhase(*row);

    switch (phase) {
        case kSpecialBegin: m_fTimeToFly = kSecondsToFly; break;
        case kFlyToMiddle: SetGoal({GetMapWidth() * 0.5f, getPositionY()}); break;
        // The charge opens a window of three seconds: the guard buff comes off, and both kBarrage
        // and kChargeBroken put it back.
        case kCharge:
            m_fTimeToBarrage = kSecondsToBarrage;
            GetBuffs().DellBuff(kChargeGuardBuff, false);
            break;
        case kBarrage: GetBuffs().InitAddBuff(kChargeGuardBuff); break;
        case kChargeBroken:
            // Stops the countdown, or the barrage would still follow a broken charge.
            m_fTimeToBarrage = 0;
            GetBuffs().InitAddBuff(kChargeGuardBuff);
            break;
        case kFinalAttack: ShowEnraged(); break;
        default: break;
    }
}

void NObject_Char_Boss_Doctor::SetBossPhaseStateFromServer(int phase, int argument) {
    TakeServerPhase();
    // The target is marked before the phase starts, so the guide skill begins with its target
    // known.
    if (phase == kGuide) CreateGuideTargetFromServer(argument);
    SetBossPhaseState(phase);
}

bool NObject_Char_Boss_Doctor::SetMotState(MotionState state, bool force) {
    if (state == m_eMotState) return false;
    if (state == MotionState::Hit) {
        // Hits show only while the boss is down. The state itself is not stored as Hit, so the
        // next hit is not turned away as a repeat and plays again, with either action at even
        // odds.
        if (m_nPhaseState != kDown) return false;
        PlayZtAction(RandomBelow(10) < 5 ? kHitAction : kHitVariantAction);
        return true;
    }
    m_eMotState = state;
    return true;
}

void NObject_Char_Boss_Doctor::OnActiveBuff(BuffKind kind) {
    // Silence matters only during the charge. The request goes nowhere on a client that is not the
    // host, since SendPhaseReq drops it there.
    if (kind == BuffKind::Silence && m_nPhaseState == kCharge) SendPhaseReq(kChargeBroken);
}

void NObject_Char_Boss_Doctor::OnVrAniTrigger(const stVrEvent&) {
    // The animation's trigger fires the first missile and restarts the count; Update fires the
    // rest.
    if (m_nPhaseState != kBarrage && m_nPhaseState != kFinalAttack) return;
    m_nBarrageCount = 0;
    CreateSpecialMissileHost();
}

// ---- Thinking, on the host ----

bool NObject_Char_Boss_Doctor::GetNeedThink() const {
    // In these phases the boss waits for an animation, a timer or the server. kGetUp is absent
    // because UpdateNextPhase calls AiThink straight from it.
    static constexpr int kQuietPhases[] = {kPhaseShow, kGun,         kMissile,    kGuide,    kChargeBroken,
                                           kDown,      kFinalAttack, kPhaseDeath, kPhaseNone};
    return !IsDie() && IsLive() && !IsWaitingForServer() && !Contains(kQuietPhases, m_nPhaseState);
}

void NObject_Char_Boss_Doctor::AiThink() {
    // Restarted even when the boss may not think now, so the next attempt waits a full interval.
    RestartThinkCountdown();
    if (!GetNeedThink()) return;
    // The flag is used up by this one request. It is read after the check above, so a special
    // attack that falls due in a quiet phase is kept for later.
    if (std::exchange(m_bSpecial, false)) return SendPhaseReq(kSpecialBegin);

    stBossBands bands;
    const NObject_Character* target = GetAgroChar(bands, kAgroRange);
    if (!target) return SendPhaseReq(kPhaseIdle);

    Weights weights = GetWeights(GetBandPattern(bands));
    if (m_nPhaseState == kPhaseWalk || !GetMoveControlAble())
        ShareOutMove(weights, kGunAction, kMissileAction, kGuideAction);
    if (m_nGuideUID > 0) {
        // Once the guided missile is gone, the others are told and the target is freed. The
        // guide's weight still goes to the missile this time; the guide can be picked again from
        // the next thought.
        if (!g_pNEffectMgr->GetGuideMiisleEffect(m_nGuideUID)) {
            g_RaidUdp->SendUdpDrGuideMissile(m_nGuideUID, getPosition(), 0, true, 0);
            m_nGuideUID = kNoGuideTarget;
        }
        weights[kMissileAction] += std::exchange(weights[kGuideAction], 0);
    }
    // This comes last, after weights have been moved around. With all three at 0, the pick falls
    // through to the move.
    if (!GetAttackControlAble()) weights[kGuideAction] = weights[kMissileAction] = weights[kGunAction] = 0;

    switch (PickWeighted(weights, RandomBelow(1000) + 1)) {
        case kGuideAction: FaceTowards(*target); return SendPhaseReq(m_nGuideUID > 0 ? kMissile : kGuide);
        case kMissileAction: FaceTowards(*target); return SendPhaseReq(kMissile);
        case kGunAction: FaceTowards(*target); return SendPhaseReq(kGun);
        default: return AiMove(*target, bands);
    }
}

void NObject_Char_Boss_Doctor::AiMove(const NObject_Character& target, const stBossBands& bands) {
    // A step is 300 to 600 units long.
    const float step = static_cast<float>(300 + RandomBelow(301));
    const float x = getPositionX();
    const float width = GetMapWidth();
    float goal;
    // With the target closer than the step less 50, the boss backs away from it. If the map's edge
    // is in the way, it crosses to the target's other side: at 200 with the target at 300 and a
    // step of 400, going left would end at -200, so the goal is 700.
    if (std::abs(target.getPositionX() - x) + 50 < step) {
        if (target.getPositionX() > x) {
            goal = x - step < 0 ? target.getPositionX() + step : x - step;
        } else {
            goal = x + step > width ? target.getPositionX() - step : x + step;
        }
    } else if (bands.nearRight + bands.farRight > bands.nearLeft + bands.farLeft) {
        goal = x - step < 0 ? x + step : x - step;
    } else {
        goal = x + step > width ? x - step : x + step;
    }
    SendMoveReq({goal, getPositionY()});
}

int NObject_Char_Boss_Doctor::GetGuideTargetUID(int phase) const {
    // Only the guide phase names a player; -1 is the answer for other phases and when nobody is in
    // reach.
    if (phase != kGuide) return -1;
    stBossBands bands;
    const NObject_Character* target = GetAgroChar(bands, kAgroRange);
    return target ? target->GetUID() : -1;
}

void NObject_Char_Boss_Doctor::SendPhaseReq(int phase) {
    // Callers need not ask who is host: elsewhere the request is dropped.
    if (!IsHost()) return;
    // The boss lies down at once, without waiting for the echo.
    SendPhase(phase, GetGuideTargetUID(phase), phase == kDown ? kHitAction : kIdleAction);
}

void NObject_Char_Boss_Doctor::SendMoveReq(engine::Vec2 goal) {
    SendMove(goal);
}

void NObject_Char_Boss_Doctor::UpdatePhase() {
    // A walk counts as finished only when the position equals the goal exactly.
    if (m_nPhaseState == kPhaseIdle || (m_nPhaseState == kPhaseWalk && getPositionX() == GetGoal().x))
        UpdateNextPhase();
}

void NObject_Char_Boss_Doctor::UpdateNextPhase() {
    if (!IsHost()) {
        if (m_nPhaseState == kPhaseDeath) {
            SetbLive(false);
            g_pNStage->SetGameState(eGAME_STATE::AllEnemiesDead);
        } else if (m_nPhaseState == kDown) {
            // Replays the lying pose, since the boss stays down until the server sends another
            // phase.
            PlayZtAction(kHitAction);
        } else {
            SetBossPhaseState(kPhaseIdle);
        }
        return;
    }
    switch (m_nPhaseState) {
        case kPhaseShow:
        case kDown:
        // These phases do not end with their animation: kDown waits for the get-up timer, and the
        // show for its move or for the final timer.
        case kPhaseNone: return;
        case kGun:
        case kMissile:
        case kGuide:
        case kBarrage: RestartThinkCountdown(); return SendPhaseReq(kPhaseIdle);
        case kSpecialBegin: return SendPhaseReq(kFlyToMiddle);
        case kFlyToMiddle: return SendPhaseReq(kCharge);
        case kCharge: return SendPhaseReq(kBarrage);
        case kChargeBroken: m_fTimeToGetUp = kSecondsDown; return SendPhaseReq(kDown);
        case kGetUp: RestartThinkCountdown(); return AiThink();
        // The final attack repeats: the show phase fills the pause, and after three seconds the
        // timer asks for the attack again.
        case kFinalAttack: m_fTimeToFinal = kSecondsToFinal; return SendPhaseReq(kPhaseShow);
        case kPhaseDeath:
            SetbLive(false);
            g_pNStage->SetGameState(eGAME_STATE::AllEnemiesDead);
            return;
        // Idle and walk end here, and so go back to choosing an action.
        default: return AiThink();
    }
}

// ---- Frames ----

bool NObject_Char_Boss_Doctor::UpdatePhaseTimers(float dt) {
    // Pairs a countdown with the phase that follows it. A value of 0 means that it is not running.
    return CountDownPhaseTimers(dt, {{&m_fTimeToFly, kFlyToMiddle},
                                     {&m_fTimeToBarrage, kBarrage},
                                     {&m_fTimeToGetUp, kGetUp},
                                     {&m_fTimeToFinal, kFinalAttack}});
}

void NObject_Char_Boss_Doctor::Update(float dt) {
    NObject_Character_Boss::Update(dt);
    if (IsDie() || !IsLive() || g_pNStage->GetGameState() <= eGAME_STATE::Start) return;
    // A frame in which a timer changes the phase must not also think, or a second request could
    // follow at once.
    if (UpdatePhaseTimers(dt)) return;
    // The boss goes on thinking while its barrage falls; only a frame that fires a missile ends there.
    if (m_fBarrageTime > 0) {
        m_fBarrageTime -= dt;
        if (m_fBarrageTime <= 0) {
            m_fBarrageTime = 0;
            return CreateSpecialMissileHost();
        }
    }
    if (IsHost() && IsThinkOver()) UpdatePhase();
}

void NObject_Char_Boss_Doctor::MoveProc(float dt) {
    if (m_nPhaseState != kPhaseWalk && m_nPhaseState != kFlyToMiddle) return;
    // Arrival leads on: a walk goes back to thinking, and the flight to the middle goes to the
    // charge.
    if (WalkToGoal(dt)) UpdateNextPhase();
}

// ---- The guided missile and the barrage ----

void NObject_Char_Boss_Doctor::CreateGuideTargetFromServer(int uid) {
    // A player's uid is above 0; the peer's uid must not name the boss itself, whose uid is negative.
    NObject_Character* target = uid > 0 ? g_pNCharMgr->GetFindUIDChar(uid) : nullptr;
    // Without a target the old uid and mark stay as they were.
    if (!target) return;
    m_nGuideUID = uid;
    NObject_Effect* mark = g_pNEffectMgr->CreateEffect(EffectType::Skull, target, target->getPosition());
    m_nGuideMarkTag = mark ? mark->getTag() : engine::kNoTag;
}

void NObject_Char_Boss_Doctor::CreateSpecialMissileHost() {
    if (!IsHost()) return;
    g_RaidGameTcp->SendMakeDoctorMissile(GetHeroID(), GetSpecialMissileOffset(m_nBarrageCount));
    // Missiles use the offsets from 0 to kBarrageMissiles - 1, 0.2 seconds apart. The last one
    // leaves the timer at 0, which ends the volley.
    if (++m_nBarrageCount < kBarrageMissiles) {
        m_fBarrageTime = kBarrageInterval;
    } else {
        m_nBarrageCount = 0;
    }
}

// The missile is created here from the offset the host sent, so clients do not work out the
// pattern themselves.
void NObject_Char_Boss_Doctor::CreateSpecialMissileFromServer(engine::Vec2 offset) {
    FireSpecialMissile(kBarrageFile, GetSkillID(1), offset);
}

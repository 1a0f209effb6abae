/*
 * Runs a raid boss by phases: the host decides, and the devices play the phase that comes back
 * from the server. AiThink draws a weighted action and sends it as a request;
 * SetBossPhaseStateFromServer then passes the answer to SetBossPhaseState, which plays the phase's
 * row in kPhases. Ended animations and run-out timers lead on to the next request through
 * UpdateNextPhase and UpdatePhaseTimers. The grab and the meteors make the same round trip, each
 * with a host half that sends and a FromServer half that acts. m_nHeldUID ties the grab's steps
 * together: it is 0 while the hand is empty.
 */
#include "battle/bosses/NObject_Char_Boss_Golem.h"

#include <cmath>

#include "battle/bosses/BossPhase.h"
#include "battle/effects/NEffectMgr.h"
#include "battle/effects/NObject_Effect.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NStage.h"
#include "core/Random.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "net/realtime/NRaidGameTcp.h"
#include "ui/toolkit/animation/NZtAniAction.h"

namespace {

using Move = stBossPhase::Move;
using Golem = NObject_Char_Boss_Golem;

// One row for each phase that can be played. A row without a motion leaves the motion state as it
// was, and one without an action, such as kDown, lets the current animation go on. The slot counts
// among the attacks or the skills, depending on the move. A phase without a row here is ignored by
// SetBossPhaseState.
constexpr stBossPhase kPhases[] = {
    {.phase = Golem::kPhaseShow, .motion = MotionState::Appear, .action = 12},
    {.phase = Golem::kPhaseIdle, .motion = MotionState::Stand, .action = 0},
    {.phase = Golem::kPhaseWalk, .motion = MotionState::Run, .action = 1},
    {.phase = Golem::kRoar, .motion = MotionState::Appear, .action = 13},
    {.phase = Golem::kPunch, .motion = MotionState::Attack, .move = Move::Attack, .slot = 0},
    {.phase = Golem::kMissile, .motion = MotionState::Attack, .move = Move::Attack, .slot = 1},
    {.phase = Golem::kThreeHits, .move = Move::Skill, .slot = 0},
    {.phase = Golem::kGrab, .motion = MotionState::Stand, .action = 5},
    {.phase = Golem::kHold, .motion = MotionState::Stand, .action = 6},
    {.phase = Golem::kCrush, .move = Move::Skill, .slot = 1},
    {.phase = Golem::kGrabBroken, .motion = MotionState::Stand, .action = 8},
    {.phase = Golem::kDown, .motion = MotionState::Stand},
    {.phase = Golem::kGetUp, .motion = MotionState::Stand, .action = 9},
    {.phase = Golem::kWindUp, .motion = MotionState::Stand, .action = 13},
    {.phase = Golem::kFinalAttack, .motion = MotionState::Stand, .move = Move::Skill, .slot = 2},
    {.phase = Golem::kPhaseDeath, .motion = MotionState::Die, .action = 10},
    {.phase = Golem::kRest, .motion = MotionState::Victory, .action = 11},
};

// Grab, three hits, missile, punch, move.
enum Action { kGrabAction, kThreeHitsAction, kMissileAction, kPunchAction, kMoveAction };
using Weights = BossWeights<5>;

// With players on every side the weights add up to 1450, and the Golem never chooses to move.
Weights GetWeights(BandPattern pattern) {
    // The columns follow the order of Action. Every row but the first adds up to 1000, the highest
    // number that AiThink draws, so 200 stands for a 20% chance before AiThink alters the weights.
    // A leading 0 rules out the grab.
    switch (pattern) {
        case BandPattern::Everywhere: return {500, 250, 250, 250, 200};
        case BandPattern::FarOnly: return {0, 100, 300, 100, 500};
        case BandPattern::NearOnly: return {100, 300, 100, 300, 200};
        case BandPattern::LeftOnly: return {100, 250, 150, 300, 200};
        case BandPattern::NearLeftFarRight: return {0, 50, 500, 100, 350};
        default: return {100, 200, 200, 300, 200};
    }
}

constexpr int kStartBuffs[] = {19, 20, 21, 22, 23, 24, 1076, 4, 5, 6, 8};
// Also one of the start buffs: it comes off as kHold begins and goes back on with kCrush or
// kGrabBroken.
constexpr int kHoldGuardBuff = 20;
constexpr int kHeldBuff = 25;
constexpr int kComboBuff = 1083;
constexpr int kReleasedBuffs[] = {1081, 1082};
constexpr int kHeldAction = 7;
// A crush that does 300 damage gives back 3000 HP, as far as the maximum allows.
constexpr int kDrainFactor = 10;
constexpr int kHealParticles = 5;
constexpr float kHealFlightSeconds = 1.0f;
constexpr float kHealFadeSeconds = 0.25f;
constexpr float kShowGround = 200;
constexpr float kShowScaleSeconds = 0.25f;
constexpr float kSecondsToCrush = 3.0f;
constexpr float kSecondsDown = 5.0f;
constexpr float kSecondsToFinal = 2.0f;
// Twelve meteors have eleven gaps, so a barrage lasts about 2.2 seconds from the first to the
// last.
constexpr float kMeteorInterval = 0.2f;
constexpr char kMeteorFile[] = "AC_RaidBoss01_att5.nact";

// The grab's trigger values.
constexpr int kReleaseTrigger = 0;
constexpr int kFirstCatchTrigger = 1;
constexpr int kSecondCatchTrigger = 2;

// Adds half the height because a character's position lies at its feet.
engine::Vec2 CentreOf(const NObject_Character& character) {
    return character.getPosition() + engine::Vec2{0, character.getBoundingBox().size.height / 2};
}

}  // namespace

// The base must come first, since LoadBossRow looks the row up by the hero id set there. The
// fields below are cleared so that nothing of an earlier grab, timer or barrage carries over into
// a new battle.
bool NObject_Char_Boss_Golem::InitObjectCharBoss(Team team, int heroId, float groundY) {
    if (!NObject_Character_Boss::InitObjectCharBoss(team, heroId, groundY) || !LoadBossRow(kStartBuffs)) return false;
    m_bSpecial = false;
    m_fTimeToCrush = m_fTimeToGetUp = m_fTimeToFinal = m_fMeteorTime = 0;
    m_nMeteorCount = 0;
    m_nHeldUID = 0;
    return true;
}

// Starts the boss partly past the place where it will stand and lets it walk in to the left. On a
// map 2000 wide, a boss 300 wide starts at 1790 and stops at 1700. The phase is set locally,
// without a request to the server.
void NObject_Char_Boss_Golem::ProcShowAction() {
    const float width = getBoundingBox().size.width;
    const float mapWidth = GetMapWidth();
    SetGoal({mapWidth - width, kShowGround});
    SetGroundY(kShowGround);
    setPosition({mapWidth - 0.7f * width, kShowGround});
    SetBossPhaseState(kPhaseShow);
    g_pNStage->GetCamera().SetCameraMenualMoveGoalPos(GetGoal());
}

// Reached either when the walk arrives, from Update, or when the entrance animation ends, from
// UpdateNextPhase. Whichever comes first moves the phase on to kRoar, so the other no longer gets
// here.
void NObject_Char_Boss_Golem::OnShowEndAction() {
    g_pNStage->GetCamera().SetBaseScale(1.0f, kShowScaleSeconds);
    SetBossPhaseState(kRoar);
}

void NObject_Char_Boss_Golem::FireAllDie() {
    SendPhaseReq(kWindUp);
}

void NObject_Char_Boss_Golem::SetBossPhaseState(int phase) {
    // An idle or walk phase that comes again must not restart its animation. Other phases do start
    // over when repeated.
    if (phase == m_nPhaseState && (phase == kPhaseIdle || phase == kPhaseWalk)) return;
    const stBossPhase* row = FindPhase(kPhases, phase);
    // An unknown phase number, which may come from the network, is dropped before any state
    // changes.
    if (!row) return;
    NObject_Character_Boss::SetBossPhaseState(phase);
    PlayPhase(*row);

    switch (phase) {
        case kGrab: m_nHeldUID = 0; break;
        case kHold:
            m_fTimeToCrush = kSecondsToCrush;
            GetBuffs().DellBuff(kHoldGuardBuff, false);
            break;
        case kCrush: GetBuffs().InitAddBuff(kHoldGuardBuff); break;
        case kGrabBroken:
            // Only asks for the player's release, with no drain. m_nHeldUID stays set until
            // RestoreSpecialTargetFromServer handles the answer.
            if (IsHost() && m_nHeldUID != 0) g_RaidGameTcp->SendGolemSpecialFire(GetHeroID(), m_nHeldUID, false);
            // The countdown begun by kHold may still be running; left alone, it would request the
            // crush while the boss is down.
            m_fTimeToCrush = 0;
            m_fTimeToGetUp = kSecondsDown;
            GetBuffs().InitAddBuff(kHoldGuardBuff);
            break;
        case kFinalAttack: ShowEnraged(); break;
        default: break;
    }
}

void NObject_Char_Boss_Golem::SetBossPhaseStateFromServer(int phase, int) {
    // Comes before the check below, so that it runs even for a phase that is then ignored.
    TakeServerPhase();
    // The host asks for the idle phase when the grab's motion ends; a catch reported before that may come back only
    // after the request, and the boss then holds a player already. Every device hears the two in the same order, so
    // each keeps holding him, and the crush or a stun lets go of him as ever, rather than leaving him in the hand.
    const bool freesTheHand = phase != kHold && phase != kCrush && phase != kGrabBroken && phase != kWindUp &&
                              phase != kFinalAttack && phase != kPhaseDeath;
    if (m_nHeldUID != 0 && m_nPhaseState == kHold && freesTheHand) return;
    SetBossPhaseState(phase);
}

// Refusing Hit keeps blows from interrupting the boss, and the force argument changes nothing.
// PlayPhase writes the motion state directly and so isn't bound by this.
bool NObject_Char_Boss_Golem::SetMotState(MotionState state, bool) {
    if (state == m_eMotState || state == MotionState::Hit) return false;
    m_eMotState = state;
    return true;
}

void NObject_Char_Boss_Golem::OnActiveBuff(BuffKind kind) {
    // A stun breaks the grab only during kHold, not once the crush has begun. Each device may call
    // this, but SendPhase lets only the host's request out.
    if (kind == BuffKind::Stun && m_nPhaseState == kHold) SendPhaseReq(kGrabBroken);
}

void NObject_Char_Boss_Golem::OnVrAniTrigger(const stVrEvent& event) {
    switch (m_nPhaseState) {
        case kGrab:
            if (!IsHost()) return;
            // Two triggers give the grab two chances: the second looks for a player only if the
            // first has caught nobody.
            if ((event.value == kFirstCatchTrigger || event.value == kSecondCatchTrigger) && m_nHeldUID == 0) {
                CheckSpecialTarget();
            } else if (event.value == kReleaseTrigger && m_nHeldUID != 0) {
                SendPhaseReq(kHold);
            }
            return;
        case kCrush:
            // The damage and the drain are tied to this moment of the crush animation, not to the
            // start of the phase.
            if (IsHost()) g_RaidGameTcp->SendGolemSpecialFire(GetHeroID(), m_nHeldUID, true);
            return;
        case kThreeHits: GetBuffs().OnAddBuff(GetUID(), kComboBuff, 0); return;
        case kFinalAttack:
            // A new barrage starts again from party index 0, even if the last one was cut short.
            m_nMeteorCount = 0;
            CreateSpecialMissileHost();
            return;
        default: return;
    }
}

// ---- Thinking, on the host ----

bool NObject_Char_Boss_Golem::GetNeedThink() const {
    // The range relies on the order of the enum: it takes in everything from kRoar, 3, to kDown,
    // 11, so a phase numbered in between becomes quiet too. kGetUp lies outside it, because
    // UpdateNextPhase thinks as soon as that phase ends.
    const bool quiet = m_nPhaseState == kPhaseShow || (m_nPhaseState >= kRoar && m_nPhaseState <= kDown) ||
                       m_nPhaseState == kWindUp || m_nPhaseState == kFinalAttack || m_nPhaseState == kPhaseDeath ||
                       m_nPhaseState == kPhaseNone;
    return !IsDie() && IsLive() && !IsWaitingForServer() && !quiet;
}

void NObject_Char_Boss_Golem::AiThink() {
    // Restarted even when the boss may not think now; otherwise the countdown would stay run out
    // and every frame would try again.
    RestartThinkCountdown();
    if (!GetNeedThink()) return;
    // Reading the flag clears it, so several thresholds crossed before this thought still give one
    // grab. It comes before the search for a target and needs none.
    if (std::exchange(m_bSpecial, false)) return SendPhaseReq(kGrab);

    stBossBands bands;
    const NObject_Character* target = GetAgroChar(bands, kAgroRange);
    if (!target) return SendPhaseReq(kPhaseIdle);

    Weights weights = GetWeights(GetBandPattern(bands));
    if (m_nPhaseState == kPhaseWalk || !GetMoveControlAble())
        ShareOutMove(weights, kPunchAction, kMissileAction, kThreeHitsAction);
    // Comes after the move's weight is shared out, so that the shares go as well. The grab keeps
    // its weight.
    if (!GetAttackControlAble()) weights[kThreeHitsAction] = weights[kMissileAction] = weights[kPunchAction] = 0;

    // Indexed by Action, so the order must match its first four values; the move has no entry and
    // is handled before the lookup.
    static constexpr int kPhaseOf[] = {kGrab, kThreeHits, kMissile, kPunch};
    const std::size_t picked = PickWeighted(weights, RandomBelow(1000) + 1);
    if (picked == kMoveAction) return AiMove(bands);
    // Must come before the request, which carries the boss's direction to the other devices.
    FaceTowards(*target);
    SendPhaseReq(kPhaseOf[picked]);
}

// Takes a short step of 30 to 50. With players on one side only it goes towards them; with players
// on both it goes to the side with fewer, and to the right on a tie. Two on the left and one on
// the right send it right.
void NObject_Char_Boss_Golem::AiMove(const stBossBands& bands) {
    const float step = static_cast<float>(30 + RandomBelow(21));
    const int left = bands.nearLeft + bands.farLeft;
    const int right = bands.nearRight + bands.farRight;
    const float x = getPositionX();
    float goal;
    if (left == 0 || (right > 0 && right <= left)) {
        // A step that would leave the map is turned round: on a map 1000 wide, a step of 40 from
        // 980 leads to 940.
        goal = x + step > GetMapWidth() ? x - step : x + step;
    } else {
        goal = x - step < 0 ? x + step : x - step;
    }
    SendMoveReq({goal, getPositionY()});
}

void NObject_Char_Boss_Golem::SendPhaseReq(int phase) {
    // Only the crush names a player, the one in the hand; -1 stands for no argument.
    SendPhase(phase, phase == kCrush ? m_nHeldUID : -1);
}

void NObject_Char_Boss_Golem::SendMoveReq(engine::Vec2 goal) {
    SendMove(goal);
}

void NObject_Char_Boss_Golem::UpdatePhase() {
    // Only standing still or having arrived counts as ready for a new thought; a boss still on its
    // way walks on.
    if (m_nPhaseState == kPhaseIdle || (m_nPhaseState == kPhaseWalk && getPositionX() == GetGoal().x))
        UpdateNextPhase();
}

void NObject_Char_Boss_Golem::UpdateNextPhase() {
    if (m_nPhaseState == kPhaseShow) return OnShowEndAction();
    if (m_nPhaseState == kRoar) {
        g_pNStage->RaidStartBattleProc();
        return SetBossPhaseState(kPhaseIdle);
    }
    if (m_nPhaseState == kPhaseDeath) {
        SetbLive(false);
        g_pNStage->SetGameState(eGAME_STATE::AllEnemiesDead);
        return;
    }
    // The phases above end on every device by themselves. From here on only the host may choose
    // what follows; the others stand idle until the server sends the next phase.
    if (!IsHost()) return SetBossPhaseState(kPhaseIdle);
    switch (m_nPhaseState) {
        // The end of an animation doesn't end these phases. A broken grab lasts until
        // m_fTimeToGetUp runs out and requests kGetUp.
        case kGrabBroken:
        case kDown:
        case kPhaseNone: return;
        case kPunch:
        case kMissile:
        case kThreeHits:
        case kGrab:
        case kCrush: RestartThinkCountdown(); return SendPhaseReq(kPhaseIdle);
        // The hold's animation may end before its three seconds are up, and then the crush is
        // requested at once.
        case kHold: return SendPhaseReq(kCrush);
        case kGetUp: RestartThinkCountdown(); return AiThink();
        case kWindUp: return SendPhaseReq(kFinalAttack);
        // Sets the timer that requests kFinalAttack again after two seconds of rest, so the
        // barrage keeps coming round.
        case kFinalAttack: m_fTimeToFinal = kSecondsToFinal; return SendPhaseReq(kRest);
        default: return AiThink();
    }
}

// ---- Frames ----

bool NObject_Char_Boss_Golem::UpdatePhaseTimers(float dt) {
    // The order decides when two run out in the same frame: the crush goes first, and the later
    // timer is looked at in the next frame.
    return CountDownPhaseTimers(
        dt, {{&m_fTimeToCrush, kCrush}, {&m_fTimeToGetUp, kGetUp}, {&m_fTimeToFinal, kFinalAttack}});
}

void NObject_Char_Boss_Golem::Update(float dt) {
    // The base stops early for a boss that is dying, resting or making its entrance, but this
    // method goes on. That is how the final attack's timer runs down during kRest.
    NObject_Character_Boss::Update(dt);
    if (m_nPhaseState == kPhaseShow) {
        // The entrance walks on every device, whatever holds the boss back.
        if (IsLive() && StepTowards(GetGoal().x, dt)) OnShowEndAction();
        return;
    }
    if (IsDie() || !IsLive() || g_pNStage->GetGameState() <= eGAME_STATE::Start) return;
    // A timer that runs out ends the frame, so no thought sends a second request on top of it.
    if (UpdatePhaseTimers(dt)) return;
    // The boss goes on thinking while its meteors fall; only a frame that sends one ends there.
    if (m_fMeteorTime > 0) {
        m_fMeteorTime -= dt;
        if (m_fMeteorTime <= 0) {
            // Cleared before the call, which sets it again as long as meteors are left.
            m_fMeteorTime = 0;
            return CreateSpecialMissileHost();
        }
    }
    if (IsHost() && IsThinkOver()) UpdatePhase();
}

void NObject_Char_Boss_Golem::MoveProc(float dt) {
    if (m_nPhaseState == kPhaseWalk && WalkToGoal(dt)) UpdateNextPhase();
}

// ---- The grab ----

void NObject_Char_Boss_Golem::CheckSpecialTarget() {
    // The reach is 500 wide, with 300 ahead of the boss and 200 behind. From x 1000 it covers 700
    // to 1200 facing left, and 800 to 1300 facing right.
    const float left = getPositionX() - (IsFacingLeft() ? 300.0f : 200.0f);
    const engine::Rect reach({left, getPositionY()}, {500, 100});
    for (const auto& character : g_pNCharMgr->GetCharList()) {
        if (character->GetTeam() != Team::Player || !character->IsLive() || character->IsDie()) continue;
        if (!character->getBoundingBox().intersects(reach)) continue;
        g_RaidGameTcp->SendGolemSpecialTarget(GetHeroID(), character->GetUID());
        return;
    }
}

void NObject_Char_Boss_Golem::CheckSpecialTargetFromServer(int uid) {
    // The first catch wins. A second answer would overwrite the saved position, scale and anchor
    // with those of the player in the hand.
    if (m_nHeldUID != 0 || m_nPhaseState == kHold) return;
    // A player's uid is above 0; the peer's uid must not name the boss itself, whose uid is negative.
    const engine::Retained<NObject_Character> player = uid > 0 ? g_pNCharMgr->GetFindUIDChar(uid) : nullptr;
    if (!player) return SetBossPhaseState(kPhaseIdle);

    // Everything that the hand changes is saved before the player is moved into it;
    // RestoreSpecialTargetFromServer puts it back.
    m_nHeldUID = uid;
    m_nHeldZpos = player->GetZpos();
    m_HeldPosition = player->getPosition();
    m_HeldAnchor = player->getAnchorPoint();
    m_fHeldScale = player->getScale();
    NZtAniAction* figure = GetAniZtAction();
    if (engine::Sprite* hand = figure ? figure->GetLayerSprite(kHandLayer) : nullptr) {
        // Only moved: the player's own animation goes on in the hand.
        hand->addChild(player);
        // A child's position counts from its parent's corner, so half the hand's size puts the
        // player's centre in the middle of it.
        player->setAnchorPoint({0.5f, 0.5f});
        player->setPosition({hand->getContentSize().width / 2, hand->getContentSize().height / 2});
        player->setRotation(IsFacingLeft() ? -90.0f : 90.0f);
        // As a child of the hand the player takes on the boss's scale. At a boss scale of 2 he
        // gets 0.5 and keeps a scale of 1 on the screen.
        if (getRetScale() != 0) player->setScale(1.0f / getRetScale());
    }
    if (player->IsMainPlayer()) g_pNStage->GetCamera().SetCameraMenualMoveGoalPos(getPosition());
    player->GetBuffs().OnAddBuff(GetUID(), kHeldBuff, 0);
    player->StopJump();
    player->SetMotState(MotionState::Stand, true);
    player->PlayZtAction(kHeldAction);
    player->ResetCombo();
    SetBossPhaseState(kHold);
}

void NObject_Char_Boss_Golem::RestoreSpecialTarget(bool drain) {
    g_RaidGameTcp->SendGolemSpecialFire(GetHeroID(), m_nHeldUID, drain);
}

void NObject_Char_Boss_Golem::RestoreSpecialTargetFromServer(int uid, bool drain) {
    // Emptied before the lookup, so that a player who has left the battle can't keep the hand
    // full.
    m_nHeldUID = 0;
    // A player's uid is above 0; the peer's uid must not name the boss itself, whose uid is negative.
    const engine::Retained<NObject_Character> player = uid > 0 ? g_pNCharMgr->GetFindUIDChar(uid) : nullptr;
    if (!player) return;
    if (player->IsMainPlayer()) g_pNStage->GetCamera().SetMoveType(NCamera::eCAMERA_MOVE_TYPE::FollowPlayer);
    // Back under the map first, because the saved position is relative to the map and not to the
    // hand.
    g_pNMapMgr->AddGameObject(player);
    player->GetBuffs().DellBuff(kHeldBuff, false);
    player->setAnchorPoint(m_HeldAnchor);
    player->setScale(m_fHeldScale);
    player->setPosition(m_HeldPosition);
    player->SetZpos(m_nHeldZpos);
    player->setRotation(0);
    SetZpos(GetZpos());

    // Uses the crush's own skill. The drain flag also decides whether the damage is applied;
    // without it the player gets the two release buffs instead.
    const int damage = player->ProcDamageed(GetSkillID(1), this, drain);
    if (!drain) {
        for (const int buffId : kReleasedBuffs) player->GetBuffs().OnAddBuff(GetUID(), buffId, 0);
        return;
    }
    if (IsHost()) {
        // Added up in 64 bits, as ten times the damage could overflow an int, and then capped. At
        // 5000 of 8000 HP, 400 damage gives 9000, and 8000 is sent.
        const long long healed = static_cast<long long>(GetCurHp()) + static_cast<long long>(kDrainFactor) * damage;
        g_RaidGameTcp->SendGolemHpHeal(GetHeroID(), damage, static_cast<int>(std::min<long long>(healed, GetMaxHp())));
    }
    PlayHealEffects(*player);
}

engine::Vec2 NObject_Char_Boss_Golem::HealControlPoint(engine::Vec2 from, engine::Vec2 to) {
    const int a = static_cast<int>(std::trunc(to.x - from.x));
    const int b = static_cast<int>(std::trunc(to.y - from.y));
    // The remainder takes the draw's sign, so a negative divisor spans 0 to |divisor| - 1. Neither divisor can be 0:
    // 2a + 1 is odd, and 5b + 1 is one past a multiple of five.
    const int scatterX = Random() % (2 * a + 1);
    const int scatterY = Random() % (5 * b + 1);
    // From (100, 50) to (300, 70), a is 200 and b is 20. The scatter is 0 to 400 across and 0 to
    // 100 up, so the bend lies between x -300 and -700 and between y 250 and 350.
    return {from.x - static_cast<float>(2 * a + scatterX), from.y + static_cast<float>(10 * b + scatterY)};
}

void NObject_Char_Boss_Golem::PlayHealEffects(const NObject_Character& from) {
    using namespace engine;
    using namespace engine::act;
    const Vec2 start = CentreOf(from);
    const Vec2 end = CentreOf(*this);
    for (int i = 0; i < kHealParticles; ++i) {
        NObject_Effect* particle = g_pNEffectMgr->CreateParticleEffect(EffectType::GolemHeal, this, start);
        if (!particle) return;
        // Drawn anew for each particle, so the five fly apart though they share both ends.
        const Vec2 control = HealControlPoint(start, end);
        particle->runAction(Sequence(EaseIn(BezierTo(kHealFlightSeconds, start, control, end), 2),
                                     FadeOut(kHealFadeSeconds), CallWithNode(&OnHealEffectEnd)));
    }
}

void NObject_Char_Boss_Golem::OnHealEffectEnd(engine::Node* particle) {
    if (auto* effect = dynamic_cast<NObject_Effect*>(particle)) {
        effect->SetOpacity(0);
        effect->SetbLive(false);
    }
}

void NObject_Char_Boss_Golem::HealHpFromSpecial(int heal, int hp) {
    // A peer's heal below 1 would only take HP away before the HP that it sends is set.
    if (heal > 0) ProcHealHp(heal);
    // The HP that was sent has the last word over whatever the heal came to, so the devices end up
    // with the same value, kept between 0 and the maximum.
    if (GetCurHp() != hp) SetCurHp(std::clamp(hp, 0, GetMaxHp()));
}

// ---- Meteors ----

void NObject_Char_Boss_Golem::CreateSpecialMissileHost() {
    if (!IsHost()) return;
    // The count is raised only after sending, so the indexes run from 0 to 11. After the twelfth
    // the timer stays at 0, and Update sends no more.
    g_RaidGameTcp->SendGolemMakeMeteo(GetHeroID(), GetSpecialMissileOffset(m_nMeteorCount));
    if (++m_nMeteorCount < kMeteors) {
        m_fMeteorTime = kMeteorInterval;
    } else {
        m_nMeteorCount = 0;
    }
}

void NObject_Char_Boss_Golem::CreateSpecialMissileFromServer(engine::Vec2 offset) {
    FireSpecialMissile(kMeteorFile, GetSkillID(2), offset);
}

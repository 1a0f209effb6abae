// Where the AI sends its character, and how it gets there.
#include <cmath>
#include <limits>

#include "battle/effects/NEffectMgr.h"
#include "battle/objects/Dice.h"
#include "battle/objects/NAi.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NStage.h"
#include "battle/stage/NZoneMgr.h"
#include "state/NMyInfo.h"

namespace {

// How far the party strays for a fight. It ranges further around a leader who fights from a distance.
constexpr float kSearchRange = 600;
constexpr float kWideSearchRange = 900;
// Compared with the leader's GetHeroClass in SearchRange.
constexpr int kDistanceClasses[] = {2, 3, 4};

// So that those who go for one enemy do not all stop on one spot.
constexpr int kMaxExtraGap = 30;  // percent

// A member at rest stays put while the leader is this near.
constexpr float kFollowSlack = 400;
constexpr float kFollowSpacing = 80;

constexpr float kMissileAlertRange = 500;
constexpr int kDodgePerMille = 700;
// The time between two looks for a missile lies between this and its double.
constexpr int kDodgeMilliseconds = 250;
constexpr int kBossDodgeMilliseconds = 500;

float DistanceX(const engine::Node& a, const engine::Node& b) {
    return std::abs(a.getPositionX() - b.getPositionX());
}

// 1 when `other` stands to the right, else -1.
float SideOf(const engine::Node& other, const engine::Node& self) {
    return other.getPositionX() > self.getPositionX() ? 1.0f : -1.0f;
}

float SearchRange(const NObject_Character& character) {
    // Enemies and the leader look across the whole map; only the other party members are held to a
    // range.
    if (character.IsEnemy() || character.IsMainPlayer()) return std::numeric_limits<float>::max();
    const NObject_Character* leader = g_pNCharMgr->getMainPlayer();
    return leader && Contains(kDistanceClasses, leader->GetHeroClass()) ? kWideSearchRange : kSearchRange;
}

engine::Vec2 MapEnd() {
    return {g_pNMapMgr->getContentSize().width, 0};
}

engine::Vec2 FollowerGoal(const NObject_Character& member, const NObject_Character& leader) {
    // The slack applies only at rest. A member already running goes on to its own place instead of
    // halting as soon as it is within 400.
    if (!member.IsRun() && DistanceX(member, leader) <= kFollowSlack) return member.getPosition();
    const auto place = static_cast<float>(g_pNMyInfo->GetPartyIdxFromID(member.GetHeroID()));
    // Places line up on the side the member comes from: with the leader at 1000, a member to the
    // left with place 2 goes to 1000 - 80 * 2 = 840.
    return {leader.getPositionX() - SideOf(leader, member) * kFollowSpacing * place, 0};
}

engine::Vec2 LeaderGoal(const NObject_Character& leader) {
    const eGAME_STATE state = g_pNStage->GetGameState();
    if (state == eGAME_STATE::Fighting && g_pNCharMgr->GetMonsterInScreenCount() > 0) return MapEnd();
    if (state == eGAME_STATE::Go) {
        const float nextX = g_pNZoneMgr->GetNextGoalPosX();
        // A negative position means there is no next goal, and the leader then stays where it is.
        if (nextX >= 0) return {nextX, 0};
    }
    // Its own x as the goal keeps FireMove from starting a run.
    return {leader.getPositionX(), 0};
}

// A monster released outside the zone walks in, a flying one only once it has come down.
engine::Vec2 NewcomerGoal(const NObject_Character& monster) {
    if (monster.GetMonsterRank() == MonsterRank::Flying && monster.IsAboveGround()) return monster.getPosition();
    // From the left half it heads right, else left, so that it enters the zone from either side.
    return monster.getPositionX() < g_pNZoneMgr->GetCurZoneRect().midX() ? MapEnd() : engine::Vec2();
}

}  // namespace

engine::Vec2 NAi::GetBaseGoalPos() const {
    const NObject_Character* leader = g_pNCharMgr->getMainPlayer();
    if (!m_pCharacter || !leader) return MapEnd();
    if (m_pCharacter == leader) return LeaderGoal(*leader);
    if (!m_pCharacter->IsEnemy()) return leader->IsDie() ? MapEnd() : FollowerGoal(*m_pCharacter, *leader);
    return m_pCharacter->GetEverIsInArea() ? MapEnd() : NewcomerGoal(*m_pCharacter);
}

NObject_Character* NAi::FindNearestEnemy() const {
    NObject_Character* nearest = nullptr;
    // Starts as the search limit and shrinks to the nearest distance so far. An enemy exactly at
    // the limit is left out, and of two equally near the first in the list stays.
    float range = SearchRange(*m_pCharacter);
    for (NObject_Character* other : g_pNCharMgr->GetCharList()) {
        if (!IsFightableFoe(*other)) continue;
        const float distance = DistanceX(*other, *m_pCharacter);
        if (distance >= range || !IsWorthAttacking(*other)) continue;
        nearest = other;
        range = distance;
    }
    return nearest;
}

void NAi::FireMove(int distance) {
    // Outside the area no enemy is looked for, so a newcomer heads for its base goal first.
    const NObject_Character* enemy = m_pCharacter->GetEverIsInArea() ? FindNearestEnemy() : nullptr;
    if (!enemy) {
        m_GoalPos = GetBaseGoalPos();
    } else if (distance == kMoveUpToEnemy) {
        const float extra = static_cast<float>(RandomBetween(0, kMaxExtraGap)) / 100;
        // Half the enemy's width plus up to 30%: a width of 100 gives a gap of 50 to 65, so an
        // enemy at 500 on the right is approached to between 435 and 450.
        const float gap = enemy->getBoundingBox().size.width / 2 * (1 + extra);
        m_GoalPos = enemy->getPosition() - engine::Vec2(SideOf(*enemy, *m_pCharacter) * gap, 0);
    } else {
        // Counted from the character, not from the enemy: 200 towards an enemy on the left leads
        // from 500 to 300.
        const float step = SideOf(*enemy, *m_pCharacter) * static_cast<float>(distance);
        m_GoalPos = m_pCharacter->getPosition() + engine::Vec2(step, 0);
    }
    if (m_GoalPos.x != m_pCharacter->getPositionX()) m_pCharacter->FireRun(false);
}

// Carries out what FireMove set up. Walkers look out for missiles during any flow, while the walk
// itself needs a Move action and a living leader.
void NAi::MoveProc(float dt) {
    if (!m_pCharacter || !m_pCurFlow || !m_pCharacter->GetMoveControlAble()) return;
    if (m_pCharacter->GetMonsterRank() == MonsterRank::Flying && m_pCharacter->IsJumping()) return;
    if (m_pCharacter->IsWalker()) DodgeMissileByJump(dt);

    const NObject_Character* leader = g_pNCharMgr->getMainPlayer();
    if (leader && !leader->IsDie() && GetCurFlowActiveType() == AiActiveType::Move) WalkToGoal(dt);
}

void NAi::WalkToGoal(float dt) {
    // Also covers a goal that was the character's own position from the start, for which FireMove
    // began no run.
    if (m_pCharacter->getPositionX() == m_GoalPos.x) {
        if (!m_pCharacter->IsStand()) m_pCharacter->SetMotState(MotionState::Stand, true);
        EndCurFlow();
        return;
    }
    // Something may have put the character back to standing since FireMove, so the run is started
    // again.
    if (m_pCharacter->IsStand()) m_pCharacter->FireRun(false);
    if (m_pCharacter->StepTowards(m_GoalPos.x, dt)) EndCurFlow();
}

void NAi::DodgeMissileByJump(float dt) {
    // Zero means that dodging is off, as Init sets it for a character that is not a walker.
    if (!m_pCharacter || m_fDodgeTime <= 0) return;
    m_fDodgeTime -= dt;
    if (m_fDodgeTime > 0) return;
    // Set again before the checks, so a failed roll is not repeated in the next frame but waits a
    // full interval.
    m_fDodgeTime = GetDodgeMissileMaxTime();

    // The roll comes last and is drawn only when a jump is left and a missile is near. It succeeds
    // in 700 of 1000 cases.
    if (m_pCharacter->HasJumpLeft() && g_pNEffectMgr->CheckIsDodgeMissileEffect(m_pCharacter, kMissileAlertRange) &&
        RollPerMille(kDodgePerMille)) {
        m_pCharacter->FireJump(false);
    }
}

float NAi::GetDodgeMissileMaxTime() const {
    if (!m_pCharacter || !m_pCharacter->IsWalker()) return 0;
    const int least = m_pCharacter->GetMonsterRank() == MonsterRank::Boss ? kBossDodgeMilliseconds : kDodgeMilliseconds;
    // Gives a boss 0.5 to 1 second and others 0.25 to 0.5.
    return static_cast<float>(RandomBetween(least, 2 * least)) / 1000;
}

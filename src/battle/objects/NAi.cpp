// The AI's script, and how it decides which flow comes next.
#include "battle/objects/NAi.h"

#include <algorithm>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/FileMem.h"
#include "core/Random.h"
#include "core/SafeRate.h"
#include "ui/popups/script/NScript.h"

namespace {

// Normal attacks have the ids up to this one. Above it, each hundred holds the levels of one skill.
constexpr int kLastAttackID = 100;
constexpr int kSkillFamilySize = 100;

// FireFlow rolls 0 to 99 against the running sum of the rates.
constexpr int kTotalRate = 100;
// So that a wave does not think in step.
constexpr int kMaxWaitJitter = 30;  // percent

float Percent(int current, int maximum) {
    return SafeRate(current, maximum) * 100;
}

float HpPercent(const NObject_Character& character) {
    return Percent(character.GetCurHp(), character.GetMaxHp());
}

}  // namespace

// Empties the script too, so it has to come before LoadAiFile or SetAiInfo. The default flow is
// what ProcAi fires, without testing its conditions, until the character has been in the battle
// area.
void NAi::Init(NObject_Character* character) {
    ClearAiInfo();
    m_pCharacter = character;
    m_DefaultFlow = {.priority = true,
                     .actives = {{.type = AiActiveType::Move, .value = kMoveUpToEnemy}},
                     .conditions = {{.type = AiConditionType::NoEnemyInRange, .value = 1}}};
    // Needs m_pCharacter, set above. It is 0 for a character that is not a walker, which switches
    // dodging off.
    m_fDodgeTime = GetDodgeMissileMaxTime();
}

void NAi::LoadAiFile(const std::string& name) {
    ClearAiInfo();
    std::optional<FileMem> file = FileMem::Open(name);
    if (!file) return;
    m_vecPhase = ReadAiPhases(*file);
    m_strFileName = name;
}

void NAi::SetAiInfo(std::vector<stAiPhase> phases) {
    ClearAiInfo();
    m_vecPhase = std::move(phases);
}

void NAi::ClearAiInfo() {
    m_vecPhase.clear();
    m_nPhaseIdx = 0;
    m_nFlowIdx = 0;
    m_fWaitTime = 0;
    // The flow may lie in the list just cleared, so the pointer must not outlive it.
    m_pCurFlow = nullptr;
    m_pTarget.reset();
    m_nLastActiveValue = kNoLastAction;
}

void NAi::UpdateSkillID() {
    if (!m_pCharacter) return;
    // Compares the hundreds by integer division: with skill 304 in a slot, a scripted 301 becomes
    // 304, as both give 3. The result stays in its family, so running this again after a level-up
    // still finds it. The change is made in place, which keeps m_pCurFlow valid.
    const auto useOwnLevel = [this](stAiActive& active) {
        for (int slot = 0; slot < m_pCharacter->GetSkillCount(); ++slot) {
            const int skillId = m_pCharacter->GetSkillID(slot);
            // An empty slot would fall into the hundred of the normal attacks.
            if (skillId > 0 && skillId / kSkillFamilySize == active.value / kSkillFamilySize) active.value = skillId;
        }
    };
    for (stAiPhase& phase : m_vecPhase) {
        for (stAiFlow& flow : phase.flows) {
            for (stAiActive& active : flow.actives) {
                if (active.type == AiActiveType::Attack) useOwnLevel(active);
            }
        }
    }
}

void NAi::ProcGameEnd() {
    if (m_pCharacter) {
        // The goal becomes the present spot, so no old destination is left behind.
        m_GoalPos = m_pCharacter->getPosition();
        // A dying character must finish dying.
        if (!m_pCharacter->IsDie()) m_pCharacter->SetMotState(MotionState::Stand, true);
    }
    ClearAiInfo();
}

void NAi::setTargetObj(NObject* target) {
    m_pTarget = target;
}

bool NAi::IsFightableFoe(const NObject_Character& other) const {
    return other.GetTeam() != m_pCharacter->GetTeam() && other.IsLive() && !other.IsDie() && other.GetEverIsInArea();
}

bool NAi::IsWorthAttacking(const NObject_Character& character) {
    return character.IsOrdinaryKind() || g_pNCharMgr->GetMonsterLiveCount() <= 1;
}

// A refusal leaves the former target as it was. The result lets IsAbleCondition use this as the
// last test of a search, which then goes on to the next enemy.
bool NAi::SetTarget(NObject_Character* character) {
    if (!character || !IsWorthAttacking(*character)) return false;
    setTargetObj(character);
    return true;
}

void NAi::SetCurFlow(stAiFlow* flow, int activeIndex) {
    m_pCurFlow = flow;
    if (flow) flow->curActive = activeIndex;
}

// Starts the flow's delay and forgets the target; with no flow running, the wait time stays
// untouched. The motion is reset only from standing or running, and not while a damage push is
// left, so that an attack or a knock-back is not cut short.
void NAi::EndCurFlow() {
    if (m_pCurFlow) m_fWaitTime = m_pCurFlow->delay;
    m_pCurFlow = nullptr;
    m_pTarget.reset();
    if (!m_pCharacter || !m_pCharacter->GetDamageDirPow().isZero()) return;
    if (m_pCharacter->IsStand() || m_pCharacter->IsRun()) m_pCharacter->SetMotState(MotionState::Stand, true);
}

AiActiveType NAi::GetCurFlowActiveType() const {
    const stAiActive* active = m_pCurFlow ? AtOrNull(m_pCurFlow->actives, m_pCurFlow->curActive) : nullptr;
    return active ? active->type : AiActiveType::None;
}

bool NAi::MayDecide() const {
    if (!m_pCharacter || m_pCharacter->IsDie() || g_pNScript->GetIsPlayScript()) return false;
    const NObject_Character* leader = g_pNCharMgr->getMainPlayer();
    return leader && !leader->IsDie() && !m_pCharacter->IsPushedKey();
}

void NAi::ProcAi(float dt) {
    if (!MayDecide()) return;
    m_fWaitTime = std::max(m_fWaitTime - dt, 0.0f);
    // The wait also runs down while a flow is being played, but nothing is decided before it
    // reaches 0.
    if (m_fWaitTime > 0 || m_pCharacter->IsAfterDelay()) return;

    if (!m_pCharacter->GetEverIsInArea()) {
        // Fired again at each decision, which refreshes the goal. The script is not consulted
        // until the character has been in the area.
        FireFlow(m_DefaultFlow);
        return;
    }
    // A walk may be thought over; any other action is played to its end.
    const bool moving = GetCurFlowActiveType() == AiActiveType::Move;
    if (moving || !m_pCurFlow) Decide(moving);
}

// Looks for the first able priority flow in the phase, then at the flow whose turn it is. During a
// walk only a priority flow counts; without one the walk goes on and the turn is not used up.
void NAi::Decide(bool moving) {
    stAiPhase* phase = AtOrNull(m_vecPhase, m_nPhaseIdx);
    stAiFlow* inTurn = phase ? AtOrNull(phase->flows, m_nFlowIdx) : nullptr;
    if (!inTurn) return;

    stAiFlow* candidate = FindIf(phase->flows, [this](stAiFlow& flow) { return flow.priority && IsAbleFlow(&flow); });
    if (!candidate && moving) return;
    if (!candidate && IsAbleFlow(inTurn)) candidate = inTurn;
    // Must come before FireFlow, because a GoToFlow or GoToPhase action writes its own index,
    // which this step would then push one too far. The turn passes on even if a priority flow was
    // chosen or nothing was able: of three flows, 2 is followed by 0.
    m_nFlowIdx = (m_nFlowIdx + 1) % SizeOf(phase->flows);

    if (!candidate) {
        const int jitter = RandomBetween(-kMaxWaitJitter, kMaxWaitJitter);
        // A delay of 2 seconds becomes 1.4 to 2.6.
        m_fWaitTime = inTurn->delay * (1 + static_cast<float>(jitter) / 100);
    } else if (moving && candidate != m_pCurFlow) {
        // Only stops the walk. The new flow is not fired here; conditions are tested afresh once
        // the ended flow's delay is over.
        EndCurFlow();
    } else {
        FireFlow(*candidate);
    }
}

bool NAi::IsAbleFlow(const stAiFlow* flow) {
    if (!flow || !m_pCharacter) return false;
    // No early exit: a later condition may still choose the target.
    bool able = true;
    // A flow without conditions is always able. If several conditions choose a target, the last
    // one wins, and a choice stands even when the flow turns out not to be able.
    for (const stAiCondition& condition : flow->conditions) able = IsAbleCondition(condition) && able;
    return able;
}

bool NAi::IsAbleCondition(const stAiCondition& condition) {
    using Char = NObject_Character;
    const auto value = static_cast<float>(condition.value);
    const float spPercent = Percent(m_pCharacter->GetCurSp(), m_pCharacter->GetMaxSp());
    const auto& everybody = g_pNCharMgr->GetCharList();

    const auto anyEnemy = [&](auto test) {
        return std::ranges::any_of(everybody, [&](Char* other) { return IsFightableFoe(*other) && test(*other); });
    };
    const auto inRange = [&](const Char& enemy) {
        // The value is the full width, so 300 reaches 150 to either side.
        return std::abs(enemy.getPositionX() - m_pCharacter->getPositionX()) <= value / 2;
    };
    const auto enemiesInView = [&] {
        const engine::Rect view = g_pNStage->GetCamera().GetViewRect();
        return CountIf(everybody,
                       [&](Char* other) { return IsFightableFoe(*other) && view.contains(other->getPosition()); });
    };

    switch (condition.type) {
        case AiConditionType::EnemyInRange:
            // SetTarget stands last so that only an enemy in range is chosen. The search stops at
            // the first match in list order, which need not be the nearest.
            return anyEnemy([&](Char& enemy) { return inRange(enemy) && SetTarget(&enemy); });
        case AiConditionType::NoEnemyInRange:
            // Asks whether an enemy is worth attacking without making it the target, so a box in
            // range does not count as an enemy while other monsters live.
            return !anyEnemy([&](Char& enemy) { return inRange(enemy) && IsWorthAttacking(enemy); });
        // Holds the id of the last attack, 0 after a move or a jump to another flow or phase, and
        // -1 before the first action.
        case AiConditionType::LastActionIs: return m_nLastActiveValue == condition.value;
        case AiConditionType::HpAtMost: return HpPercent(*m_pCharacter) <= value;
        case AiConditionType::HpAtLeast: return HpPercent(*m_pCharacter) >= value;
        case AiConditionType::EnemyHpAtMost:
            return anyEnemy([&](Char& enemy) { return HpPercent(enemy) <= value && SetTarget(&enemy); });
        case AiConditionType::EnemyHpAtLeast:
            return anyEnemy([&](Char& enemy) { return HpPercent(enemy) >= value && SetTarget(&enemy); });
        case AiConditionType::EnemiesInViewAtMost: return enemiesInView() <= condition.value;
        case AiConditionType::EnemiesInViewAtLeast: return enemiesInView() >= condition.value;
        case AiConditionType::SpAtMost: return spPercent <= value;
        case AiConditionType::SpAtLeast: return spPercent >= value;
        case AiConditionType::GroundEnemyPresent:
            return anyEnemy(std::mem_fn(&Char::IsWalker)) == (condition.value == 1);
    }
    // Reached by a number from the file that has no case, such as 9. A flow with such a condition
    // is never able.
    return false;
}

// With rates 30, 50 and 20, a roll of 45 passes the first action and lands on the second, as 45 <
// 80. If that one cannot be fired, its rate is not added, so the third is tested against 30 + 20
// and gets the turn. When the rates add up to less than 100, a high roll fires nothing.
void NAi::FireFlow(stAiFlow& flow) {
    if (!m_pCharacter) return;
    const int roll = RandomBelow(kTotalRate);
    std::int64_t base = 0;
    for (int index = 0; index < SizeOf(flow.actives); ++index) {
        const stAiActive active = flow.actives[index];
        if (roll >= base + active.rate) {
            base += active.rate;
        } else if (FireActive(flow, index)) {
            return;
        }
    }
}

bool NAi::FireActive(stAiFlow& flow, int index) {
    const stAiActive active = flow.actives[index];
    switch (active.type) {
        case AiActiveType::Attack:
            if (!FireAttack(active.value)) return false;
            break;
        case AiActiveType::Move: FireMove(active.value); break;
        case AiActiveType::GoToFlow: m_nFlowIdx = active.value; break;
        case AiActiveType::GoToPhase:
            m_nPhaseIdx = active.value;
            m_nFlowIdx = 0;
            break;
        // None counts as a turn taken: no later action is tried, and the current flow stays as it
        // was.
        default: return true;
    }

    // Keeps the address, so the flow must be the one in m_vecPhase or the default flow, not a
    // copy.
    SetCurFlow(&flow, index);
    m_nLastActiveValue = active.type == AiActiveType::Attack ? active.value : 0;
    // A jump is over at once. Ending it here makes its flow's delay pass before the new flow is
    // looked at.
    if (active.type == AiActiveType::GoToFlow || active.type == AiActiveType::GoToPhase) EndCurFlow();
    return true;
}

bool NAi::FireAttack(int skillId) {
    const bool inTheAir = m_pCharacter->IsAboveGround();
    // Refusing makes FireFlow try the flow's next action.
    if (inTheAir && m_pCharacter->GetMonsterRank() == MonsterRank::Flying) return false;

    if (m_pTarget && m_pTarget->getPositionX() != m_pCharacter->getPositionX()) {
        // Turns to face the target; at the same x the character keeps its direction.
        m_pCharacter->SetFlipX(m_pTarget->getPositionX() < m_pCharacter->getPositionX(), false);
    }
    if (skillId <= kLastAttackID) return m_pCharacter->FireAttackID(skillId);
    // Normal attacks may be made in the air, skills only from the ground.
    return !inTheAir && m_pCharacter->FireSkillAI(skillId);
}

// The scripted brain that plays a character in auto mode. Each frame it picks a flow whose conditions hold and fires
// one of its actions; in between it walks the character to its goal and jumps over missiles.
#pragma once

#include <string>
#include <vector>

#include "battle/objects/AiRecords.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class NObject;
class NObject_Character;

class NAi {
public:
    NAi() = default;
    NAi(const NAi&) = delete;
    NAi& operator=(const NAi&) = delete;

    void Init(NObject_Character* character);
    // Without a readable file the character only walks into the battle area.
    void LoadAiFile(const std::string& name);
    void SetAiInfo(std::vector<stAiPhase> phases);
    void ClearAiInfo();
    // Files name a skill by its family, the hundred that its levels share. This puts in the character's own level.
    void UpdateSkillID();
    const std::string& GetFileName() const { return m_strFileName; }

    void ProcAi(float dt);
    void MoveProc(float dt);
    void ProcGameEnd();

    // Evaluating a condition may choose the target.
    bool IsAbleFlow(const stAiFlow* flow);
    void FireFlow(stAiFlow& flow);
    void SetCurFlow(stAiFlow* flow, int activeIndex);
    void EndCurFlow();
    AiActiveType GetCurFlowActiveType() const;
    float GetWaitTime() const { return m_fWaitTime; }

    NObject* getTargetObj() const { return m_pTarget; }
    void setTargetObj(NObject* target);
    // Boxes, props and raid bosses are refused unless they are the last monster.
    bool SetTarget(NObject_Character* character);

    engine::Vec2 GetGoalPos() const { return m_GoalPos; }
    void SetGoalPos(engine::Vec2 position) { m_GoalPos = position; }
    // Where the character goes when it has nobody to fight.
    engine::Vec2 GetBaseGoalPos() const;

    void DodgeMissileByJump(float dt);
    float GetDodgeMissileMaxTime() const;

private:
    static constexpr int kNoLastAction = -1;

    // Somebody of the other team than this character's who can be fought by now.
    bool IsFightableFoe(const NObject_Character& other) const;
    static bool IsWorthAttacking(const NObject_Character& character);

    bool MayDecide() const;
    void Decide(bool moving);
    bool IsAbleCondition(const stAiCondition& condition);
    // False passes the turn on to the flow's next action.
    bool FireActive(stAiFlow& flow, int index);
    bool FireAttack(int skillId);
    void FireMove(int distance);
    NObject_Character* FindNearestEnemy() const;
    void WalkToGoal(float dt);

    int m_nPhaseIdx = 0;
    int m_nFlowIdx = 0;
    float m_fWaitTime = 0;
    float m_fDodgeTime = 0;
    std::vector<stAiPhase> m_vecPhase;
    int m_nLastActiveValue = kNoLastAction;
    engine::Vec2 m_GoalPos;
    NObject_Character* m_pCharacter = nullptr;
    engine::Retained<NObject> m_pTarget;
    // Points into m_vecPhase, or at m_DefaultFlow.
    stAiFlow* m_pCurFlow = nullptr;
    stAiFlow m_DefaultFlow;
    std::string m_strFileName;
};

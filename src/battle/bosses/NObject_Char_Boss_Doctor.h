// The raid's Doctor, a flying boss: a gun, a missile and a guided missile that hunts one player, and at its HP
// thresholds a charge in the middle of the map and a barrage of twelve missiles. A silence breaks the charge.
#pragma once

#include "battle/bosses/NObject_Character_Boss.h"

class NObject_Char_Boss_Doctor : public NObject_Character_Boss {
public:
    static constexpr int kNoGuideTarget = -1;
    enum Phase {
        kGun = 3,
        kMissile = 4,
        kGuide = 5,
        kSpecialBegin = 6,
        kFlyToMiddle = 7,
        kCharge = 8,
        kBarrage = 9,
        kChargeBroken = 10,
        kDown = 11,
        kGetUp = 12,
        kFinalAttack = 13,
    };
    static constexpr int kBarrageMissiles = 12;

    bool InitObjectCharBoss(Team team, int heroId, float groundY) override;
    void SetBossPhaseState(int phase) override;
    void SetBossPhaseStateFromServer(int phase, int argument) override;
    void ProcShowAction() override;
    void FireAllDie() override;

    void Update(float dt) override;
    void MoveProc(float dt) override;
    bool SetMotState(MotionState state, bool force) override;
    void NextStateProc(bool reset) override { UpdateNextPhase(); }
    void OnActiveBuff(BuffKind kind) override;
    void OnVrAniTrigger(const stVrEvent& event) override;

    // The player whom the guided missile is after, and the node tag of the skull over that player.
    int GetGuideUID() const { return m_nGuideUID; }
    int GetGuideMarkTag() const { return m_nGuideMarkTag; }
    void ResetGuideTarget() {
        m_nGuideUID = kNoGuideTarget;
        m_nGuideMarkTag = engine::kNoTag;
    }
    int GetBarrageCount() const { return m_nBarrageCount; }

    void AiThink();
    bool GetNeedThink() const;
    void UpdatePhase();
    void UpdateNextPhase();
    void SendPhaseReq(int phase) override;
    void SendMoveReq(engine::Vec2 goal);
    int GetGuideTargetUID(int phase) const;
    void CreateGuideTargetFromServer(int uid);
    void CreateSpecialMissileHost();
    void CreateSpecialMissileFromServer(engine::Vec2 offset);

private:
    void AiMove(const NObject_Character& target, const stBossBands& bands);
    void OnShowEndAction();
    // Lowers the timers in their order; the first that runs out sends its phase. Tells whether one did.
    bool UpdatePhaseTimers(float dt);

    int m_nGuideUID = kNoGuideTarget;
    int m_nGuideMarkTag = engine::kNoTag;
    float m_fTimeToFly = 0;
    float m_fTimeToBarrage = 0;
    float m_fTimeToGetUp = 0;
    float m_fTimeToFinal = 0;
    int m_nBarrageCount = 0;
    float m_fBarrageTime = 0;
};

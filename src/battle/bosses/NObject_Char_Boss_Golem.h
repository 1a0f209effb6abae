// The raid's Golem, a heavy boss: punches, a missile, three hits in a row, and a grab that crushes the player in its
// right hand after three seconds and heals it by ten times the damage, unless the players stun it first.
#pragma once

#include "battle/bosses/NObject_Character_Boss.h"

class NObject_Char_Boss_Golem : public NObject_Character_Boss {
public:
    enum Phase {
        kRoar = 3,
        kPunch = 4,
        kMissile = 5,
        kThreeHits = 6,
        kGrab = 7,
        kHold = 8,
        kCrush = 9,
        kGrabBroken = 10,
        kDown = 11,
        kGetUp = 12,
        kWindUp = 13,
        kFinalAttack = 14,
        kRest = 101,
    };
    static constexpr int kMeteors = 12;
    static constexpr char kHandLayer[] = "right_hand";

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

    int GetHeldUID() const { return m_nHeldUID; }

    void AiThink();
    bool GetNeedThink() const;
    void UpdatePhase();
    void UpdateNextPhase();
    void SendPhaseReq(int phase) override;
    void SendMoveReq(engine::Vec2 goal);
    // Host: reports the first player in the grab's reach.
    void CheckSpecialTarget();
    void CheckSpecialTargetFromServer(int uid);
    void RestoreSpecialTarget(bool drain);
    void RestoreSpecialTargetFromServer(int uid, bool drain);
    void HealHpFromSpecial(int heal, int hp);
    void CreateSpecialMissileHost();
    void CreateSpecialMissileFromServer(engine::Vec2 offset);

    // The bend of a heal particle's flight from the player's centre to the boss's, by two draws. The bend follows the
    // sign of the distances, so a boss to the player's left or below bends it the other way; the scatter on top is a
    // draw's remainder and never negative.
    static engine::Vec2 HealControlPoint(engine::Vec2 from, engine::Vec2 to);

private:
    void AiMove(const stBossBands& bands);
    void OnShowEndAction();
    bool UpdatePhaseTimers(float dt);
    void PlayHealEffects(const NObject_Character& from);
    static void OnHealEffectEnd(engine::Node* particle);

    float m_fTimeToCrush = 0;
    float m_fTimeToGetUp = 0;
    float m_fTimeToFinal = 0;
    int m_nMeteorCount = 0;
    float m_fMeteorTime = 0;
    int m_nHeldUID = 0;
    int m_nHeldZpos = 0;
    engine::Vec2 m_HeldPosition;
    engine::Vec2 m_HeldAnchor;
    float m_fHeldScale = 1.0f;
};

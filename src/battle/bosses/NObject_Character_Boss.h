// The base of the raid bosses. Only the room's host thinks: it sends each decision to the raid battle server, which
// echoes it to every device, the host included, and only then is it played. By itself this class is the boss's
// figure on a lobby screen, which never thinks.
#pragma once

#include <initializer_list>
#include <map>

#include "battle/bosses/BossPhase.h"
#include "battle/bosses/BossRules.h"
#include "battle/objects/NObject_Character.h"

class NObject_Character_Boss : public NObject_Character {
public:
    static constexpr int kPhaseNone = -1;
    static constexpr int kPhaseShow = 0;
    static constexpr int kPhaseIdle = 1;
    static constexpr int kPhaseWalk = 2;
    static constexpr int kPhaseDeath = 100;
    static constexpr float kAgroRange = 200;

    // False for a negative id or an unknown hero.
    virtual bool InitObjectCharBoss(Team team, int heroId, float groundY);
    virtual void SetBossPhaseState(int phase) { m_nPhaseState = phase; }
    virtual void SetBossPhaseStateFromServer(int phase, int argument) {}
    // Makes the entrance; its end starts the battle.
    virtual void ProcShowAction() {}
    // The final attack, when the time is up.
    virtual void FireAllDie() {}

    void Update(float dt) override;
    void MoveProc(float dt) override {}
    void JumpProc(float dt) override {}
    // The phases play the animations.
    bool SetMotState(MotionState state, bool force) override { return true; }
    void NextStateProc(bool reset) override {}
    void OnVrAniEnd(const stVrEvent& event) override;
    void OnVrAniLoop(const stVrEvent& event) override {}
    int ProcDamageed(int skillId, NObject_Character* attacker, bool apply) override;
    using NObject_Character::ProcDamageed;
    // The fall to 0 HP sends the death; crossing an HP threshold asks for the special attack at the next thought.
    void SetCurHp(int hp) override;
    // Host only: sends a decision, with the argument that this boss gives the phase. A figure decides nothing.
    virtual void SendPhaseReq(int phase) {}

    int GetPhaseState() const { return m_nPhaseState; }
    bool IsSpecialPending() const { return m_bSpecial; }
    bool IsWaitingForServer() const { return m_bWaitServer; }
    engine::Vec2 GetGoal() const { return m_Goal; }
    void SetGoal(engine::Vec2 goal) { m_Goal = goal; }
    float GetThinkCountdown() const { return m_fThinkCountdown; }

    // A whole number of milliseconds from `low` to `high` seconds.
    void SetCurBossAiTimeRandom(int low, int high);
    // The attacker with the largest positive damage total, the smaller uid on a tie; -1 when nobody.
    int GetAgroUID() const;
    void GetDamage(int attackerUid, int damage);
    // Forgets the damage that this player has dealt.
    void InitAgroUID(int uid);
    // Counts the living players around the boss into `bands`, and picks the one to fight: the aggro target when alive,
    // else the nearest or the farthest at random.
    NObject_Character* GetAgroChar(stBossBands& bands, float range) const;

protected:
    // The think time is 1 s once a subclass has set the boss up.
    static constexpr float kThinkTime = 1.0f;

    static bool IsHost();
    // The set-up that both bosses share after the base's: the chart's stats, facing left, the starting buffs.
    bool LoadBossRow(std::span<const int> buffs);
    // Plays the row's motion, action and skill. The end of what played before does not count as this phase's end.
    void PlayPhase(const stBossPhase& row);
    void RestartThinkCountdown();
    bool IsThinkOver() const { return m_fThinkCountdown <= 0; }
    static constexpr int kIdleAction = 0;

    // Host only: back to `firstAction` (idle, unless the boss shows something at once), then the decision goes to the
    // server, whose echo plays it.
    void SendPhase(int phase, int argument, int firstAction = kIdleAction);
    void SendMove(engine::Vec2 goal);
    // Clears the wait for the echo.
    void TakeServerPhase() { m_bWaitServer = false; }
    // Steps towards the goal; tells whether the boss stands on it.
    bool WalkToGoal(float dt);
    bool CanWalk() const;
    // Turns to face the character.
    void FaceTowards(const NObject_Character& target);
    // The last HP fraction that a threshold was taken at; true when this change crossed one.
    bool CrossedHpThreshold(int previousHp) const;
    // A countdown of seconds to a phase; 0 when it does not run.
    struct stPhaseTimer {
        float* seconds;
        int phase;
    };
    // Lowers the running timers in their order; the first that runs out sends its phase. Tells whether one did.
    bool CountDownPhaseTimers(float dt, std::initializer_list<stPhaseTimer> timers);
    // The final attack's colour, kept to the end.
    void ShowEnraged();
    // Where a barrage missile or a meteor is aimed: party members in order, then random points.
    engine::Vec2 GetSpecialMissileOffset(int index) const;
    // Every device plays it, on the server's word: an action file that carries the skill, at `offset` from the boss.
    void FireSpecialMissile(const std::string& fileName, int skillId, engine::Vec2 offset);
    static float GetMapWidth();

    int m_nPhaseState = kPhaseNone;
    // The special attack waits for the next thought.
    bool m_bSpecial = false;

private:
    std::map<int, int> m_mapDamage;
    engine::Vec2 m_Goal;
    float m_fThinkTime = 0;
    float m_fThinkCountdown = 0;
    bool m_bWaitServer = false;
    bool m_bStartingPhase = false;
};

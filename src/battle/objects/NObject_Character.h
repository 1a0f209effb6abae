// A hero, a monster or a boss on the battle field, and the figure of a hero on a lobby screen.
//
// The player and the AI steer it through the same inputs. In the real-time modes the main player's actions are sent
// to the other devices, which replay them on their copy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/objects/NAi.h"
#include "battle/objects/NBattleAttribute.h"
#include "battle/objects/NObject.h"

class CBattleUDP;
class NObject_Effect_Atk;
class NUiGameHp;
class NUiGameNickName;
struct TblItem;
struct ruDamageChar_t;
struct ruDamageMob_t;
struct stAttackAck;
struct stHitResult;
struct udpDamageFromMob_t;
struct udpTryAttack_t;
enum class HitKind : std::uint8_t;
enum class NumberKind;

// One normal attack or skill of a character.
struct stSkillUseInfo {
    int skillId = 0;
    int attrId = 0;
    float coolTime = 0;  // seconds left
    bool pressed = false;
};

// What the x of a scripted walk counts from.
enum class ScriptWalkOrigin { Map = 0, MainPlayer = 1 };

// What the field server says that one of its monsters is doing.
enum class ServerMobState { Stop = 0, Run = 1, FirstAttack = 2, Die = 3, SecondAttack = 4 };

class NObject_Character : public NObject, public NBattleAttribute {
public:
    static constexpr int kNoSkill = -1;
    // The result of a hit that is not this device's to decide.
    static constexpr int kHitNotDecided = -1;

    NObject_Character();

    // ---- Creation and looks (NObject_Character_Setup.cpp). Without a chart row the creation fails. ----

    bool InitObjectChar(Team team, int heroId, float groundY, int uid);
    bool InitObjectPlayer(Team team, int heroId, float groundY, int uid);
    bool InitObjectMonster(Team team, int heroId, float groundY, int uid);
    // On the player's side it wears the owned hero's equipment, on the other the chart's.
    bool InitObjectLobbyChar(Team team, int heroId);
    void Clear() override;

    // Nothing happens for the weapon that is worn already: pass kNoItem first to show another enhance level.
    void SetWeaponID(int itemId, int plus) override;
    NObject_Effect* SetWingID(int itemId) override;
    void SetEnhanceEffect(int weaponKind, int plus);

    NUiGameHp* getUiGameHp() const { return m_pUiGameHp; }
    NUiGameNickName* getUiGameNickName() const { return m_pUiGameNickName; }

    // ---- Frames and states (NObject_Character.cpp) ----

    void Update(float dt) override;

    int GetHeroID() const { return GetID(); }
    // A real player's user id. Monsters that a server drives have a negative one.
    int GetUID() const { return m_nUID; }
    bool IsRealPlayer() const { return m_nUID > 0; }
    Team GetTeam() const { return m_eTeam; }
    // On the monsters' side, whoever asks; `NAi::IsFightableFoe` is the other team as seen by one character.
    bool IsEnemy() const { return m_eTeam == Team::Enemy; }
    bool IsMainPlayer() const;

    MotionState GetMotState() const { return m_eMotState; }
    bool IsStand() const { return m_eMotState == MotionState::Stand; }
    bool IsRun() const { return m_eMotState == MotionState::Run; }
    bool IsDie() const { return GetCurHp() <= 0 || m_eMotState == MotionState::Die; }
    // Tells whether the state changed.
    virtual bool SetMotState(MotionState state, bool force);
    void SetMotNextState(MotionState state, bool force) {}
    // Chooses what follows an action, a knock-back, a landing or a delay. `reset` lets any state follow.
    virtual void NextStateProc(bool reset);

    void OnVrAniEnd(const stVrEvent& event) override;
    void OnVrAniLast(const stVrEvent& event) override;
    void OnVrAniLoop(const stVrEvent& event) override;
    void OnVrAniCollision(const stVrEvent& event) override;
    void OnVrAniEffect(const stVrEvent& event) override;
    void OnVrAniTrigger(const stVrEvent& event) override;
    virtual void OnActiveBuff(BuffKind kind) {}
    virtual void OnRemoveBuff(BuffKind kind) {}

    // ---- Walking and jumping (NObject_Character_Movement.cpp) ----

    void MoveProc(float dt) override;
    void JumpProc(float dt) override;
    bool IsCanMoveProc() const;
    bool IsCanJumpProc() const;
    bool FireRun(bool force);
    bool FireJump(bool force);

    // Whole pixels a second, with bonuses and slows.
    float GetRunSpeed() const;
    // Turns towards `goalX` and runs there for `dt` seconds, never past it. Tells whether it has arrived.
    bool StepTowards(float goalX, float dt);
    float GetGroundY() const { return m_fGroundY; }
    void SetGroundY(float y) { m_fGroundY = y; }
    bool IsAboveGround() const { return getPositionY() > m_fGroundY; }
    int GetJumpCount() const { return m_nJumpCount; }
    bool IsJumping() const { return m_nJumpCount > 0; }
    bool HasJumpLeft() const { return m_nJumpCount < GetStats().maxJumps; }
    // Ends the jump where the character is.
    void StopJump();

    // The knock-back, in pixels a second.
    engine::Vec2 GetDamageDirPow() const { return m_DamageDirPow; }
    void SetDamageDirPow(engine::Vec2 power);
    void AddDamageDirPow(engine::Vec2 power) { SetDamageDirPow(m_DamageDirPow + power); }

    // Holds the character inside the battle area from the moment that it has been wholly inside.
    void CheckScreenInSide();
    bool GetEverIsInArea() const { return m_bEverIsInArea; }
    void SetEverIsInArea(bool inArea);

    void RunByScript(ScriptWalkOrigin origin, float x);
    void OnCharActionMoveEnd();

    // ---- Inputs and auto mode (NObject_Character_Input.cpp) ----

    bool GetMoveControlAble() const;
    bool GetAttackControlAble() const;
    bool GetItemUseAble() const;

    void SetGoLeft(bool press) { SetGoMove(Facing::Left, press); }
    void SetGoRight(bool press) { SetGoMove(Facing::Right, press); }
    void SetGoJump(bool press);
    void SetGoAttack(bool press);
    void SetGoSkill(bool press, int slot);
    // The battle interface's buttons: the two potions, then the three skills.
    void SetGoSlot(int slot, bool press);
    void ClearControl();
    void ClearAttackControl();
    void UpdateDirByGo();

    bool IsGoMoveKey() const { return m_bGoLeft || m_bGoRight; }
    bool GetGoSkill(int slot) const;
    bool IsPushedKey() const;

    bool GetAiMode() const { return m_bAiMode; }
    void SetAiMode(bool on);
    NAi& GetAi() { return m_Ai; }
    void LoadAiFile(const std::string& name);
    void ProcAi(float dt) { m_Ai.ProcAi(dt); }
    void SetAiInfo(std::vector<stAiPhase> phases) { m_Ai.SetAiInfo(std::move(phases)); }
    void ClearAiInfo() { m_Ai.ClearAiInfo(); }
    void ProcAiGameEnd() { m_Ai.ProcGameEnd(); }

    // ---- Attacks, skills and potions (NObject_Character_Skills.cpp) ----

    void AddAttackID(int skillId);
    void SetAttackID(int index, int skillId);
    // Without a positive attribute id, both take the skill's default one.
    void AddSkillID(int skillId, int attrId);
    void SetSkillID(int index, int skillId, int attrId);
    // These three give -1 when there is none.
    int GetAttackID(int index) const;
    int GetSkillID(int index) const;
    int GetSkillIdx(int skillId) const;
    int GetSkillCount() const { return static_cast<int>(m_vecSkill.size()); }
    const stSkillUseInfo* GetSkillInfoIdx(int index) const;
    int GetSkillAttrID(int skillId) const;
    float GetSkillCooltime(int skillId) const;
    void SetSkillCooltime(int skillId, float seconds, float speed);

    // The attack or skill being performed; not positive when there is none.
    int GetCurSkillID() const { return m_nCurSkillID; }
    void SetCurSkillID(int skillId) { m_nCurSkillID = skillId; }
    int GetSkillTargetCount() const { return m_nSkillTargetCount; }
    void SetSkillTargetCount(int count) { m_nSkillTargetCount = count; }
    void ResetCombo() { m_nComboIdx = 0; }
    // Whether the character is still getting over its last attack or skill.
    bool IsAfterDelay() const { return m_fAfterDelay > 0; }

    // The next attack of the chain.
    bool FireAttack(bool force);
    bool FireAttackID(int skillId);
    bool FireSkill(int skillId);
    bool FireSkillAI(int skillId);
    // A replay of another player's potion only heals.
    void FireItemID(int itemId, bool replay);

    // ---- Taking hits (NObject_Character_Damage.cpp) ----

    // Both return the damage dealt. Without `apply` the character only reacts.
    virtual int ProcDamageed(NObject_Effect_Atk* hit, NObject_Character* attacker, bool apply);
    virtual int ProcDamageed(int skillId, NObject_Character* attacker, bool apply);
    // Shows and applies a hit that another device decided.
    void ProcDamageedByPacket(int damage, int skillId, const stHitResult& result);
    // Never takes the last point.
    void ProceDamageedByDot(int damage, int attackerUid);
    // Whether the character was hit too recently to be hit again.
    bool IsHitGuarded() const { return m_fHitGuardTime > 0; }

    // ---- HP and SP (NObject_Character_Health.cpp) ----

    void SetCurHp(int hp) override;
    void SetCurSp(int sp) override;
    void ProcHealHp(int amount);
    void ProcHealSp(int amount);
    // Both return the amount.
    int ProcHealHpPer(int percent);
    int ProcHealSpPer(int percent);

    // ---- Replaying the other devices (NObject_Character_Mirror.cpp) ----

    // Tells whether a datagram with this sequence number from that sender is to be applied.
    bool SetUdpCount(int counter, int sender);
    // A small difference is left to the character's own movement.
    void SetPositionByUdp(float x, float y);
    // The health that the character's owner reports.
    void SetCurHpByUdp(int hp);
    void FireAttackIDByUdp(int skillId);
    void FireJumpByUdp(short speed, short count);
    void FireSkillIDByUdp(int skillId);
    void SetServerState(ServerMobState state, engine::Vec2 position, Facing dir, int hp);

    void ProcDamageedByUDP(const udpTryAttack_t* datagram);
    void ProcDamageedByUDPFromMob(const udpDamageFromMob_t* datagram);
    void ProcDamageedByUDPMob(const ruDamageMob_t* datagram);
    void ProcDamageedByUDPChar(const ruDamageChar_t* datagram);
    void ProcDamageedByTcp(const stAttackAck* packet);

protected:
    // The steps from which boxes and raid bosses put their own creation together, in the order of their use.
    void ResetCharacter(Team team, int heroId, float groundY);
    void LoadActionFile(const TblHero& row);
    // Kinds, base values, movement, attack chain, hit guard and scale.
    void LoadHeroRow(const TblHero& row);
    void LoadMonsterLevelAndSkills(const TblHero& row);
    void WearDefaultEquipment(const TblHero& row);
    void CreateHpBar();

    // The timers of Update.
    void UpdateAfterDelay(float dt);
    void UpdateHitGuard(float dt);
    void UpdateSkillCooltimes(float dt);

    bool MayEnterState(MotionState state, bool force) const;

    int m_nUID = -1;
    MotionState m_eMotState = MotionState::None;

private:
    static constexpr int kNoDatagram = -1;

    void CreateNamePlate();
    void StandReady(const TblHero& row);
    void CarryOverHellGateStatus();

    void ProcDeathEnd();
    void ProcEnemyDeathEnd() const;
    void EnterIdleState(bool force);
    void FireHeldInput(MotionState previous);
    bool IsKnockedBack() const { return m_eMotState == MotionState::Hit && !m_DamageDirPow.isZero(); }

    void MoveByKnockBack(float dt);
    void EnterJumpState(bool force);
    MotionState GetAirState() const { return m_fSpeedY > 0 ? MotionState::JumpUp : MotionState::Fall; }

    void SetGoMove(Facing dir, bool press);
    void EndAiFlow();

    void ClearSkills();
    int GetSpCost(const TblSkill& skill) const;
    void PlaySkill(const TblSkill& skill);
    // Whether the action file holds the skill's action: one that it lacks would never end, and hold the character.
    bool HasActionOf(const TblSkill& skill) const;
    void StartAttack(const TblSkill& attack);
    void StartSkill(const TblSkill& skill, bool force);
    void CancelAttack();
    void SpendPotion(int itemId) const;
    void HealByPotion(const TblItem& potion);

    bool IsHitDecidedHere(const NObject_Character& attacker) const;
    engine::Vec2 PickHitPosition() const;
    HitKind RollHitKind(const TblSkill& skill, NObject_Character& attacker);
    bool RollWeaponBlock(int weaponKind) const;
    bool RollDodge();
    bool RollCritical();
    // A hit that has landed. It completes `result` and returns the damage.
    int TakeHit(const TblSkill& skill, const NObject_Character& attacker, bool apply, stHitResult& result);
    void Flinch(bool interrupted);
    void TakeKnockBack(engine::Vec2 power);
    int GetDamageTableKey() const;
    void RecordDamageDealt(int damage) const;
    void InflictSkillAttr(int skillId, const NObject_Character& attacker, int damage);
    void ShowHitMark(const stHitResult& result, engine::Vec2 position);
    void ShowDamage(int damage, bool critical);
    void PlayHitFeedback(const stHitResult& result) const;
    void CountComboHit();
    void FlashRed();
    void DieIfIdle();

    void ShowNumber(int value, bool critical, NumberKind kind);
    void ShowPlayerHp(HpState state);
    void ShowEnemyHp();
    void DropNameAndBuffsIfDead();
    void PassLeadOn() const;
    void AutoDrink(int slot, int current, int maximum, int threshold);

    bool IsOwnUser() const;
    // What `hp` leaves alive: another player's hero in the colosseum keeps its last point until the field server says
    // that it died.
    int SpareRival(int hp) const;
    void LoseHp(int damage);
    // Where the character's actions are sent to: null but for the main player of a real-time battle.
    CBattleUDP* GetPeerLink() const;
    void SendPotion(const TblItem& potion) const;
    void SendColloseumHit(const NObject_Character& attacker, int skillId, int damage, const stHitResult& result) const;
    void SendRaidHit(const NObject_Character& attacker, int skillId, int damage, const stHitResult& result) const;
    void SendHit(const NObject_Character& attacker, int skillId, int damage, const stHitResult& result) const;

    struct stSenderCount {
        int nSender;
        int nCount;
    };
    int& LastUdpCount(int sender);

    int m_nUdpCount = kNoDatagram;
    // Of the other players whose datagrams name this character, as the raid host's hits and heals do.
    std::vector<stSenderCount> m_vecOtherUdpCounts;
    Team m_eTeam = Team::Player;

    int m_nJumpCount = 0;  // since it last stood on the ground
    float m_fJumpSpeed = 0;
    float m_fSpeedY = 0;
    float m_fGroundY = 0;
    float m_fAfterDelay = 0;
    // From an attack's trigger frame on, a held input may cut the attack short.
    bool m_bCancelAble = false;
    float m_fHitGuardTime = 0;
    float m_fHitGuardLength = 0;
    engine::Vec2 m_DamageDirPow;

    bool m_bGoLeft = false;
    bool m_bGoRight = false;
    bool m_bGoJump = false;
    bool m_bGoAttack = false;

    std::vector<stSkillUseInfo> m_vecAttack;
    std::vector<stSkillUseInfo> m_vecSkill;
    int m_nComboIdx = 0;
    int m_nCurSkillID = 0;
    int m_nSkillTargetCount = 0;

    bool m_bAiMode = false;
    NAi m_Ai;
    bool m_bEverIsInArea = false;

    engine::Retained<NUiGameHp> m_pUiGameHp;
    engine::Retained<NUiGameNickName> m_pUiGameNickName;
};

// Anything on the battle field that flies, flashes or floats.
//
// It shows one animation, action sequence or particle holder, belongs to the object that caused it, may follow another,
// and starts its follow-up effects when it hits or ends. Only NEffectMgr creates and steps effects.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/effects/EffectType.h"
#include "battle/objects/NObject.h"
#include "ui/toolkit/animation/ActionRecords.h"

class NObject_Character;
class NParticle;
struct TblSkill;

enum class AttackType { None = -1, Animation = 0, Missile = 1 };

class NObject_Effect : public NObject {
public:
    // The particles on an enhanced weapon are the children with this tag and those below it.
    static constexpr int kFirstEnhanceParticleTag = -100;

    // ---- Life, picture and follow-ups (NObject_Effect.cpp) ----

    bool InitObject(ObjectKind kind) override;
    void Update(float dt) override;
    void Clear() override;

    EffectType GetEffectType() const { return m_eEffectType; }
    void SetEffectType(EffectType type) { m_eEffectType = type; }
    virtual AttackType GetAtkType() const { return AttackType::None; }
    // Null without a skill.
    const TblSkill* GetSkillRow() const;
    // Whether it is a missile whose follow-ups carry on the attack.
    bool IsBurstMissile() const;

    NObject* getOwnerObj() const { return m_OwnerObj; }
    int GetOwnerTag() const { return m_nOwnerTag; }
    void SetOwner(NObject* owner);
    // The attacker is not the owner itself, but the character at the end of the chain of owners.
    bool UsesOwnerChain() const { return m_bOwnerChain; }
    void SetUseOwnerChain(bool use) { m_bOwnerChain = use; }
    // Null when the chain ends in anything else.
    NObject_Character* GetFindCharTypeOwner() const;
    // The first positive skill id up the chain, or else the last one.
    int GetFindSkillID() const;

    // Each plays the file's first motion or action, or does nothing when it is missing. A loop limit of 0 means none.
    void LoadNani(const std::string& fileName, int loops);
    void LoadAction(const std::string& fileName);
    void LoadParticle(const std::string& fileName);
    void LoadGParticle(const std::string& fileName);
    NParticle* getParticle() const { return m_Particle; }
    // The effect ends with these particles.
    void setParticle(NParticle* particle);
    std::vector<NParticle*> GetEnhanceParticles() const;

    void SetDir(Facing dir, bool force) override;
    void setOpacity(std::uint8_t opacity) override;

    void AddEndEffect(const stEndEventData& event) { m_vecEndEvent.push_back(event); }
    // With `asAttack` the animations among the follow-ups carry this effect's skill.
    void OnFireEndEffet(eACTION_END_TYPE endType, bool asAttack);

    void OnVrAniEnd(const stVrEvent& event) override;
    void OnVrAniLoop(const stVrEvent& event) override;

    // ---- Moving (NObject_Effect_Movement.cpp) ----

    void MoveProc(float dt) override;

    eEFFECT_MOVE_TYPE GetMoveType() const { return m_eMoveType; }
    void SetMoveType(eEFFECT_MOVE_TYPE type) { m_eMoveType = type; }
    void SetDirection(engine::Vec2 unitVector) { m_Direction = unitVector; }
    // An effect keeps its upward speed where a character keeps its gravity.
    float GetSpeedY() const { return GetGravity(); }
    void SetSpeedY(float speed) { SetGravity(speed); }
    // How far it has yet to fly; for a guided missile, to climb.
    float GetRangeLeft() const { return m_fRangeLeft; }
    void SetRangeLeft(float range) { m_fRangeLeft = range; }

    // The object that it follows or homes in on, or null.
    NObject* getAttachObj() const { return m_AttachObj; }
    NObject_Character* GetAttachChar() const;
    bool IsAttached() const { return m_AttachObj != nullptr; }
    // `node` is the sprite of that object which a weapon's glow copies.
    void SetAttachObject(NObject* object, engine::Node* node = nullptr);
    engine::Node* getAttachNode() const { return m_AttachNode; }
    void SetAttachOffset(engine::Vec2 offset) { m_AttachOffset = offset; }
    // The frame of that sprite, whose effect points place the particles.
    void SetSpriteFrame(int frame) { m_nSpriteFrame = frame; }
    // The sprite that a weapon's glow copies while its own is hidden.
    void SetAlternateNode(engine::Node* node) { m_AlternateNode = node; }

protected:
    // Ends the effect and starts the follow-ups of its end.
    void Finish(bool asAttack);

private:
    void ShowParticle(const engine::Retained<NParticle>& particle);
    void MirrorEnhanceParticles();
    engine::Vec2 Forwards(engine::Vec2 offset) const { return {offset.x * ForwardSign(GetDir()), offset.y}; }
    void ReleaseGuideTarget();
    void StartFollowUp(const stEndEventData& event, bool asAttack);

    // Those that return a `bool` tell whether the move has ended.
    void FollowAttachObject();
    void LieUnder(const NObject& object);
    void CopyAttachNode();
    bool FlyStraight(float dt);
    bool FlyInArc(float dt);
    bool FallToGround(float dt);
    bool FlyGuided(float dt);
    void StepBallistic(float dt, std::optional<float> groundY);
    bool UseUpRange(float dt);
    void SendGuideState(bool ended) const;

    int m_nOwnerTag = engine::kNoTag;
    engine::Vec2 m_Direction;
    engine::Vec2 m_AttachOffset;
    float m_fRangeLeft = 0;
    EffectType m_eEffectType = EffectType::None;
    eEFFECT_MOVE_TYPE m_eMoveType = eEFFECT_MOVE_TYPE::None;
    std::vector<stEndEventData> m_vecEndEvent;
    engine::Retained<NParticle> m_Particle;
    engine::Retained<NObject> m_OwnerObj;
    engine::Retained<NObject> m_AttachObj;
    engine::Retained<engine::Node> m_AttachNode;
    engine::Retained<engine::Node> m_AlternateNode;
    int m_nSpriteFrame = -1;
    bool m_bOwnerChain = false;
};

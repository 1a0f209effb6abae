// The base of everything that lives on the battle field: characters, effects, dropped items and scenery.
//
// It carries an animation player and turns the player's callbacks into virtual functions. The battle's managers step
// it through Update and drop it once it is no longer alive; the engine never steps it.
#pragma once

#include <cstdint>

#include "battle/objects/ObjectKinds.h"
#include "engine/scene/Node.h"

class NVrAniAction;
class NZtAniAction;
struct stVrEvent;

class NObject : public engine::Node {
public:
    // Brings the object to life. A subclass calls it first and then fills in its own state.
    virtual bool InitObject(ObjectKind kind);
    virtual void Update(float dt);
    // Drops the players and leaves the parent.
    virtual void Clear();
    virtual void MoveProc(float dt) {}
    virtual void JumpProc(float dt) {}

    bool IsLive() const { return m_bLive; }
    virtual void SetbLive(bool alive);
    // Such an object hides while it is not alive, and keeps its player for the next life.
    bool IsShowByLife() const { return m_bShowByLife; }
    void SetShowByLife(bool show) { m_bShowByLife = show; }

    ObjectKind GetObjectKind() const { return m_eObjectKind; }
    // A character's hero id, an effect's skill id.
    int GetID() const { return m_nID; }
    void SetID(int id) { m_nID = id; }
    float GetMoveSpeed() const { return m_fMoveSpeed; }
    void SetMoveSpeed(float speed) { m_fMoveSpeed = speed; }
    float GetGravity() const { return m_fGravity; }
    void SetGravity(float gravity) { m_fGravity = gravity; }

    // ---- Look ----

    Facing GetDir() const { return m_eDir; }
    bool IsFacingLeft() const { return m_eDir == Facing::Left; }
    // `force` mirrors the picture again although the facing is unchanged.
    virtual void SetDir(Facing dir, bool force);
    void SetFlipX(bool flip, bool force) { SetDir(flip ? Facing::Left : Facing::Right, force); }

    // The ground y that the object stands on. A lower one is drawn in front.
    int GetZpos() const { return m_nZpos; }
    void SetZpos(int z);

    // The node's scale setters and getters deal in a logical scale, which is drawn multiplied by the base scale.
    float GetBaseScale() const { return m_fBaseScale; }
    void SetBaseScale(float scale);
    void setScaleXY(float x, float y) override;
    engine::Vec2 getScaleXY() const override;
    // The scale as it is drawn.
    float getRetScale() const { return getRetScaleX(); }
    float getRetScaleX() const { return Node::getScaleXY().x; }
    float getRetScaleY() const { return Node::getScaleXY().y; }

    void SetOpacity(short opacity);
    // What a flash fades back to.
    void SetBaseColor(engine::Color3 color) { m_BaseColor = color; }
    // Shows `color` for `hold` seconds, then fades back over `fade` seconds.
    void SetColorEffect(engine::Color3 color, float hold, float fade);
    void SyncChildColorProc(float dt);

    // ---- The key-frame player (".nani") ----

    NVrAniAction* GetAniVrAction() const { return m_pVrAction; }
    void SetAniVrAction(const engine::Retained<NVrAniAction>& player);
    // Also takes the player's sprites off the node.
    void ClearVrAction();
    void PlayVrMotion(int index);
    // The motion's first frame comes with the next step.
    void PlayVrMotionByAction(int index);
    void PauseVrMotion();
    void ResumeMotion();
    // -1 without a player.
    int GetVrMotionID() const;

    // ---- The action player (".nact") ----

    NZtAniAction* GetAniZtAction() const { return m_pZtAction; }
    void SetAniZtAction(const engine::Retained<NZtAniAction>& player);
    void ClearZtAction();
    void PlayZtAction(int id);
    void PauseZtAction();
    void ResumeZtAction();
    // -1 without a player.
    int GetZtActionID() const;

    // Whichever player the object has, or null.
    NVrAniAction* GetCollisionAni() const;
    // Whether the motion has ended or holds its last frame.
    bool GetIsNextAbleAni() const;

    virtual void OnVrAniEnd(const stVrEvent& event) {}
    virtual void OnVrAniLast(const stVrEvent& event) {}
    virtual void OnVrAniLoop(const stVrEvent& event) {}
    virtual void OnVrAniCollision(const stVrEvent& event) {}
    virtual void OnVrAniEffect(const stVrEvent& event) {}
    virtual void OnVrAniTrigger(const stVrEvent& event) {}

private:
    struct Flash {
        engine::Color3 color;
        float hold = 0;
        float fadeLeft = 0;
        float fadeLength = 0;
    };

    void ListenTo(NVrAniAction& player);

    bool m_bLive = false;
    int m_nID = -1;
    ObjectKind m_eObjectKind = ObjectKind::None;
    float m_fMoveSpeed = 0;  // pixels a second
    float m_fGravity = 0;
    int m_nZpos = 0;
    float m_fBaseScale = 1;
    Facing m_eDir = Facing::Right;
    short m_nOpacity = engine::kOpaque;
    engine::Color3 m_BaseColor = engine::kWhite;
    Flash m_Flash;
    engine::Retained<NVrAniAction> m_pVrAction;
    engine::Retained<NZtAniAction> m_pZtAction;
    bool m_bShowByLife = false;
};

/*
 * Moves an effect by one frame, in the way its move type asks for. MoveProc picks the mover; one
 * that returns true has reached its end, and Finish then starts the follow-ups. Movers that clear
 * the live flag themselves end the effect silently. Straight and arcing flights use up a range,
 * falling ones stop at the ground, and a guided missile spends its range on climbing before it
 * turns towards its target. Attached effects copy their place from another object each frame.
 */
#include <algorithm>

#include "battle/effects/NObject_Effect.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/NZoneMgr.h"
#include "core/NMath.h"
#include "engine/render/Sprite.h"
#include "net/realtime/NRaidUDP.h"
#include "state/NRaidInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/codex/NUiGameBook.h"

using engine::Vec2;

namespace {

constexpr float kGravity = 980;

// The aura is divided by the hero's height above the ground, in hundreds of pixels.
constexpr float kAuraShrinkPerPixel = 0.01f;
constexpr float kMinAuraShrink = 1;
constexpr float kMaxAuraShrink = 2.5f;

// Degrees.
constexpr float kPointingUp = -90;
// Applied per call and not scaled by the frame time, unlike the speeds.
constexpr float kMaxTurnPerFrame = 3;
constexpr float kFullTurn = 360;

// In the lobby only the codex, which previews skills, has a ground.
std::optional<float> FindGroundY() {
    if (!screens::InLobby()) return NZoneMgr::kGroundY;
    const NUiGameBook* codex = screens::IfVisible(screens::Switchboard().getUiGameBook());
    const NObject_Character* hero = codex ? codex->getMainChar() : nullptr;
    return hero ? std::optional(hero->GetGroundY()) : std::nullopt;
}

float TurnTowards(float rotation, Vec2 course) {
    float turn = NMath::VectorToDegree(course) - rotation;
    // Takes the shorter way round. From -90 to a course of 170 the difference is 260, which
    // becomes -100 and is then limited to -3, giving -93.
    if (turn > kFullTurn / 2) turn -= kFullTurn;
    return rotation + std::clamp(turn, -kMaxTurnPerFrame, kMaxTurnPerFrame);
}

Vec2 HeadingOf(float rotation) {
    const Vec2 counterClockwise = NMath::VectorMoveDegree({1, 0}, NMath::DegreeToRadian(rotation));
    // Rotation grows clockwise while y points up, hence the changed sign: -90 gives (0, 1),
    // straight up.
    return {counterClockwise.x, -counterClockwise.y};
}

}  // namespace

NObject_Character* NObject_Effect::GetAttachChar() const {
    return dynamic_cast<NObject_Character*>(m_AttachObj.get());
}

void NObject_Effect::SetAttachObject(NObject* object, Node* node) {
    m_AttachObj = object;
    // Leaving out the node drops the earlier one, so a glow must pass its sprite each time it is
    // attached.
    m_AttachNode = node;
}

void NObject_Effect::MoveProc(float dt) {
    // A missile that a hit has used up is stepped once more before it is dropped, and must not end twice.
    if (!IsLive()) return;

    bool ended = false;
    switch (m_eMoveType) {
        case eEFFECT_MOVE_TYPE::Attached: FollowAttachObject(); break;
        case eEFFECT_MOVE_TYPE::Straight: ended = FlyStraight(dt); break;
        case eEFFECT_MOVE_TYPE::Ballistic: ended = FlyInArc(dt); break;
        case eEFFECT_MOVE_TYPE::BallisticToGround: ended = FallToGround(dt); break;
        case eEFFECT_MOVE_TYPE::Guided: ended = FlyGuided(dt); break;
        default: break;
    }
    if (ended) Finish(IsBurstMissile());
}

void NObject_Effect::FollowAttachObject() {
    if (!IsAttached()) return;
    // An effect whose object is gone disappears without follow-ups.
    if (!m_AttachObj->IsLive()) return SetbLive(false);

    if (m_eEffectType == EffectType::HeroAura || m_eEffectType == EffectType::Wing) {
        const NObject_Character* wearer = GetAttachChar();
        // A dead wearer may still be live, so the aura or wing is hidden rather than ended and can
        // show again.
        setVisible(!wearer || !wearer->IsDie());
    }
    switch (m_eEffectType) {
        case EffectType::HeroAura: LieUnder(*m_AttachObj); break;
        case EffectType::WeaponEnhance:
        case EffectType::EnhanceParticle1:
        case EffectType::EnhanceParticle2:
        case EffectType::EnhanceParticle3: CopyAttachNode(); break;
        default:
            // The facing comes first because Forwards uses it to mirror the offset.
            SetDir(m_AttachObj->GetDir(), false);
            setPosition(m_AttachObj->getPosition() + Forwards(m_AttachOffset));
    }
}

void NObject_Effect::LieUnder(const NObject& object) {
    const NObject_Character* hero = GetAttachChar();
    const float groundY = hero ? hero->GetGroundY() : getPositionY();
    setPosition({object.getPositionX(), groundY});
    // The aura stays on the ground and shrinks as the hero rises: at 200 pixels the divisor is 2
    // and the scale 0.5. Up to 100 pixels it keeps full size, and from 250 on it stays at 0.4.
    const float shrink = (object.getPositionY() - groundY) * kAuraShrinkPerPixel;
    setScale(1 / std::clamp(shrink, kMinAuraShrink, kMaxAuraShrink));
}

void NObject_Effect::CopyAttachNode() {
    if (!m_AttachNode || !getParent()) return;
    // When both sprites are hidden, the attached one is still the model.
    const bool useAlternate = !m_AttachNode->isVisible() && m_AlternateNode && m_AlternateNode->isVisible();
    const Node& model = useAlternate ? *m_AlternateNode : *m_AttachNode;

    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&model)) SetFlipX(sprite->isFlippedX(), false);
    setContentSize(model.getContentSize());
    // The model may hang under another parent, so its transform goes to world space first and from
    // there into the space of this effect's parent.
    setAdditionalTransform(getParent()->getWorldToNodeTransform() * model.getNodeToWorldTransform());
    setColor(model.getColor());
    setOpacity(model.getOpacity());
}

bool NObject_Effect::FlyStraight(float dt) {
    // The two axes have separate speeds, but UseUpRange counts the horizontal one alone. A range
    // of 300 at speed 600 lasts half a second, however steep the flight.
    setPosition(getPosition() + Vec2(m_Direction.x * GetMoveSpeed() * dt, m_Direction.y * GetSpeedY() * dt));
    return UseUpRange(dt);
}

bool NObject_Effect::FlyInArc(float dt) {
    StepBallistic(dt, std::nullopt);
    return UseUpRange(dt);
}

bool NObject_Effect::FallToGround(float dt) {
    const std::optional<float> groundY = FindGroundY();
    StepBallistic(dt, groundY);
    // Without a ground this move never reports an end.
    return groundY && getPositionY() <= *groundY;
}

void NObject_Effect::StepBallistic(float dt, std::optional<float> groundY) {
    const Vec2 from = getPosition();
    Vec2 to = from + Vec2(m_Direction.x * GetMoveSpeed() * dt, GetSpeedY() * dt);
    // Stops the step exactly on the ground, which FallToGround then recognises. The rotation below
    // follows this shortened step.
    if (groundY) to.y = std::max(to.y, *groundY);
    // Gravity changes the speed after the step, so it first shows in the next frame.
    SetSpeedY(GetSpeedY() - kGravity * dt);
    setPosition(to);
    setRotation(NMath::VectorToDegree(to - from));
}

bool NObject_Effect::UseUpRange(float dt) {
    m_fRangeLeft = std::max(m_fRangeLeft - GetMoveSpeed() * dt, 0.0f);
    return m_fRangeLeft <= 0;
}

// The raid's host steers it. The other devices get its course from there.
bool NObject_Effect::FlyGuided(float dt) {
    if (!IsAttached()) SetbLive(false);
    // Away from the host the missile is left where it is, and a lost target there does not end it
    // through this method.
    if (!IsAttached() || !g_pNRaidInfo->m_bHost) return false;
    // A dead target ends the flight with follow-ups, whereas having no target at all ends it
    // silently.
    if (!m_AttachObj->IsLive()) return true;

    const float stride = GetMoveSpeed() * dt;
    // The range measures the climb alone. Once it reaches 0 or less, homing begins and has no
    // limit of its own.
    if (m_fRangeLeft > 0) {
        m_fRangeLeft -= stride;
        setRotation(kPointingUp);
        setPositionY(getPositionY() + stride);
    } else {
        setRotation(TurnTowards(getRotation(), m_AttachObj->getPosition() - getPosition()));
        // It flies where its nose points after the limited turn, not straight at the target, so it
        // curves and may overshoot.
        setPosition(getPosition() + HeadingOf(getRotation()) * stride);
    }

    const NObject_Character* target = GetAttachChar();
    const float groundY = target ? target->GetGroundY() : NZoneMgr::kGroundY;
    const bool landed = getPositionY() <= groundY;
    // Put on the ground before sending, so that the others receive the final place.
    if (landed) setPositionY(groundY);
    SendGuideState(landed);
    return landed;
}

void NObject_Effect::SendGuideState(bool ended) const {
    // The course is sent under the target's id, so nothing goes out unless the target is a
    // character.
    if (const NObject_Character* target = GetAttachChar()) {
        g_RaidUdp->SendUdpDrGuideMissile(target->GetUID(), getPosition(), getRotation(), ended, m_fRangeLeft);
    }
}

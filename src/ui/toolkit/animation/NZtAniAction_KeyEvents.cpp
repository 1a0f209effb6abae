// What the key events of an action do in the battle.
#include "battle/effects/NEffectMgr.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/ToInt.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "ui/toolkit/animation/NZtAniAction.h"

using engine::Node;
using engine::Vec2;

namespace {

// Leaves room for the move type below the frame number in an action tag, so moves of neighbouring
// frames cannot share a tag while type values stay under 1000.
constexpr int kMoveTagsPerFrame = 1000;

// Frames of the action, so at the running scene's animation rate.
float ToSeconds(int frames) {
    return static_cast<float>(frames) * engine::Director::instance().getFrameInterval();
}

// The sign of `ease` picks the curve: above zero the move starts slowly, below zero it ends
// slowly, and zero leaves it at constant speed.
engine::act::Timed Eased(const engine::act::Timed& action, float ease) {
    if (ease == 0) return action;
    return ease > 0 ? engine::act::EaseSineIn(action) : engine::act::EaseSineOut(action);
}

// The points are offsets from the owner, drawn for a figure that faces right. The facing is taken
// once, when the move is built: an end of (120, 30) becomes (-120, 30) for an object facing left,
// and a later turn does not bend the move.
engine::act::Timed MakeMove(const stActionMoveData& move, const Node& owner) {
    using namespace engine::act;
    const auto* object = dynamic_cast<const NObject*>(&owner);
    const auto faced = [mirrored = object && object->IsFacingLeft()](Vec2 point) {
        return mirrored ? Vec2(-point.x, point.y) : point;
    };
    const float seconds = ToSeconds(move.frames);
    const Vec2 here = owner.getPosition();
    switch (move.type) {
        case eACTION_MOVE_TYPE::Straight: return Eased(MoveBy(seconds, faced(move.end)), move.ease);
        case eACTION_MOVE_TYPE::Bezier:
            // `BezierTo` wants absolute points, so the owner's position is added to all three;
            // `MoveBy` and `BlinkBy` take the offset as it is.
            return Eased(
                BezierTo(seconds, here + faced(move.control1), here + faced(move.control2), here + faced(move.end)),
                move.ease);
        case eACTION_MOVE_TYPE::Blink: return BlinkBy(seconds, faced(move.end));
    }
    return nullptr;
}

// A move that is still under way is not started a second time.
void StartMove(const stActionKeyData& key, Node& owner) {
    // Frame 12 with type value 1 gives tag 12001. The product is formed in 64 bits because an
    // `int` would overflow from frame 2147484 on.
    const auto tag = static_cast<int>(std::int64_t{key.frame} * kMoveTagsPerFrame + ToInt(key.move.type));
    if (!owner.getActionByTag(tag)) owner.runAction(MakeMove(key.move, owner), tag);
}

}  // namespace

void NZtAniAction::PerformKeyEvent(const stActionKeyData& key) {
    Node* owner = GetOwner();
    const bool isMainPlayer = owner && owner == g_pNCharMgr->getMainPlayer();
    const bool movesCamera = isMainPlayer || m_bCameraForEveryone;
    // The event type decides which of the three count: a shake takes value and hold, a zoom all of
    // them, slow motion value and hold.
    const auto& [value, holdFrames, zoomFrames] = key.camera;
    NCamera& camera = g_pNStage->GetCamera();

    using enum eACTION_EVENT_TYPE;
    switch (key.eventType) {
        case Animation:
        case Particle:
        case ParticleGroup:
        case Action:
            // These effects hang on a battle object; under a plain node, or with no owner, the
            // event does nothing.
            if (auto* object = dynamic_cast<NObject*>(owner)) {
                g_pNEffectMgr->CreateEffectByAction(key.eventType, object, &key, this, nullptr);
            }
            break;
        case Sound: g_pNStage->PlayEffectSound(key.fileName, false); break;
        case Move:
            if (owner) StartMove(key, *owner);
            break;
        case CameraShake:
            if (movesCamera) camera.SetShake(ToSeconds(holdFrames), value, value);
            break;
        case CameraZoom:
            if (movesCamera) camera.SetScale(value, ToSeconds(zoomFrames), ToSeconds(holdFrames));
            break;
        case SlowMotion:
            // `m_bCameraForEveryone` does not count here: slowing time stays with the main player.
            if (isMainPlayer) camera.SetTimeScale(value, ToSeconds(holdFrames));
            break;
    }
}

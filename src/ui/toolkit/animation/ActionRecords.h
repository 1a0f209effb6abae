// The records of an action sequence (".nact").
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "ui/toolkit/animation/AniEvents.h"

enum class eACTION_EVENT_TYPE {
    Animation = 0,
    Particle = 1,
    ParticleGroup = 2,
    Sound = 3,
    Action = 4,
    Move = 5,
    CameraShake = 6,
    CameraZoom = 7,
    SlowMotion = 8,
};

// Where an effect is put: just behind whoever places it, inside one of its layers, just in front, or behind everybody.
enum class eACTION_POS_TYPE { Behind = 0, Layer = 1, Front = 2, Backdrop = 3 };

enum class eEFFECT_MOVE_TYPE { None = 0, Attached = 1, Straight = 2, Ballistic = 3, BallisticToGround = 4, Guided = 5 };

enum class eACTION_MOVE_TYPE { Straight = 0, Bezier = 1, Blink = 2 };

// What makes an effect start a follow-up.
enum class eACTION_END_TYPE { Ended = 0, Hit = 1 };

// A span of the action's timeline that shows frames of one motion.
struct stActionMotData {
    int startFrame = 0;
    int motionIndex = 0;
    int firstFrame = 0;
    int lastFrame = 0;
};

struct stActionFrameEventData {
    int frame = 0;
    // How often a loop or a jump fires before it ends the action; 0 or less is no limit.
    int repeatLimit = 0;
    // The frame of a jump, the action of a switch, the motion of an effect or the value of a trigger.
    int target = 0;
    // The `eANI_CONTROL` of a control event, the place of an effect on its target, or else the callback's value.
    int code = 0;
    eANI_EVENT_TYPE type = eANI_EVENT_TYPE::Control;
    // The effect that a skill puts on its targets.
    std::string fileName;
};

struct stEndEventData {
    std::string fileName;
    int motionIndex = 0;
    eACTION_END_TYPE endType = eACTION_END_TYPE::Ended;
    engine::Vec2 offset;
    bool flag = true;
};

struct stActionMoveData {
    eACTION_MOVE_TYPE type = eACTION_MOVE_TYPE::Straight;
    int frames = 0;
    // Above 0 the move starts slowly, below 0 it ends slowly.
    float ease = 0;
    // All relative to the owner.
    engine::Vec2 end;
    engine::Vec2 control1;
    engine::Vec2 control2;
};

struct stActionCameraData {
    // The range of a shake, the scale of a zoom or the speed of slow motion.
    float value = 1;
    // How long it lasts, and how long a zoom takes to get there.
    int holdFrames = 1;
    int zoomFrames = 1;
};

struct stActionKeyData {
    int frame = -1;
    eACTION_EVENT_TYPE eventType = eACTION_EVENT_TYPE::Animation;
    eACTION_POS_TYPE posType = eACTION_POS_TYPE::Behind;
    eEFFECT_MOVE_TYPE moveType = eEFFECT_MOVE_TYPE::None;
    engine::Vec2 position;
    engine::Vec2 anchor{0.5f, 0};
    int layerIndex = -1;
    // The motion or action that the effect plays.
    int motionIndex = -1;
    int loopLimit = -1;
    int skillId = -1;
    std::string fileName;
    std::string secondFileName;
    int depthOffset = -1;
    // The effect shows the attacker's weapon.
    bool useWeapon = false;
    // Skill and attacker are taken from the effect's chain of owners.
    bool useOwnerChain = false;
    std::vector<stEndEventData> endEvents;
    stActionMoveData move;
    stActionCameraData camera;

    bool IsCameraEvent() const {
        using enum eACTION_EVENT_TYPE;
        return eventType == CameraShake || eventType == CameraZoom || eventType == SlowMotion;
    }
};

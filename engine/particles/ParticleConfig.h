// All that describes one particle emitter.
#pragma once

#include <variant>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// Every particle draws its own value, between base - variance and base + variance.
template <class T>
struct Varied {
    T base{};
    T variance{};
};

// Particles fly off and are pulled about.
struct GravityMode {
    Varied<float> speed;
    Vec2 gravity;
    // Away from the emitter, and anticlockwise around it.
    Varied<float> radialAcceleration;
    Varied<float> tangentialAcceleration;
    // A particle starts turned the way it flies.
    bool rotationFollowsDirection = false;
    // A particle that has been braked to a halt stays there, and does not fly back.
    bool noReverseAcceleration = false;
};

// Particles circle the emitter.
struct RadiusMode {
    // The rotation type that turns a particle along with its orbit; any other leaves it to its spin.
    static constexpr int kTurnsWithOrbit = 2;

    Varied<float> startRadius;
    Varied<float> endRadius;
    // Degrees, anticlockwise.
    Varied<float> rotationPerSecond;
    int rotationType = 0;
};

// What the particles already emitted do when their emitter moves.
enum class ParticlePositionType {
    // They stay where they are in the world.
    Free,
    // They stay where they are in the emitter's parent.
    Relative,
    // They move with it.
    Grouped,
};

struct ParticleConfig {
    static constexpr float kForever = -1;
    // As the base of an end width, height or radius.
    static constexpr float kSameAsStart = -1;

    int totalParticles = 0;
    // Particles a second. Infinity fills every free place at once.
    float emissionRate = 0;
    // Seconds of emitting.
    float duration = kForever;
    Varied<float> life;

    Varied<Vec2> sourcePosition;
    ParticlePositionType positionType = ParticlePositionType::Free;
    // Degrees, anticlockwise from the x axis.
    Varied<float> angle;
    std::variant<GravityMode, RadiusMode> mode;

    Varied<float> startWidth;
    Varied<float> endWidth;
    Varied<float> startHeight;
    Varied<float> endHeight;
    // Degrees, clockwise.
    Varied<float> startSpin;
    Varied<float> endSpin;
    Varied<Color4F> startColor;
    Varied<Color4F> endColor;
};

}  // namespace engine

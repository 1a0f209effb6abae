/*
 * Spawns, ages, moves and draws particles. An update emits first, then ages them all, drops those
 * whose life is over and moves the rest, so a new particle already moves in the update of its
 * birth. Each one remembers the emitter's place at its birth in the resting space, which
 * getNodeToRestingSpace picks by position type, and its own offset from there; draw brings the two
 * together in the node's space. Everything random about a particle comes from m_random, so the
 * order of the rolls is part of the result.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// After the scenes' updates, so that new particles start where the emitter has just moved.
constexpr int kUpdatePriority = 1;

// A value that changes evenly over a particle's life.
struct Ramp {
    float start = 0;
    float end = 0;

    float at(float progress) const { return start + (end - start) * progress; }
};

Vec2 Heading(float degrees) {
    return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))};
}

Color4F Mix(const Color4F& from, const Color4F& to, float progress) {
    return {Ramp{from.r, to.r}.at(progress), Ramp{from.g, to.g}.at(progress), Ramp{from.b, to.b}.at(progress),
            Ramp{from.a, to.a}.at(progress)};
}

// Every system gets a sequence of its own, and the same one in every run.
unsigned NextSeed() {
    // Default seeded, so which seed a system gets depends only on how many were constructed before
    // it.
    static std::mt19937 seeds;
    return seeds();
}

}  // namespace

// Holds the fields of both modes; makeParticle fills those of the configured one, and the others
// go unread.
struct ParticleSystem::Particle {
    float age = 0;
    float life = 0;
    // Where the emitter was at birth, in the space in which particles rest.
    Vec2 birthplace;
    Vec2 source;
    // From the emitter.
    Vec2 position;
    Ramp width, height, spin;
    // Degrees added to the spin.
    float turn = 0;
    Color4F startColor, endColor;

    // Gravity mode.
    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    bool halted = false;

    // Radius mode.
    float angle = 0;
    float degreesPerSecond = 0;
    Ramp radius;

    // Asked only of particles that passed the removal in update, whose age is below their life, so
    // it stays below 1.
    float progress() const { return age / life; }

    void move(const GravityMode& mode, float dt) {
        if (halted) return;
        const Vec2 outwards = position.normalized();
        const Vec2 around(-outwards.y, outwards.x);
        const Vec2 before = velocity;
        velocity += (mode.gravity + outwards * radialAcceleration + around * tangentialAcceleration) * dt;
        // A dot product of zero or less means that the velocity has turned by a right angle or
        // more: from (10, 0), a change of -12 along x gives (-2, 0) and a product of -20, so the
        // particle halts where it is. One that was at rest is exempt, or it could never start
        // moving.
        halted = mode.noReverseAcceleration && !before.isZero() && velocity.dot(before) <= 0;
        if (!halted) position += velocity * dt;
    }

    void move(const RadiusMode& mode, float dt) {
        angle += degreesPerSecond * dt;
        position = source + Heading(angle) * radius.at(progress());
        // The angle runs anticlockwise and the turn clockwise, hence the sign.
        if (mode.rotationType == RadiusMode::kTurnsWithOrbit) turn = -angle;
    }
};

ParticleSystem::ParticleSystem(const ParticleConfig& config) : m_config(config), m_random(NextSeed()) {
    m_config.totalParticles = std::clamp(config.totalParticles, 0, kMaxParticles);
    // A rate is given for the whole capacity, as a file's is its total over the life: a capped emitter keeps the
    // pace at which it renews what it holds, instead of filling up at once and then waiting.
    if (config.totalParticles > kMaxParticles) {
        // 20000 particles at 4000 a second become 10000 at 2000, so a full renewal still takes 5
        // seconds.
        m_config.emissionRate *= static_cast<float>(kMaxParticles) / static_cast<float>(config.totalParticles);
    }
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::scaleParticleSizes(float factor) {
    for (Varied<float>* size : {&m_config.startWidth, &m_config.endWidth, &m_config.startHeight, &m_config.endHeight}) {
        // The mark for "same as start" is no size: doubled to -2, it would be taken for a real
        // one.
        if (size->base != ParticleConfig::kSameAsStart) size->base *= factor;
        size->variance *= factor;
    }
}

void ParticleSystem::setTexture(Texture* texture, const Rect& textureRect) {
    m_texture = texture;
    m_textureRect = textureRect;
}

void ParticleSystem::restart() {
    m_particles.clear();
    m_emitting = true;
    m_elapsed = 0;
    m_backlog = 0;
}

int ParticleSystem::getParticleCount() const {
    return static_cast<int>(m_particles.size());
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate(kUpdatePriority);
}

void ParticleSystem::update(float dt) {
    if (m_emitting) emit(dt);
    for (Particle& particle : m_particles) particle.age += dt;
    // Written as a negation so that a life that is not a number ends the particle too.
    std::erase_if(m_particles, [](const Particle& particle) { return !(particle.age < particle.life); });
    for (Particle& particle : m_particles) {
        std::visit([&](const auto& mode) { particle.move(mode, dt); }, m_config.mode);
    }
}

void ParticleSystem::emit(float dt) {
    // What finds no room is not owed later, and a rate that is not a number emits nothing.
    const float room = static_cast<float>(m_config.totalParticles - getParticleCount());
    const float due = m_config.emissionRate * dt;
    // At 50 a second and 0.016 seconds a frame, 0.8 is owed, then 1.6: one particle comes and 0.6
    // stays. An infinite rate is cut to the room, and a full emitter's backlog falls to 0.
    if (due > 0) m_backlog = std::min(m_backlog + due, room);
    if (m_backlog >= 1) {
        const Vec2 emitterPosition = getNodeToRestingSpace().apply(Vec2());
        for (; m_backlog >= 1; m_backlog -= 1) m_particles.push_back(makeParticle(emitterPosition));
    }

    m_elapsed += dt;
    // The update that passes the duration has already emitted its full share.
    if (m_config.duration != ParticleConfig::kForever && m_elapsed > m_config.duration) stop();
}

ParticleSystem::Particle ParticleSystem::makeParticle(Vec2 emitterPosition) {
    const auto rollRamp = [this](Varied<float> start, Varied<float> end) {
        const float first = roll(start);
        // An end that equals the start takes the start's rolled value, not a second roll, so the
        // size stays constant.
        return Ramp{first, end.base == ParticleConfig::kSameAsStart ? first : roll(end)};
    };
    const auto& [source, spread] = m_config.sourcePosition;

    Particle particle;
    particle.life = roll(m_config.life);
    particle.birthplace = emitterPosition;
    // Brace lists are evaluated from left to right, which keeps the order of the rolls fixed on
    // every compiler.
    particle.position = particle.source = {roll({source.x, spread.x}), roll({source.y, spread.y})};
    particle.width = rollRamp(m_config.startWidth, m_config.endWidth);
    particle.height = rollRamp(m_config.startHeight, m_config.endHeight);
    particle.spin = {roll(m_config.startSpin), roll(m_config.endSpin)};
    particle.startColor = rollColor(m_config.startColor);
    particle.endColor = rollColor(m_config.endColor);
    particle.angle = roll(m_config.angle);

    if (const auto* gravity = std::get_if<GravityMode>(&m_config.mode)) {
        particle.velocity = Heading(particle.angle) * roll(gravity->speed);
        particle.radialAcceleration = roll(gravity->radialAcceleration);
        particle.tangentialAcceleration = roll(gravity->tangentialAcceleration);
        if (gravity->rotationFollowsDirection) particle.turn = -particle.angle;
    } else {
        const auto& orbit = std::get<RadiusMode>(m_config.mode);
        particle.radius = rollRamp(orbit.startRadius, orbit.endRadius);
        particle.degreesPerSecond = roll(orbit.rotationPerSecond);
    }
    return particle;
}

Transform ParticleSystem::getNodeToRestingSpace() const {
    switch (m_config.positionType) {
        case ParticlePositionType::Free:
            return m_referenceNode ? m_referenceNode->getWorldToNodeTransform() * getNodeToWorldTransform()
                                   : getNodeToWorldTransform();
        case ParticlePositionType::Relative: return getNodeToParentTransform();
        case ParticlePositionType::Grouped: break;
    }
    return {};
}

float ParticleSystem::roll(Varied<float> value) {
    return value.base + value.variance * std::uniform_real_distribution<float>(-1, 1)(m_random);
}

Color4F ParticleSystem::rollColor(const Varied<Color4F>& color) {
    const auto channel = [&](float Color4F::*field) {
        // The variance may carry a channel out of range: 0.9 + 0.3 is cut to 1.
        return std::clamp(roll({color.base.*field, color.variance.*field}), 0.0f, 1.0f);
    };
    return {channel(&Color4F::r), channel(&Color4F::g), channel(&Color4F::b), channel(&Color4F::a)};
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    if (m_particles.empty() || !m_texture || m_texture->isEmpty()) return;
    const Transform restingToNode = getNodeToRestingSpace().inverse();
    const Rect picture = m_texture->toFractions(m_textureRect);
    // The normal blend adds the source as it is, so the colour must already carry its alpha; the
    // additive one has the alpha as its source factor and multiplies by it while blending.
    const bool premultiplies = m_opacityModifiesColor || m_blend == kBlendNormal;

    m_quads.clear();
    for (const Particle& particle : m_particles) {
        const float progress = particle.progress();
        const Size size(std::max(particle.width.at(progress), 0.0f), std::max(particle.height.at(progress), 0.0f));
        // A Free emitter that gave birth at x = 100 and has since moved to 130 finds the
        // birthplace at -30 in its own space, and toWorld brings that back to 100.
        const Vec2 center = restingToNode.apply(particle.birthplace) + particle.position;
        const Vec2 axis = Heading(-(particle.spin.at(progress) + particle.turn));
        const Transform toNode{axis.x, axis.y, -axis.y, axis.x, center.x, center.y};
        const Color4 color =
            Modulate(ToBytes(Mix(particle.startColor, particle.endColor, progress)), {getColor(), getOpacity()});
        m_quads.push_back(
            MakeQuad({-size.center(), size}, toWorld * toNode, picture, premultiplies ? Premultiplied(color) : color));
    }
    renderer.drawQuads(*m_texture, m_blend, m_quads);
}

}  // namespace engine

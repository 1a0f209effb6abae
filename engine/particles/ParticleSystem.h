// A node that emits, moves and draws particles. It emits from the moment it is on stage.
#pragma once

#include <random>
#include <vector>

#include "engine/particles/ParticleConfig.h"
#include "engine/render/Blend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    // No emitter holds more, whatever its configuration asks for.
    static constexpr int kMaxParticles = 10000;

    explicit ParticleSystem(const ParticleConfig& config);
    ~ParticleSystem() override;

    const ParticleConfig& getConfig() const { return m_config; }
    // Multiplies the widths and heights of the particles to come, and their variances.
    void scaleParticleSizes(float factor);

    // The rectangle is in image pixels, y down.
    void setTexture(Texture* texture, const Rect& textureRect);
    Texture* getTexture() const { return m_texture; }
    Blend getBlend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }
    // Lets a particle's alpha darken its colour under every blend; the normal blend always needs that and does it.
    void setOpacityModifiesColor(bool modifies) { m_opacityModifiesColor = modifies; }

    // Free particles then stay put in this node's space, a scrolling map's for instance, and not in the world's.
    // The node is not retained and must outlive the system.
    void setReferenceNode(const Node* node) { m_referenceNode = node; }

    // Removes all particles and emits from the start.
    void restart();
    // Ends the emitting; the particles live out their lives.
    void stop() { m_emitting = false; }
    bool isEmitting() const { return m_emitting; }
    bool isFinished() const { return !m_emitting && getParticleCount() == 0; }
    int getParticleCount() const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle;

    void emit(float dt);
    Particle makeParticle(Vec2 emitterPosition);
    Transform getNodeToRestingSpace() const;
    float roll(Varied<float> value);
    Color4F rollColor(const Varied<Color4F>& color);

    ParticleConfig m_config;
    Retained<Texture> m_texture;
    Rect m_textureRect;
    Blend m_blend = kBlendNormal;
    bool m_opacityModifiesColor = false;
    const Node* m_referenceNode = nullptr;

    bool m_emitting = true;
    float m_elapsed = 0;
    // The fraction of a particle that is owed.
    float m_backlog = 0;
    // Its own, so that a visual effect never changes the game's dice.
    std::minstd_rand m_random;
    std::vector<Particle> m_particles;
    std::vector<Quad> m_quads;
};

}  // namespace engine

// Holds the particle systems of one particle file, so that they are placed, started and stopped together.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class ParticleBatch;
class ParticleSystem;
class Texture;
}  // namespace engine

class NParticle : public engine::Node {
public:
    // With a texture, the systems go under one batch node for it.
    static engine::Retained<NParticle> createParticle(engine::Texture* texture = nullptr);

    void Init(engine::Texture* texture);
    void Clear();
    // The batch node, which is made if there is none yet. Null for a null texture.
    engine::ParticleBatch* CreateBatchNode(engine::Texture* texture);
    engine::ParticleBatch* GetBatchNode() const { return m_ParticleBatchNode; }

    void AddParticle(engine::ParticleSystem* system);
    const std::vector<engine::Retained<engine::ParticleSystem>>& GetSystems() const { return m_Systems; }
    // Where the particle file wants the holder.
    engine::Vec2 GetOffset() const { return m_Offset; }
    void SetOffset(engine::Vec2 offset) { m_Offset = offset; }

    // Starts every system afresh.
    void Play();
    // Ends the emitting; the particles live out their lives.
    void Stop();
    bool IsFinish() const;
    void SetParticleScale(float scale);
    void setOpacity(std::uint8_t opacity) override;

private:
    std::vector<engine::Retained<engine::ParticleSystem>> m_Systems;
    engine::Retained<engine::ParticleBatch> m_ParticleBatchNode;
    engine::Vec2 m_Offset;
};

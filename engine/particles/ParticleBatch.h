// A parent for particle systems of one texture and one blend, which therefore draw in one call.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleBatch : public Node {
public:
    explicit ParticleBatch(Texture* texture) : m_texture(texture) {}

    Texture* getTexture() const { return m_texture; }
    // That of the first system added.
    Blend getBlend() const { return m_blend; }
    // Whether every system in it has finished.
    bool isFinished() const;

protected:
    void attachChild(Node* child, int z, int tag) override;

private:
    const Retained<Texture> m_texture;
    Blend m_blend = kBlendNormal;
};

}  // namespace engine

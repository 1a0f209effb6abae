// A parent for sprites that are cut from one texture. It only remembers which: the renderer does the batching.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteBatch : public Node {
public:
    explicit SpriteBatch(Texture* texture) : m_texture(texture) {}

    Texture* getTexture() const { return m_texture; }
    void setTexture(Texture* texture) { m_texture = texture; }

private:
    Retained<Texture> m_texture;
};

}  // namespace engine

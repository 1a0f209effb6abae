// A node that shows a rectangle of a texture.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// Anchored at its centre. Without a texture, or with one that is still empty, it has a size and draws its children.
class Sprite : public Node {
public:
    Sprite();
    // Shows all of the texture.
    explicit Sprite(Texture* texture);
    Sprite(Texture* texture, const Rect& textureRect);

    Texture* getTexture() const { return m_texture; }
    // Keeps the rectangle and the size.
    void setTexture(Texture* texture) { m_texture = texture; }

    // In image pixels, y down. Its size becomes the node's size.
    const Rect& getTextureRect() const { return m_textureRect; }
    void setTextureRect(const Rect& rect);

    // A flip mirrors the picture only, neither the anchor nor the children.
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    bool isFlippedY() const { return m_flippedY; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }

    Blend getBlend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }

    // A mark for the sprite's owner: the texture arrived from the background after the sprite was set up.
    bool hasLateTexture() const { return m_lateTexture; }
    void setLateTexture(bool late) { m_lateTexture = late; }

    // The picture as `draw` would hand it over; nothing when there is none to show.
    std::optional<Quad> makeQuad(const Renderer& renderer, const Transform& toWorld) const;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Retained<Texture> m_texture;
    Rect m_textureRect;
    Blend m_blend = kBlendNormal;
    bool m_flippedX = false;
    bool m_flippedY = false;
    bool m_lateTexture = false;
};

}  // namespace engine

/*
 * Turns a rectangle of a texture into one quad for the renderer. The rectangle also sets the
 * node's content size. Drawing leaves both the geometry and the question of whether there is
 * anything to show to the quad builder.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

// Filtering reaches half a pixel beyond the point it samples, into the neighbouring frame of a sheet.
Rect WithoutRim(const Rect& rect) {
    // A side of 10 starting at 20 becomes 9 starting at 20.5. A side of one pixel or less shrinks
    // to zero at its middle, never below.
    const Size rim(std::min(rect.size.width, 1.0f), std::min(rect.size.height, 1.0f));
    return {rect.origin + rim.center(), rect.size - rim};
}

}  // namespace

Sprite::Sprite() : Sprite(nullptr, {}) {}

Sprite::Sprite(Texture* texture) : Sprite(texture, {{}, texture ? texture->getSize() : Size()}) {}

Sprite::Sprite(Texture* texture, const Rect& textureRect) : m_texture(texture) {
    setAnchorPoint({0.5f, 0.5f});
    setTextureRect(textureRect);
}

void Sprite::setTextureRect(const Rect& rect) {
    m_textureRect = rect;
    setContentSize(rect.size);
}

std::optional<Quad> Sprite::makeQuad(const Renderer& renderer, const Transform& toWorld) const {
    const Size size = m_textureRect.size;
    if (!m_texture || m_texture->isEmpty() || size.width <= 0 || size.height <= 0) return std::nullopt;

    const bool exact = renderer.isPixelExact(toWorld);
    Rect pixels = exact ? m_textureRect : WithoutRim(m_textureRect);
    // The start moves to the far edge and the extent turns negative: x 20 with width 10 becomes x
    // 30 with width -10.
    if (m_flippedX) pixels = {pixels.maxX(), pixels.minY(), -pixels.size.width, pixels.size.height};
    if (m_flippedY) pixels = {pixels.minX(), pixels.maxY(), pixels.size.width, -pixels.size.height};
    // The quad keeps the full size even when the sampled pixels were trimmed.
    return MakeQuad({{}, size}, exact ? renderer.snapToPixel(toWorld) : toWorld, m_texture->toFractions(pixels),
                    Premultiplied({getColor(), getOpacity()}));
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (const std::optional<Quad> quad = makeQuad(renderer, toWorld)) {
        renderer.drawQuads(*m_texture, m_blend, {&*quad, 1});
    }
}

}  // namespace engine

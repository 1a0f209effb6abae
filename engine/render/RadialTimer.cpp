/*
 * Builds the sector as a fan of up to five triangles around the picture's centre, split where the
 * rim turns a corner. The sprite's quad is fetched anew at each draw and interpolated along its
 * edges, so the slices follow its place in the world and in the texture.
 */
#include "engine/render/RadialTimer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Where the hand, in turns from twelve, passes the picture's corners, and where it stops.
constexpr std::array kCornerTurns = {0.125f, 0.375f, 0.625f, 0.875f, 1.0f};
constexpr Vec2 kCenter(0.5f, 0.5f);

// Where the hand leaves the unit square.
Vec2 RimPoint(float turns) {
    // Dividing by the longer component puts the point on the square's edge: an eighth of a turn
    // gives (1, 1), the top right corner.
    const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    return kCenter + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

// Reads corners 0, 1 and 3 only, so the quad must be a parallelogram of one colour.
Vertex VertexAt(const Quad& quad, Vec2 point) {
    const Vertex& corner = quad[0];
    const auto mix = [&](Vec2 Vertex::*field) {
        return corner.*field + (quad[1].*field - corner.*field) * point.x + (quad[3].*field - corner.*field) * point.y;
    };
    return {mix(&Vertex::position), mix(&Vertex::texture), corner.color};
}

}  // namespace

RadialTimer::RadialTimer(Sprite* sprite) : m_sprite(sprite) {
    setAnchorPoint(kCenter);
    if (sprite) setContentSize(sprite->getContentSize());
}

// A NaN fails the comparison and becomes 0 as well.
void RadialTimer::setPercentage(float percentage) {
    m_percentage = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void RadialTimer::draw(Renderer& renderer, const Transform& toWorld) {
    const std::optional<Quad> picture = m_sprite ? m_sprite->makeQuad(renderer, toWorld) : std::nullopt;
    if (!picture) return;

    const auto rim = [&](float turns) { return VertexAt(*picture, RimPoint(m_reversed ? -turns : turns)); };
    const float sweep = m_percentage / kFull;
    float from = 0;
    // At 25 percent this draws 0 to 0.125 and 0.125 to 0.25, then stops.
    for (const float corner : kCornerTurns) {
        if (from >= sweep) break;
        const Vertex end = rim(std::min(corner, sweep));
        // A quad with a doubled corner is a triangle.
        const Quad slice = {VertexAt(*picture, kCenter), rim(from), end, end};
        renderer.drawQuads(*m_sprite->getTexture(), m_sprite->getBlend(), {&slice, 1});
        from = corner;
    }
}

}  // namespace engine

/*
 * Computes overlaps and bounding boxes of rectangles, and maps rectangles through affine
 * transforms or finds the transform that undoes one. Nothing here changes its operands.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    const float right = std::min(maxX(), other.maxX());
    const float top = std::min(maxY(), other.maxY());
    // Without the clamp, spans 0 to 10 and 20 to 30 would give a width of -10.
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

// An empty rectangle still counts with its origin, so uniting with a default Rect stretches the
// result to (0, 0).
Rect Rect::united(const Rect& other) const {
    const float left = std::min(minX(), other.minX());
    const float bottom = std::min(minY(), other.minY());
    return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

// All four corners are needed, since a rotation or a negative scale can make any of them the
// extreme one.
Rect Transform::apply(const Rect& rect) const {
    const Vec2 p = apply(rect.origin);
    const Vec2 q = apply(Vec2(rect.maxX(), rect.minY()));
    const Vec2 r = apply(Vec2(rect.minX(), rect.maxY()));
    const Vec2 s = apply(Vec2(rect.maxX(), rect.maxY()));
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) return {};
    // The offset is the inverted linear part applied to (-tx, -ty). Scaling by 2 and moving x by
    // 10 inverts to scaling by 0.5 and moving by -5: 3 maps to 16, and 16 back to 3.
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine

#include "desktop/FriendPhoto.h"

namespace desktop {
namespace {

// Towards white by a quarter, so that the figure stands out on any background.
engine::Color3 Lighter(engine::Color3 color) {
    const auto lift = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel + (255 - channel) / 4 * 3); };
    return {lift(color.r), lift(color.g), lift(color.b)};
}

}  // namespace

engine::Image PaintFriendPhoto(engine::Color3 background, int size) {
    engine::Image photo(size, size, engine::Color4(background));
    const engine::Color4 figure(Lighter(background));
    // In fractions of the side: the head a circle, the shoulders the top of an ellipse that the bottom edge cuts.
    const float side = static_cast<float>(size);
    const float headX = 0.5f * side, headY = 0.38f * side, headRadius = 0.2f * side;
    const float bodyX = 0.5f * side, bodyY = 1.0f * side, bodyWidth = 0.38f * side, bodyHeight = 0.36f * side;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float hx = px - headX, hy = py - headY;
            const float bx = (px - bodyX) / bodyWidth, by = (py - bodyY) / bodyHeight;
            if (hx * hx + hy * hy <= headRadius * headRadius || bx * bx + by * by <= 1.0f) photo.setPixel(x, y, figure);
        }
    }
    return photo;
}

}  // namespace desktop

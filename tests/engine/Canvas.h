// Draws nodes into a small real frame and reads its pixels back.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <ostream>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/window/Window.h"

namespace engine {

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand in engine.
// The unary plus promotes a channel to int, which prints a byte as a number and not as a
// character.
inline void PrintTo(const Color3& color, std::ostream* out) {
    *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ')';
}

}  // namespace engine

namespace test {

// Each channel is compared on its own, so 128 matches 126 but not 125, however close the other two
// are.
MATCHER_P(IsAbout, color, "") {
    constexpr int kTolerance = 2;
    return std::abs(arg.r - color.r) <= kTolerance && std::abs(arg.g - color.g) <= kTolerance &&
           std::abs(arg.b - color.b) <= kTolerance;
}

// The colour is premultiplied by its alpha before it goes into the image, so a translucent colour
// is stored darker than it was given.
inline engine::Retained<engine::Texture> SolidTexture(engine::Color4 color) {
    return engine::Make<engine::Texture>(engine::Image(1, 1, engine::Premultiplied(color)));
}

// A sprite that stretches all of the texture over the area.
inline engine::Retained<engine::Sprite> Stretched(const engine::Retained<engine::Texture>& texture,
                                                  const engine::Rect& area) {
    auto sprite = engine::Make<engine::Sprite>(texture.get());
    sprite->setPosition(area.center());
    // The scale is the area divided by the texture's size: a texture of 1 × 1 over an area of 40 ×
    // 20 gets 40 and 20.
    sprite->setScaleXY(area.size.width / texture->getSize().width, area.size.height / texture->getSize().height);
    return sprite;
}

// Pixel and Count read m_picture, so they show the frame of the latest Paint or Draw, and one of
// the two has to run first.
class Canvas : public testing::Test {
protected:
    static constexpr int kSide = 100;
    static constexpr engine::Rect kAll{0, 0, kSide, kSide};

    // The world is `visibleSize` large, whatever the frame.
    template <class Drawing>
    void Paint(Drawing drawing, engine::Size visibleSize = kAll.size) {
        engine::Renderer& renderer = *m_window->beginFrame(visibleSize);
        drawing(renderer);
        // Read back before endFrame, while the frame just drawn is still the current one.
        m_picture = renderer.readPixels();
        m_window->endFrame(0);
    }
    void Draw(engine::Size visibleSize = kAll.size) {
        Paint([this](engine::Renderer& renderer) { m_root->visit(renderer, {}); }, visibleSize);
    }

    // From the bottom-left corner, like the world.
    engine::Color3 Pixel(int x, int y) const { return m_picture.getPixel(x, kSide - 1 - y).rgb(); }
    // Counts exact matches, unlike IsAbout, so blended edges are left out. The upper bounds are
    // excluded: kAll covers 0 to 99 on both axes, which is 10000 pixels.
    int Count(engine::Color3 color, const engine::Rect& area = kAll) const {
        int count = 0;
        for (int y = area.minY(); y < area.maxY(); ++y) {
            for (int x = area.minX(); x < area.maxX(); ++x) count += Pixel(x, y) == color;
        }
        return count;
    }
    int DrawCalls() const { return m_window->getRenderer().getDrawCalls(); }

    // Declared first and so destroyed last: the nodes under m_root are let go while the window
    // still exists.
    engine::Retained<engine::Window> m_window = engine::Make<engine::Window>("test", kAll.size);
    engine::Retained<engine::Node> m_root = engine::Make<engine::Node>();
    engine::Image m_picture;
};

}  // namespace test

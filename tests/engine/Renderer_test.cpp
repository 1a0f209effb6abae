/*
 * Draws small scenes on a 100 x 100 canvas and checks pixels, pixel counts and draw calls. Tests
 * of nodes add them to the root and call Draw; tests of the renderer itself pass their commands to
 * Paint. Shapes are chosen so that each area can be worked out by hand, and exact counts also
 * catch stray or blurred pixels at the edges.
 */
#include "engine/render/Renderer.h"

#include "engine/render/ColorLayer.h"
#include "engine/render/RadialTimer.h"
#include "tests/engine/Canvas.h"

namespace engine {
namespace {

using test::IsAbout;
using test::SolidTexture;
using test::Stretched;
using Drawing = test::Canvas;

// An opaque fill without an offset, so whatever limits its area is the scissor or stencil in
// force.
void Fill(Renderer& renderer, const Rect& area, Color3 color) {
    renderer.fillRect(area, {}, Color4F(color));
}

// Red and green in the top row, blue and clear in the bottom one.
Retained<Texture> FourPixels() {
    Image image(2, 2);
    image.setPixel(0, 0, kRed);
    image.setPixel(1, 0, kGreen);
    image.setPixel(0, 1, kBlue);
    return Make<Texture>(image);
}

// Squares of 20, 40, 60 and 80 share a corner, so each step along the diagonal leaves one more of
// them behind. Blue and white have the same order and are drawn as they were added; red is added
// between them but goes behind the parent.
TEST_F(Drawing, NegativeChildrenLieBehindTheirParentAndTheRestInFront) {
    const auto parent = Make<ColorLayer>(kGreen, Size(60, 60));
    parent->addChild(Stretched(SolidTexture(kBlue), {0, 0, 40, 40}), 0);
    parent->addChild(Stretched(SolidTexture(kRed), {0, 0, 80, 80}), -1);
    parent->addChild(Stretched(SolidTexture(kWhite), {0, 0, 20, 20}), 0);
    m_root->addChild(parent);

    Draw();

    EXPECT_EQ(Pixel(10, 10), kWhite);
    EXPECT_EQ(Pixel(30, 30), kBlue);
    EXPECT_EQ(Pixel(50, 50), kGreen);
    EXPECT_EQ(Pixel(70, 70), kRed);
    EXPECT_EQ(Pixel(90, 90), kBlack);
}

TEST_F(Drawing, BlendsCombineASpriteWithWhatIsBehindIt) {
    const struct {
        Blend blend;
        std::uint8_t opacity;
        Color3 expected;
    } cases[] = {
        {kBlendNormal, 255, {200, 100, 0}},
        {kBlendNormal, 128, {150, 100, 50}},
        {kBlendAdditive, 255, {255, 200, 100}},
        {kBlendMultiply, 255, {78, 39, 0}},
    };
    // White, so that the sprite's colour is exactly the tint it is given.
    const auto sprite = Stretched(SolidTexture(kWhite), kAll);
    sprite->setColor({200, 100, 0});
    m_root->addChild(Make<ColorLayer>(Color3{100, 100, 100}, kAll.size));
    m_root->addChild(sprite);

    // Over a grey of 100, opacity 128 takes about half of each: (200 + 100) / 2 = 150. Adding
    // gives 300, held at 255. Multiplying gives 100 * 200 / 255 = 78.
    for (const auto& [blend, opacity, expected] : cases) {
        sprite->setBlend(blend);
        sprite->setOpacity(opacity);
        Draw();
        EXPECT_THAT(Pixel(50, 50), IsAbout(expected));
    }
}

TEST_F(Drawing, AFillAppliesItsAlphaOnceUnderEitherBlend) {
    Paint([](Renderer& renderer) {
        Fill(renderer, kAll, kBlue);
        renderer.fillRect({0, 0, 50, 100}, {}, {1, 0, 0, 0.5f});
        renderer.fillRect({50, 0, 50, 100}, {}, {1, 0, 0, 0.5f}, kBlendAdditive);
    });

    // Alpha applied twice would leave a red of 64 instead of 128. The additive half keeps the full
    // blue behind it.
    EXPECT_THAT(Pixel(25, 50), IsAbout(Color3{128, 0, 127}));
    EXPECT_THAT(Pixel(75, 50), IsAbout(Color3{128, 0, 255}));
}

TEST_F(Drawing, ASpriteShowsItsRectangleUprightAndFlipsOnlyItsPicture) {
    const auto sprite = Make<Sprite>(FourPixels().get());
    sprite->setAnchorPoint({});
    // Rounds to pixel 10, 10, so the picture covers pixels 10 and 11 each way, with its top row at
    // y 11.
    sprite->setPosition({10.3f, 9.8f});
    sprite->addChild(Stretched(SolidTexture(kWhite), {5, 0, 1, 1}));
    m_root->addChild(sprite);

    Draw();
    EXPECT_EQ(Pixel(10, 11), kRed) << "sharp, although placed between pixels";
    EXPECT_EQ(Pixel(11, 11), kGreen);
    EXPECT_EQ(Pixel(10, 10), kBlue);

    sprite->setFlippedX(true);
    Draw();
    EXPECT_EQ(Pixel(11, 11), kRed);
    // The child stays 5 to the right of the sprite's corner: flipping swaps the picture's columns,
    // not the places of children.
    EXPECT_EQ(Pixel(15, 10), kWhite);

    sprite->setFlippedY(true);
    Draw();
    EXPECT_EQ(Pixel(11, 10), kRed);
}

TEST_F(Drawing, AStretchedFrameTakesNoColourFromItsNeighbours) {
    const auto sprite = Make<Sprite>(FourPixels().get(), Rect(1, 0, 1, 1));
    sprite->setPosition(kAll.center());
    // One green pixel grows to fill the canvas. Any smoothing across the frame's edge would mix in
    // red or the clear pixel and lower the count.
    sprite->setScale(kSide);
    m_root->addChild(sprite);

    Draw();

    EXPECT_EQ(Count(kGreen), kSide * kSide);
}

TEST_F(Drawing, ASpriteShowsItsChildrenAtOnceAndItsPictureWhenTheImageArrives) {
    const auto texture = Make<Texture>();
    // The texture is still empty, so the frame given here is what sets the sprite's size.
    const auto sprite = Make<Sprite>(texture.get(), Rect(0, 0, 20, 20));
    sprite->setAnchorPoint({});
    sprite->addChild(Stretched(SolidTexture(kWhite), {0, 0, 5, 5}));
    m_root->addChild(sprite);

    Draw();
    EXPECT_EQ(Count(kBlack), kSide * kSide - 25);

    texture->setImage(Image(20, 20, kRed));
    Draw();
    EXPECT_EQ(Count(kRed), 400 - 25);

    // Images count rows from the top and the canvas from the bottom: rows 0 to 2 of a picture 20
    // high land at y 17 to 19.
    texture->paste(Image(2, 3, kBlue), 10, 0);
    Draw();
    EXPECT_EQ(Count(kBlue, {10, 17, 2, 3}), 6);
}

TEST_F(Drawing, QuadsShareACallAcrossOthersUnlessTheyOverlapThem) {
    const auto button = SolidTexture(kRed);
    const auto caption = SolidTexture(kGreen);
    // Each caption overlaps its own button but no other, so the five buttons can go in one call
    // and the five captions in a second, although they are added in turn.
    for (int column = 0; column < 5; ++column) {
        m_root->addChild(Stretched(button, {column * 20, 0, 20, 20}));
        m_root->addChild(Stretched(caption, {column * 20 + 5, 5, 10, 10}));
    }
    m_root->addChild(Stretched(SolidTexture(kBlue), {200, 0, 10, 10}));

    Draw();
    EXPECT_EQ(DrawCalls(), 2) << "what lies off the screen costs nothing";
    EXPECT_EQ(Count(kGreen), 5 * 100);

    // This button lies over the first caption, so it cannot join the earlier buttons without
    // ending up beneath that caption. It costs a third call and hides 100 green pixels.
    m_root->addChild(Stretched(button, {0, 0, 20, 20}));
    Draw();
    EXPECT_EQ(DrawCalls(), 3);
    EXPECT_EQ(Count(kGreen), 4 * 100);
}

TEST_F(Drawing, MoreQuadsThanOneCallCanIndexAreAllDrawn) {
    Paint([](Renderer& renderer) {
        // Four corners for each of these 16,384 quads make 65,536, as many as a 16-bit index can
        // tell apart. The one quad after them therefore needs a second call, though texture and
        // blend are the same.
        const std::vector<Quad> filler(0x4000, MakeQuad({0, 0, 1, 1}, {}, {0, 0, 1, 1}, kRed));
        const Quad last = MakeQuad({50, 50, 10, 10}, {}, {0, 0, 1, 1}, kGreen);
        const auto texture = SolidTexture(kWhite);
        renderer.drawQuads(*texture, kBlendNormal, filler);
        renderer.drawQuads(*texture, kBlendNormal, {&last, 1});
    });

    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_EQ(Count(kGreen), 100);
}

TEST_F(Drawing, NestedScissorsIntersectAndRestoreInAStretchedWorld) {
    // The world is 50 units wide on 100 pixels, so each unit is 2 pixels and each area counts four
    // times over.
    const Size halfTheFrame(50, 50);
    Paint(
        [](Renderer& renderer) {
            renderer.pushScissor({5, 5, 20, 20});
            Fill(renderer, kAll, kRed);
            // Meets the outer scissor from 15 to 25, which is 10 units or 20 pixels each way: the
            // 400 green pixels.
            renderer.pushScissor({15, 15, 30, 30});
            Fill(renderer, kAll, kGreen);
            // Shares nothing with the scissors around it, so the white fill must leave no pixel.
            renderer.pushScissor({40, 40, 5, 5});
            Fill(renderer, kAll, kWhite);
            renderer.popScissor();
            renderer.popScissor();
            // Back under the first scissor alone: from 5 to 10 remains of this fill, 10 x 10
            // pixels.
            Fill(renderer, {0, 0, 10, 10}, kBlue);
            renderer.popScissor();
            // With no scissor left, the fill reaches the far corner, which the first one would
            // have shut out.
            Fill(renderer, {45, 45, 5, 5}, kYellow);
        },
        halfTheFrame);

    EXPECT_EQ(Count(kGreen), 400);
    EXPECT_EQ(Count(kGreen, {30, 30, 20, 20}), 400);
    EXPECT_EQ(Count(kBlue), 100);
    EXPECT_EQ(Count(kRed), 1600 - 400 - 100);
    EXPECT_EQ(Count(kWhite), 0);
    EXPECT_EQ(Count(kYellow), 100);
}

TEST_F(Drawing, StencilsNestInvertAndLeaveNoTrace) {
    const auto white = SolidTexture(kWhite);
    const auto left = Stretched(white, {0, 0, 50, 100});
    const auto bottom = Stretched(white, {0, 0, 100, 40});
    const auto corner = Stretched(white, {90, 90, 10, 10});
    // Where a mask covers a pixel twice, it still counts once.
    left->addChild(Stretched(white, {0, 0, 1, 1}));

    Paint([&](Renderer& renderer) {
        renderer.pushStencil(left, {});
        renderer.pushStencil(bottom, {});
        Fill(renderer, kAll, kRed);
        renderer.popStencil();
        // The same mask inverted inside the left one: green gets the part of the left half above y
        // 40.
        renderer.pushStencil(bottom, {}, Renderer::kNoAlphaTest, true);
        Fill(renderer, kAll, kGreen);
        renderer.popStencil();
        // Under the left mask alone, x 45 to 50 remains: 50 pixels, of which 25 cover red and 25
        // cover green.
        Fill(renderer, {45, 35, 10, 10}, kYellow);
        renderer.popStencil();
        // The corner lies outside the left mask, so blue shows there only if the earlier stencils
        // were fully undone.
        renderer.pushStencil(corner, {});
        Fill(renderer, kAll, kBlue);
        renderer.popStencil();
        // Without a mask node nothing is let through, rather than everything.
        renderer.pushStencil(nullptr, {});
        Fill(renderer, kAll, kWhite);
        renderer.popStencil();
    });

    EXPECT_EQ(Count(kRed), 50 * 40 - 25);
    EXPECT_EQ(Count(kGreen), 50 * 60 - 25);
    EXPECT_EQ(Count(kYellow), 50);
    EXPECT_EQ(Count(kBlue), 100);
    EXPECT_EQ(Count(kWhite), 0);
}

TEST_F(Drawing, AnAlphaThresholdClosesTheClearPartsOfAMask) {
    const auto mask = Stretched(FourPixels(), kAll);
    const auto paintThrough = [&](float threshold) {
        Paint([&](Renderer& renderer) {
            renderer.pushStencil(mask, {}, threshold);
            Fill(renderer, kAll, kWhite);
            renderer.popStencil();
        });
    };

    // The bottom right pixel of the mask is clear and falls below the threshold. Without the alpha
    // test the mask's shape alone counts, clear part included.
    paintThrough(0.5f);
    EXPECT_EQ(Pixel(5, 95), kWhite);
    EXPECT_EQ(Pixel(95, 5), kBlack);

    paintThrough(Renderer::kNoAlphaTest);
    EXPECT_EQ(Count(kWhite), kSide * kSide);
}

TEST_F(Drawing, ARadialTimerSweepsFromTwelve) {
    const auto timer = Make<RadialTimer>(Make<Sprite>(Make<Texture>(Image(kSide, kSide, kRed)).get()).get());
    timer->setPosition(kAll.center());
    m_root->addChild(timer);
    const auto show = [&](float percentage) {
        timer->setPercentage(percentage);
        Draw();
        return Count(kRed);
    };

    EXPECT_EQ(show(0), 0);
    // More than 100 is held at a full turn.
    EXPECT_EQ(show(170), kSide * kSide);
    // A quarter of a turn clockwise is the top right quarter, 50 x 50 pixels.
    EXPECT_EQ(show(25), 2500);
    EXPECT_EQ(Pixel(75, 75), kRed);

    timer->setReverseDirection(true);
    // Anticlockwise, 62.5% covers both left quarters and half of the bottom right one. That half
    // ends on a diagonal, so its pixel count is given some room.
    EXPECT_NEAR(show(62.5f), 6250, 50);
    EXPECT_EQ(Pixel(25, 75), kRed);
    EXPECT_EQ(Pixel(75, 75), kBlack);
}

TEST_F(Drawing, ATextureOutlivesItsWindowAndShowsInTheNext) {
    m_root->addChild(Stretched(SolidTexture(kRed), kAll));
    Draw();

    // Released first, because a plain assignment would create the second window while the first
    // one still exists.
    m_window.reset();
    m_window = Make<Window>("second", kAll.size);
    Draw();

    EXPECT_EQ(Pixel(50, 50), kRed);
}

TEST_F(Drawing, ACaptureShowsTheSceneFade) {
    // Asked for before the frame begins; the picture is handed over through the callback, so no
    // Draw follows.
    m_window->captureNextFrame([this](const Image& picture) { m_picture = picture; });

    m_window->beginFrame(kAll.size)->fillRect(kAll, {}, Color4F(kWhite));
    m_window->endFrame(0.75f);

    // A fade of 0.75 leaves a quarter of the white: 255 / 4 is about 64.
    EXPECT_THAT(Pixel(50, 50), IsAbout(Color3{64, 64, 64}));
}

}  // namespace
}  // namespace engine

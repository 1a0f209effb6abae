/*
 * Places pictures in the shared atlas and checks what the sharing must give: one draw call, exact
 * colours, and pages that are reused and released. The atlas outlives each test, so page counts
 * are compared with the count at the start, not with a fixed number. A place belongs to its
 * texture and is given back when that texture goes, so how long the test holds each handle
 * matters.
 */
#include "engine/render/TextureAtlas.h"

#include <vector>

#include "engine/render/ColorLayer.h"
#include "tests/engine/Canvas.h"

namespace engine {
namespace {

using Atlas = test::Canvas;

Retained<Texture> Placed(const Image& picture) {
    const auto texture = Make<Texture>();
    EXPECT_TRUE(TextureAtlas::instance().place(*texture, picture));
    return texture;
}

TEST_F(Atlas, PicturesOfManyFilesAndFillsBetweenThemShareOneCallWithoutBleeding) {
    const auto red = Placed(Image(3, 3, kRed));
    const auto green = Placed(Image(3, 3, kGreen));
    EXPECT_EQ(&red->getDrawn(), &green->getDrawn());
    EXPECT_EQ(red->getPixel(2, 2), kRed);
    EXPECT_TRUE(red->getImage().isEmpty()) << "the page holds the pixels";

    // Each overlaps the one before it, so only a shared texture lets them share a call.
    m_root->addChild(test::Stretched(red, {0, 0, 40, 40}));
    m_root->addChild(Make<ColorLayer>(kBlue, Size(30, 30)));
    // Covers 10 x 10 of the blue square's corner, and its own far corner goes under the last red
    // one.
    m_root->addChild(test::Stretched(green, {20, 20, 40, 40}));
    m_root->addChild(test::Stretched(red, {50, 50, 50, 50}));
    Draw();

    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_EQ(Count(kRed, {30, 0, 10, 20}), 10 * 20);
    EXPECT_EQ(Count(kBlue, {0, 0, 30, 30}), 30 * 30 - 10 * 10);
    EXPECT_EQ(Count(kGreen, {20, 30, 30, 20}), 30 * 20);
    EXPECT_EQ(Count(kGreen, {30, 20, 20, 30}), 20 * 30);
    EXPECT_EQ(Count(kRed, {50, 50, 50, 50}), 50 * 50);
}

TEST_F(Atlas, AFreedPlaceIsTakenAgainSoThatReloadingDoesNotGrowThePages) {
    TextureAtlas& atlas = TextureAtlas::instance();
    const auto kept = Placed(Image(600, 600, kRed));
    const int pages = atlas.getPageCount();
    // The returned handle is dropped at once, so each round frees its place before the next one
    // asks.
    for (int load = 0; load < 50; ++load) Placed(Image(600, 600, kGreen));
    EXPECT_EQ(atlas.getPageCount(), pages);

    const auto reloaded = Placed(Image(600, 600, kBlue));
    reloaded->setImage(Image(2, 2, kWhite));
    EXPECT_EQ(&reloaded->getDrawn(), reloaded.get()) << "a new image leaves the page";
    // The far corner of the kept picture would show if a reload had been written over it.
    EXPECT_EQ(kept->getPixel(599, 599), kRed);
}

TEST_F(Atlas, APageGoesWhenTheLastTextureOnItHasGone) {
    TextureAtlas& atlas = TextureAtlas::instance();
    const int pages = atlas.getPageCount();
    std::vector<Retained<Texture>> large;
    while (atlas.getPageCount() <= pages + 1) large.push_back(Placed(Image(1000, 1000, kRed)));
    // The last picture is the one that opened the second new page and lies there alone, so
    // dropping it must release that page.
    large.pop_back();
    EXPECT_EQ(atlas.getPageCount(), pages + 1);

    large.clear();
    EXPECT_EQ(atlas.getPageCount(), pages);
}

TEST_F(Atlas, APictureTooLargeForAPageIsRefused) {
    const auto texture = Make<Texture>();
    // One pixel over the limit on one side is enough, even with a height of 4.
    EXPECT_FALSE(TextureAtlas::instance().place(*texture, Image(TextureAtlas::kMaxPictureSide + 1, 4, kRed)));
    EXPECT_FALSE(TextureAtlas::instance().place(*texture, Image()));
    EXPECT_TRUE(texture->isEmpty());
}

}  // namespace
}  // namespace engine

/*
 * Loads pictures through the shared texture cache, at once and in the background, and checks who
 * holds them and when callbacks run. Background work takes two steps: decoding away from the main
 * thread, then a queued call that completes it there. NextFrame carries out both in that order,
 * and a test that stops after the first sees no completion.
 */
#include "engine/render/TextureCache.h"

#include <gmock/gmock.h>

#include "engine/base/MainThread.h"
#include "engine/io/Diagnostics.h"
#include "engine/io/FileUtils.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Textures : public testing::Test {
protected:
    Textures() {
        // The listener writes into this fixture, so the destructor must take it off again.
        SetDiagnosticListener([this](const Diagnostic& report) { m_reports.push_back(report.kind); });
        EXPECT_TRUE(Image(3, 2, {200, 100, 0, 128}).savePng(m_png));
    }
    ~Textures() override { SetDiagnosticListener({}); }

    void NextFrame() {
        m_cache.waitForBackground();
        DrainMainThreadCalls();
    }

    // Declared before the path, whose initial value is made from it.
    test::TempDir m_folder;
    const std::string m_png = m_folder.Path() / "picture.png";
    TextureCache& m_cache = TextureCache::instance();
    std::vector<Diagnostic::Kind> m_reports;
};

TEST_F(Textures, AFileIsDecodedOncePremultipliedAndDroppedWhenUnused) {
    Retained<Texture> texture = m_cache.load(m_png);

    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getSize(), Size(3, 2));
    // Colours are multiplied by alpha on loading: 200 * 128 / 255 is 100, and 100 becomes 50.
    EXPECT_EQ(texture->getPixel(2, 1), Color4(100, 50, 0, 128));
    // The test still holds the texture, so it is not unused yet and the next load returns the same
    // one.
    m_cache.removeUnused();
    EXPECT_EQ(m_cache.load(m_png), texture.get());

    texture.reset();
    m_cache.removeUnused();
    EXPECT_EQ(m_cache.find(m_png), nullptr);
}

TEST_F(Textures, ACallersOwnTextureIsFilledAndCachedUnderItsKey) {
    const auto named = Make<Texture>();
    const auto embedded = Make<Texture>();

    EXPECT_TRUE(m_cache.fillFromFile(*named, "named.sheet", m_png));
    EXPECT_TRUE(m_cache.fillFromBytes(*embedded, "embedded.sheet", *FileUtils::instance().read(m_png)));

    EXPECT_EQ(m_cache.find("named.sheet"), named.get());
    EXPECT_EQ(m_cache.find("embedded.sheet"), embedded.get());
    EXPECT_EQ(embedded->getSize(), Size(3, 2));
}

TEST_F(Textures, WhatIsMissingOrNoImageIsReportedAndNotCached) {
    const std::string junk = m_folder.Write("junk.png", "not a picture");

    EXPECT_EQ(m_cache.load("absent.png"), nullptr);
    EXPECT_EQ(m_cache.load(junk), nullptr);

    EXPECT_THAT(m_reports, ElementsAre(Diagnostic::Kind::MissingFile, Diagnostic::Kind::BadData));
}

TEST_F(Textures, TheBackgroundFillsFromInsideAFileAndCompletesEveryRequestOnce) {
    const Bytes png = *FileUtils::instance().read(m_png);
    // The picture starts after the 4 bytes of "head", which is the offset asked for below.
    const std::string sheet = m_folder.Write("sheet", "head" + std::string(png.begin(), png.end()) + "tail");
    std::vector<Size> arrived;
    const auto note = [&](Texture* texture) { arrived.push_back(texture->getSize()); };

    // Nobody else holds these textures.
    m_cache.fillAsync(*Make<Texture>(), sheet, {4, png.size()}, note);
    // Twice the picture's size lies past the end of the sheet. The request fails, yet must
    // complete, with its texture left empty.
    m_cache.fillAsync(*Make<Texture>(), sheet, {png.size() * 2, png.size()}, note);
    m_cache.waitForBackground();
    EXPECT_TRUE(arrived.empty());
    EXPECT_EQ(m_cache.find(sheet), nullptr);

    NextFrame();
    // A second frame would show any callback that ran twice.
    NextFrame();
    EXPECT_THAT(arrived, ElementsAre(Size(3, 2), Size()));
    // The failed request has not taken the place of the good texture under the same key.
    EXPECT_EQ(m_cache.find(sheet)->getSize(), Size(3, 2));
}

TEST_F(Textures, BackgroundLoadsOfOneFileShareATextureAndNeverCompleteInline) {
    std::vector<Texture*> arrived;
    const auto note = [&](Texture* texture) { arrived.push_back(texture); };
    m_cache.loadAsync(m_png, note);
    m_cache.loadAsync(m_png, note);
    m_cache.loadAsync("absent.png", note);
    NextFrame();

    // The texture is cached by now, but the callback still has to wait for the next frame.
    m_cache.loadAsync(m_png, note);
    EXPECT_EQ(arrived.size(), 3u);
    NextFrame();

    Texture* const shared = m_cache.find(m_png);
    ASSERT_NE(shared, nullptr);
    EXPECT_THAT(arrived, ElementsAre(shared, shared, nullptr, shared));
}

}  // namespace
}  // namespace engine

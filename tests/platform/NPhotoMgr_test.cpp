/*
 * Checks which panes receive a user's picture when downloads and loads end late, in another order
 * or after a pane is gone. A test asks for pictures, writes the file a download would have left,
 * reports the download as complete and then lets the texture load finish. Panes are matched to
 * pictures by user number, and the picture's file name comes from its URL.
 */
#include "platform/NPhotoMgr.h"

#include "engine/io/Diagnostics.h"
#include "engine/io/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "tests/support/DeviceTest.h"
#include "ui/toolkit/widgets/NUiPane.h"

namespace {

// Nothing listens there, so a test plays the end of each download itself.
const std::string kAnn = "http://127.0.0.1:1/ann.png";
const std::string kBob = "http://127.0.0.1:1/bob.png";

class Photos : public test::DeviceTest {
protected:
    // The placeholder's sheet is not loaded.
    Photos() {
        engine::SetDiagnosticListener([](const engine::Diagnostic&) {});
    }

    // The file has to exist before the download is reported as complete, which is why the calls
    // pass the result of this method straight on.
    static std::string Save(const std::string& url) {
        const std::string file = NPhotoMgr::GetPhotoFile(url);
        engine::Image(4, 4, engine::kRed).savePng(file);
        return file;
    }
    // The load runs in the background, and the frame after it lets the finished texture reach the
    // panes.
    static void FinishLoading() {
        engine::TextureCache::instance().waitForBackground();
        RunFrame();
    }
    // Compares texture pointers, so a pane that shows the placeholder or another user's picture
    // does not count.
    static bool Shows(const NUiPane* pane, const std::string& url) {
        const engine::Texture* photo = engine::TextureCache::instance().find(NPhotoMgr::GetPhotoFile(url));
        return photo && pane->getPaneSprite() && pane->getPaneSprite()->getTexture() == photo;
    }

    engine::Retained<NUiPane> m_Pane = NUiPane::createNUi();
    engine::Retained<NUiPane> m_OtherPane = NUiPane::createNUi();
};

TEST_F(Photos, EveryPaneThatWaitsForAUserGetsThePicture) {
    g_pNPhotoMgr->SetPhotoImg(m_Pane.get(), -7, kAnn);
    g_pNPhotoMgr->SetPhotoImg(m_OtherPane.get(), 7, kAnn);
    // The sign of the user number is dropped: -7 is kept as 7, so one completed download serves
    // both panes.
    EXPECT_EQ(g_pNPhotoMgr->GetPhotoInfo(m_Pane.get())->nUID, 7);

    g_pNPhotoMgr->OnPhotoDownComplete(7, Save(kAnn));
    FinishLoading();
    EXPECT_TRUE(Shows(m_Pane, kAnn));
    EXPECT_TRUE(Shows(m_OtherPane, kAnn));
}

// The first pane moves from a user still downloading to one whose file is on disk, and the late
// end of the first download must not replace it. The second pane moves to a user without a URL
// while its load is under way.
TEST_F(Photos, ARecycledPaneNeverShowsItsPreviousUser) {
    Save(kBob);
    g_pNPhotoMgr->SetPhotoImg(m_Pane.get(), 1, kAnn);
    g_pNPhotoMgr->SetPhotoImg(m_Pane.get(), 2, kBob);
    g_pNPhotoMgr->SetPhotoImg(m_OtherPane.get(), 2, kBob);
    g_pNPhotoMgr->SetPhotoImg(m_OtherPane.get(), 3, "");
    g_pNPhotoMgr->OnPhotoDownComplete(1, Save(kAnn));
    FinishLoading();
    EXPECT_TRUE(Shows(m_Pane, kBob));
    EXPECT_FALSE(Shows(m_OtherPane, kBob));
}

TEST_F(Photos, NothingReachesAFreedPane) {
    Save(kBob);
    // Kept only as a key to look up after the pane is freed. It must not be dereferenced then.
    NUiPane* const waiting = m_Pane;
    g_pNPhotoMgr->SetPhotoImg(waiting, 1, kAnn);
    g_pNPhotoMgr->SetPhotoImg(m_OtherPane.get(), 2, kBob);
    m_Pane.reset();
    m_OtherPane.reset();

    g_pNPhotoMgr->OnPhotoDownComplete(1, Save(kAnn));
    FinishLoading();
    EXPECT_EQ(g_pNPhotoMgr->GetPhotoInfo(waiting), nullptr);
}

TEST_F(Photos, AUrlWithoutAFileNameStartsNoDownload) {
    // The part after the last slash is empty or names a directory, so none of these gives a file
    // to save to.
    for (const char* url : {"", "http://127.0.0.1:1/", "http://127.0.0.1:1/.", "http://127.0.0.1:1/.."}) {
        g_pNPhotoMgr->SetPhotoImg(m_Pane.get(), 1, url);
        EXPECT_EQ(g_pNPhotoMgr->GetPhotoInfo(m_Pane.get()), nullptr) << url;
    }
    EXPECT_EQ(engine::HttpClient::instance().pendingCount(), 0u);
}

}  // namespace

#include "platform/NWebView.h"

#include <gmock/gmock.h>

#include "battle/stage/NStage.h"
#include "core/NIndicator.h"
#include "tests/support/DeviceTest.h"

namespace {

using testing::ElementsAre;

class WebView : public test::DeviceTest {
protected:
    // The size of the view fixes where the close button lies, and the tap in the notice test
    // relies on it.
    WebView() { engine::Director::instance().setView(engine::Make<engine::View>(engine::Size(1136, 640))); }

    // The fraction of 1.9 is cut off on the way to Java, which receives 1.
    static void Show(const std::string& url) { g_pNWebView->ShowWebView(url, 1.9f, 2, 300, 400, true); }
    static void Settle() {
        // The frame comes before the update, so that a report that has just been delivered is
        // acted on in the same round.
        for (int frame = 0; frame < 2; ++frame) {
            RunFrame();
            g_pNWebView->Update(0);
        }
    }
};

TEST_F(WebView, InputIsLockedUntilThePageReportsItsUrl) {
    EXPECT_FALSE(g_pNWebView->RemoveWebView());
    Show("http://127.0.0.1/a");
    EXPECT_THAT(m_Java.CallsOf("ShowWebView"), ElementsAre(ElementsAre(1, 2, 300, 400, true)));
    EXPECT_FALSE(IsInputEnabled());

    Settle();
    EXPECT_TRUE(IsInputEnabled());
    EXPECT_EQ(g_pNWebView->GetOpenedUrl(), "http://127.0.0.1/a");

    EXPECT_TRUE(g_pNWebView->RemoveWebView());
    EXPECT_FALSE(m_Java.IsWebViewShown());
    EXPECT_FALSE(g_pNWebView->RemoveWebView());
}

TEST_F(WebView, TheIndicatorBalancesWhenAPageIsReplacedOrClosedEarly) {
    Show("http://127.0.0.1/a");
    // Replaces the first page before its report has been handled. Two pages were asked for, yet
    // the count must end at 0.
    Show("http://127.0.0.1/b");
    Settle();
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
    g_pNWebView->RemoveWebView();

    Show("http://127.0.0.1/c");
    EXPECT_TRUE(g_pNWebView->RemoveWebView());
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
    // The report of the closed page may still come in now, and it must not lower the count below
    // 0.
    Settle();
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
}

TEST_F(WebView, TheCloseButtonGoesOnToTheScenesNextNotice) {
    g_pNStage->SetSceneType(eSCENE_TYPE::Title);
    g_pNWebView->AddTitleNotice("first");
    g_pNWebView->AddTitleNotice("second");
    g_pNWebView->AddLobbyNotice("lobby");
    const auto tapClose = [] {
        Settle();
        for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
            engine::Director::instance().getInput().touch(phase, 0, {1060, 600});
        }
        Settle();
    };

    // The first tap replaces "first" with "second" and the next one finds no more and hides the
    // view. The lobby's notice stays out because the scene is the title.
    g_pNWebView->StartTitleNotice();
    tapClose();
    EXPECT_EQ(m_Java.GetWebViewUrl(), "second");
    tapClose();
    EXPECT_FALSE(m_Java.IsWebViewShown());
    EXPECT_THAT(m_Java.TextsOf("UpdateURL"), ElementsAre("first", "second"));
}

// On a device the browser or the mail composer opens; the desktop names what would have opened, for a while.
TEST_F(WebView, AnOutsidePageOrMailIsNamedInANoticeThatGoesAway) {
    g_pNWebView->OpenURL("http://127.0.0.1/terms");
    RunFrame();
    EXPECT_EQ(m_Java.GetNotice(), "Opens outside the game: http://127.0.0.1/terms");
    g_pNWebView->SendEmail("help@example.org");
    EXPECT_EQ(m_Java.GetNotice(), "Writes a mail to help@example.org");
    EXPECT_FALSE(m_Java.IsWebViewShown());
    // Runs 150 frames, by which time the notice has to be gone.
    for (int frame = 0; frame < 5 * 30; ++frame) RunFrame();
    EXPECT_EQ(m_Java.GetNotice(), "");
}

}  // namespace

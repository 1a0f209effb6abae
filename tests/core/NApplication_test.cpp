/*
 * Launches the application in a test device and checks what start-up and the moves between
 * foreground and background do to the screen, the resource search, the attribution calls and the
 * music. The launch tests go through LaunchOn, which sets the view before didFinishLaunching,
 * because the visible size is worked out from its frame. They then drive the application's
 * background and focus calls and read the effect from the director, the audio object or the
 * recorded Java calls. The last two tests need no launch and cover the names chosen for languages
 * and regions.
 */
#include "core/NApplication.h"

#include <gmock/gmock.h>

#include "battle/stage/NStage.h"
#include "core/BuildFlavour.h"
#include "core/BuildSettings.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "core/scenes/NTitleScene.h"
#include "engine/io/Audio.h"
#include "tests/support/DeviceTest.h"
#include "tests/support/Paths.h"

namespace {

using engine::Size;
using testing::ElementsAre;

class Launch : public test::DeviceTest {
protected:
    void LaunchOn(Size frame) {
        engine::FileUtils::instance().addSearchPath(test::ResourceDir());
        m_Director.setView(engine::Make<engine::View>(frame));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(m_Application.didFinishLaunching());
    }

    engine::Director& m_Director = engine::Director::instance();
    NApplication m_Application;
};

TEST_F(Launch, ATallScreenKeepsTheDesignWidth) {
    LaunchOn({2048, 1536});
    // 2048 x 1536 is 4:3, and three quarters of 1136 is 852.
    EXPECT_EQ(m_Director.getVisibleSize(), Size(1136, 852));
    EXPECT_FLOAT_EQ(m_Director.getFrameInterval(), 1.0f / 30);
    EXPECT_FLOAT_EQ(m_Director.getBaseFrameTime(), 1.0f / 30);
    RunFrame();
    EXPECT_NE(m_Director.getRunningScene(), nullptr);
}

TEST_F(Launch, AWideScreenKeepsTheDesignHeight) {
    LaunchOn({2960, 1440});
    EXPECT_EQ(m_Director.getVisibleSize().height, 640);
    // 640 x 2960 / 1440 gives about 1315.
    EXPECT_GT(m_Director.getVisibleSize().width, 1136);
}

TEST_F(Launch, DownloadedResourcesHideTheShippedOnes) {
    const test::TempDir shipped;
    shipped.Write("hero.txt", "old");
    engine::FileUtils::instance().addSearchPath(shipped.Path());
    LaunchOn({1136, 640});

    // Written after the launch, so the search has to find a download that was not there at
    // start-up.
    const std::filesystem::path patched = m_Data.Write(NHelper::GetResFilePath() + "/hero.txt", "new");
    EXPECT_TRUE(std::filesystem::equivalent(engine::FileUtils::instance().fullPath("hero.txt"), patched));
}

TEST_F(Launch, FramesAndAttributionPauseInTheBackground) {
    // Set before the launch, which is when the attribution environment is passed on; a test server
    // gives "sandbox".
    EditBuildSettings().serverKind = eSERVER_KIND::Test;
    LaunchOn({1136, 640});
    EXPECT_THAT(m_Java.CallsOf("AdjustStart"),
                ElementsAre(ElementsAre(GetBuildSettings().attributionToken, std::string("sandbox"))));

    m_Application.setInBackground(true);
    EXPECT_FALSE(m_Director.isAnimating());
    EXPECT_EQ(m_Java.CallsOf("AdjustPause").size(), 1u);
    m_Application.setInBackground(false);
    EXPECT_TRUE(m_Director.isAnimating());
    EXPECT_EQ(m_Java.CallsOf("AdjustResume").size(), 1u);
}

TEST_F(Launch, MusicLostWithTheWindowsFocusWaitsForItsReturn) {
    LaunchOn({1136, 640});
    engine::Audio& audio = engine::Audio::instance();
    g_pNStage->PlayBackGroundMusic("Lobby_BGM.mp3", true);
    ASSERT_TRUE(audio.isMusicPlaying());

    m_Application.setWindowFocused(false);
    m_Application.setInBackground(true);
    // The application is in the foreground again but still without focus, so the music must not
    // resume yet.
    m_Application.setInBackground(false);
    EXPECT_FALSE(audio.isMusicPlaying());
    m_Application.setWindowFocused(true);
    EXPECT_TRUE(audio.isMusicPlaying());
}

TEST(BuildFlavour, ALanguageOrRegionFromADamagedFileFallsBack) {
    EXPECT_STREQ(GetLanguageExtendName(eLANGUAGE_TYPE::Vietnamese), "VNM");
    EXPECT_STREQ(GetLanguageExtendName(eLANGUAGE_TYPE{13}), "ENG");
    EXPECT_STREQ(GetLanguageExtendName(eLANGUAGE_TYPE{-1}), "ENG");
    EXPECT_EQ(GetWebServerUrl(eSERVER_REGION{3}), GetWebServerUrl(eSERVER_REGION::Asia));
}

TEST(NTitleScene, NamesALocalisedChartInTheLanguageOfTheSettings) {
    const std::pair<eLANGUAGE_TYPE, std::string> cases[] = {
        {eLANGUAGE_TYPE::Japanese, "tb_String_JPN.tbl"},
        {eLANGUAGE_TYPE::English, "tb_String_ENG.tbl"},
        {eLANGUAGE_TYPE{13}, "tb_String_ENG.tbl"},
    };
    for (const auto& [language, file] : cases) {
        g_pNGameConfig->SetLanguage(language, true);
        EXPECT_EQ(NTitleScene::GetTblFileNameLanguage("tb_String"), file);
    }
}

}  // namespace

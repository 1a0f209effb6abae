#include "engine/io/Audio.h"

#include <gmock/gmock.h>

#include "engine/io/Diagnostics.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using namespace std::string_literals;

// 256 silent samples, 8 bits, mono, 8000 Hz.
const std::string kWave =
    "RIFF\x24\x01\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\0\x01\0\0"s +
    std::string(256, '\x80');

TEST(Audio, StartsAgainAfterAShutDown) {
    const test::TempDir folder;
    const std::string music = folder.Write("theme.mp3", kWave);
    Audio& audio = Audio::instance();

    audio.playMusic(music, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.shutDown();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic(music, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST(Audio, IsSilentWithoutADeviceYetReportsAMissingFileOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const test::TempDir folder;
    std::vector<std::string> reports;
    SetDiagnosticListener([&](const Diagnostic& report) { reports.push_back(report.toString()); });
    Audio& audio = Audio::instance();

    audio.playMusic(folder.Write("theme.mp3", kWave), true);
    audio.playEffect("absent.ogg");
    audio.playEffect("absent.ogg");
    audio.pauseEffects();

    SetDiagnosticListener({});
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_THAT(reports, testing::ElementsAre("missing file: absent.ogg"));
}

}  // namespace
}  // namespace engine

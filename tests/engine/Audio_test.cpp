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

// A wave chunk is allocated at the length it claims before it is read.
TEST(Audio, AnEffectWhoseChunkClaimsMoreThanTheFileHoldsIsRefused) {
    const test::TempDir folder;
    std::string huge = kWave.substr(0, 40) + std::string(4, '\0');
    huge.replace(40, 4, "\xf0\xff\xff\x7f");  // the data chunk claims 2 GB
    const std::string good = folder.Write("good.wav", kWave), bad = folder.Write("bad.wav", huge + "\x80\x80");
    std::vector<std::string> reports;
    SetDiagnosticListener([&](const Diagnostic& report) { reports.push_back(report.toString()); });

    Audio::instance().playEffect(good);
    Audio::instance().playEffect(bad);

    SetDiagnosticListener({});
    Audio::instance().shutDown();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0], testing::HasSubstr("bad.wav: a chunk claims more than the file holds"));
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

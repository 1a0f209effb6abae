/*
 * Plays small sound files, written to a temporary folder, through the one Audio instance and
 * checks its playing state and its diagnostics. The instance is shared by all tests, and the
 * second one shuts it down before the third names a driver that does not exist. Reports are
 * collected by a listener that refers to a local vector, so each test that sets a listener clears
 * it again before it returns.
 */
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
    // The name says mp3 while the bytes are a wave, so playing has to go by the content and not by
    // the extension.
    const std::string music = folder.Write("theme.mp3", kWave);
    Audio& audio = Audio::instance();

    audio.playMusic(music, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.shutDown();
    EXPECT_FALSE(audio.isMusicPlaying());
    // Nothing is called between the shut down and this, so playing must start up whatever it needs
    // by itself.
    audio.playMusic(music, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

// An AIFF file of that many frames of 8-bit mono at 44100 Hz, holding four.
std::string Aiff(char frames) {
    const std::string common = "COMM\0\0\0\x12\0\x01\0\0\0"s + frames + "\0\x08\x40\x0e\xac\x44\0\0\0\0\0\0"s;
    const std::string sound = "SSND\0\0\0\x0c\0\0\0\0\0\0\0\0\0\0\0\0"s;
    return "FORM\0\0\0\x2e"s + "AIFF" + common + sound;
}

// A wave chunk, or an AIFF file's samples, are allocated at the size that the file claims before they are read.
TEST(Audio, AnEffectThatClaimsMoreThanItsFileHoldsIsRefused) {
    const test::TempDir folder;
    std::string hugeWave = kWave;
    hugeWave.replace(40, 4, "\xf0\xff\xff\x7f");  // the data chunk claims 2 GB
    std::string hugeAiff = Aiff(4);
    hugeAiff.replace(22, 2, "\xff\xff");  // 4 GB of frames
    const std::pair<std::string, std::string> files[] = {
        {"good.wav", kWave}, {"good.aiff", Aiff(4)}, {"huge.wav", hugeWave}, {"huge.aiff", hugeAiff}};
    std::vector<std::string> reports;
    SetDiagnosticListener([&](const Diagnostic& report) { reports.push_back(report.toString()); });

    // The good files come first and must report nothing; otherwise there would be more than two
    // reports, and the first would not be that of huge.wav.
    for (const auto& [name, bytes] : files) Audio::instance().playEffect(folder.Write(name, bytes));

    // Cleared before the ASSERT, which returns at once when it fails and would leave the listener
    // with a reference to a destroyed vector.
    SetDiagnosticListener({});
    Audio::instance().shutDown();
    ASSERT_EQ(reports.size(), 2u) << testing::PrintToString(reports);
    EXPECT_THAT(reports[0], testing::HasSubstr("huge.wav: the file claims more than it holds"));
    EXPECT_THAT(reports[1], testing::HasSubstr("huge.aiff: the file claims more than it holds"));
}

TEST(Audio, IsSilentWithoutADeviceYetReportsAMissingFileOnce) {
    // The 1 replaces a value that is already set. The variable stays changed for the rest of the
    // process.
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
    // The match covers the whole list: the second try at the absent file, the unusable driver and
    // the pause add no report.
    EXPECT_THAT(reports, testing::ElementsAre("missing file: absent.ogg"));
}

}  // namespace
}  // namespace engine

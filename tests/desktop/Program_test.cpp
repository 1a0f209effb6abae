// The desktop program, started as a user would start it.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "core/NGameConfig.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "sandbox/server/StandIns.h"
#include "tests/support/Paths.h"
#include "tests/support/TempDir.h"

namespace {

using testing::HasSubstr;

// The runs of one test share m_Folder, both as working directory and as data home, so a second
// Start finds what the first one saved. Another test gets a folder of its own.
class Program : public testing::Test {
protected:
    // Returns the exit status. The leak check is off, since the graphics driver would fail it.
    int Start(std::string_view arguments, std::string_view environment = "") {
        // The shell expands $PWD after the cd, so the data home is the test's folder. The caller's
        // environment goes right after env because its -u options must stand before any
        // assignment. Both output streams go into one file, which each run overwrites.
        const std::string command = fmt::format(
            "cd '{}' && env {} ASAN_OPTIONS=detect_leaks=0 XDG_DATA_HOME=\"$PWD\" '{}' {} >output 2>&1",
            m_Folder.Path().string(), environment, (test::BuildDir() / "bin/arpg-desktop").string(), arguments);
        const int status = std::system(command.c_str());
        // The -1 for a shell that did not exit normally satisfies neither a check for 0 nor one
        // for a status above 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const {
        std::ostringstream text;
        text << std::ifstream(m_Folder.Path() / "output").rdbuf();
        return text.str();
    }

    test::TempDir m_Folder;
};

TEST_F(Program, SavesItsLastFrameAtTheAskedSizeAndKeepsItsDataWhereItIsTold) {
    ASSERT_EQ(Start("--size 320x200 --data save --frames 3 --screenshot last.png"), 0) << Output();

    const auto picture =
        engine::Image::decode(*engine::FileUtils::instance().read((m_Folder.Path() / "last.png").string()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getWidth(), 320);
    EXPECT_EQ(picture->getHeight(), 200);
    EXPECT_TRUE(std::filesystem::exists(m_Folder.Path() / "save"));
    // Since the data home is this same folder, data kept in the usual place would show up here
    // beside the folder that was asked for.
    EXPECT_FALSE(std::filesystem::exists(m_Folder.Path() / "arpg"));
}

TEST_F(Program, ReachesTheHubAtTheFirstStartAndAtTheNext) {
    // With --until-hub the frame count is a limit: a run that has not reached the hub by then
    // fails. The second run starts from the data of the first, so it covers a start with saved
    // settings.
    ASSERT_EQ(Start("--size 284x160 --frames 3000 --until-hub"), 0) << Output();
    EXPECT_EQ(Start("--size 284x160 --frames 3000 --until-hub"), 0) << Output();
}

TEST_F(Program, PlaysOnAServerThatIsAlreadyRunning) {
    // The servers live in this process and have to outlive the Start call, which blocks until the
    // program has ended.
    server::StandIns servers(test::ResourceDir(), server::Preset::Veteran);
    EXPECT_EQ(Start("--size 284x160 --frames 3000 --until-hub --account new --server " + servers.Web().Host()), 0)
        << Output();
}

TEST_F(Program, OnAServerThatIsAlreadyRunningTheVeteranHasSeenThePrologueAndANewPlayerHasNot) {
    server::StandIns servers(test::ResourceDir(), server::Preset::Veteran);
    // Whether the settings that the game kept in `data` say that the prologue has been seen.
    const auto prologueSeen = [&](std::string_view data, std::string_view account) {
        // An ASSERT would not compile here, because it returns without a value and the lambda
        // returns a bool.
        EXPECT_EQ(Start(fmt::format("--size 284x160 --frames 3000 --until-hub --data {} {} --server {}", data, account,
                                    servers.Web().Host())),
                  0)
            << Output();
        // Points this process at the folder that the finished program wrote to. It has to happen
        // before LoadConfig, which would otherwise read settings from elsewhere.
        engine::FileUtils::instance().setDataFolder((m_Folder.Path() / data).string());
        EXPECT_TRUE(g_pNGameConfig->LoadConfig());
        return g_pNGameConfig->GetSeeOpening();
    };
    // Two data folders keep the second run from finding the settings of the first.
    EXPECT_TRUE(prologueSeen("left", ""));
    EXPECT_FALSE(prologueSeen("right", "--account new"));
}

TEST_F(Program, ExplainsItsOptions) {
    EXPECT_EQ(Start("--help"), 0);
    EXPECT_THAT(Output(), HasSubstr("--screenshot FILE"));
}

TEST_F(Program, FailsWithOneClearLine) {
    // The environment defaults to nothing, so only the display cases name one. They remove
    // variables that could choose a working display, and the last sets a DISPLAY that cannot be
    // opened.
    const struct {
        const char* arguments;
        const char* expected;
        const char* environment = "";
    } cases[] = {
        {"--fast", "unknown option '--fast'"},
        {"--size", "--size needs WxH"},
        {"--size 640x0", "not '640x0'"},
        {"--frames 3x", "not '3x'"},
        {"--account hero", "not 'hero'"},
        {"--server localhost", "--server needs HOST:PORT"},
        {"--resources nowhere", "no resource folder nowhere"},
        {"--frames 2 --until-hub", "the hub was not reached"},
        {"--screenshot a.png", "--screenshot needs --frames"},
        {"--frames 1 --screenshot nowhere/a.png", "cannot save nowhere/a.png"},
        {"--frames 1 --data /dev/null/data", "/dev/null/data"},
        {"--frames 1", "no display", "-u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY"},
        {"--frames 1", "cannot open the display", "-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:64000"},
    };
    for (const auto& [arguments, expected, environment] : cases) {
        // A status above 0 means that the program ended with an error of its own accord; -1 does
        // not pass.
        EXPECT_GT(Start(arguments, environment), 0) << arguments;
        EXPECT_THAT(Output(), HasSubstr(expected));
        // One newline in both streams together means that no usage text or second message comes
        // with the error.
        EXPECT_EQ(std::ranges::count(Output(), '\n'), 1) << Output();
    }
}

}  // namespace

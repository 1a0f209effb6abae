// Killing the game while it saves its settings or installs a patch loses nothing that was stored. A child process
// does the save or the patch and is killed at its n-th write, sync, rename, removal or close of a file (at a write
// also when half of it is written), for n = 0, 1, 2, ... until it gets through. After each death the next start must
// find the old settings or the new ones, and every resource file whole in its old form or its new one; a patch then
// runs to its end from where it stopped.
#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "engine/base/MainThread.h"
#include "engine/io/Diagnostics.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "net/web/NHttpConnector.h"
#include "net/web/NPatch.h"
#include "sandbox/server/model/Realm.h"
#include "sandbox/server/web/WebServer.h"
#include "tests/fuzz/Game.h"
#include "tests/support/Paths.h"
#include "tests/support/TempDir.h"
#include "tests/support/Zip.h"

namespace {

namespace fs = std::filesystem;

// Steps that the child may still take; below 0 it is not counted.
std::atomic<int> g_nStepsLeft{-1};

void Step() {
    if (g_nStepsLeft.load() >= 0 && g_nStepsLeft.fetch_sub(1) == 0) raise(SIGKILL);
}

bool IsFile(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The calls that change files, with a step before each.
extern "C" ssize_t write(int descriptor, const void* data, size_t size) {
    static auto* const real = Real<ssize_t(int, const void*, size_t)>("write");
    if (g_nStepsLeft.load() < 0 || !IsFile(descriptor)) return real(descriptor, data, size);
    Step();
    // The next step lies halfway through.
    if (size > 1 && g_nStepsLeft.load() == 0) {
        real(descriptor, data, size / 2);
        raise(SIGKILL);
    }
    if (size > 1) Step();
    return real(descriptor, data, size);
}

extern "C" int fsync(int descriptor) {
    static auto* const real = Real<int(int)>("fsync");
    Step();
    return real(descriptor);
}

extern "C" int close(int descriptor) {
    static auto* const real = Real<int(int)>("close");
    if (g_nStepsLeft.load() >= 0 && IsFile(descriptor)) Step();
    return real(descriptor);
}

extern "C" int rename(const char* from, const char* to) {
    static auto* const real = Real<int(const char*, const char*)>("rename");
    Step();
    return real(from, to);
}

extern "C" int unlink(const char* path) {
    static auto* const real = Real<int(const char*)>("unlink");
    Step();
    return real(path);
}

extern "C" int remove(const char* path) {
    static auto* const real = Real<int(const char*)>("remove");
    Step();
    return real(path);
}

namespace {

// A death that no step reaches means that the run got through.
constexpr int kMostSteps = 5000;

std::string ReadFile(const fs::path& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

// What deaths left half written anywhere on the device.
std::vector<fs::path> Temporaries(const fs::path& device) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(device)) {
        if (entry.path().filename().string().find(".part-") != std::string::npos) found.push_back(entry.path());
    }
    return found;
}

// Runs `work` in a child that dies at step `steps`, or never for -1. True when the child died.
template <class Work>
bool DiesAt(int steps, Work work) {
    const pid_t child = fork();
    if (child == 0) {
        engine::SetDiagnosticListener([](const engine::Diagnostic&) {});
        work(steps);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) ADD_FAILURE() << "the child failed at step " << steps;
    return WIFSIGNALED(status);
}

class KilledSaves : public testing::Test {
protected:
    KilledSaves() { engine::FileUtils::instance().setDataFolder(m_Device.Path()); }

    static fs::path SettingsPath() { return engine::FileUtils::instance().cachePath() + "GameConfig.cfg"; }

    test::TempDir m_Device;
};

TEST_F(KilledSaves, TheSettingsAreTheOldOrTheNew) {
    for (const bool firstStart : {true, false}) {
        SCOPED_TRACE(firstStart ? "on the first start" : "over saved settings");
        std::string old;
        if (!firstStart) {
            NGameConfig config;
            config.Init();
            config.SetGameAccount("old", "old secret");
            old = ReadFile(SettingsPath());
        }

        int deaths = 0;
        for (int steps = 0; steps < kMostSteps; ++steps) {
            // A first start also makes the key and writes the defaults.
            const bool died = DiesAt(steps, [firstStart](int steps) {
                if (firstStart) g_nStepsLeft = steps;
                NGameConfig config;
                config.Init();
                if (!firstStart) g_nStepsLeft = steps;
                config.SetGameAccount("new", "new secret");
            });

            // Loading clears what the death left beside the settings.
            NGameConfig next;
            const bool loaded = next.LoadConfig();
            EXPECT_THAT(Temporaries(SettingsPath().parent_path()), testing::IsEmpty()) << steps;
            if (loaded) {
                EXPECT_THAT(next.GetAccountID(), testing::AnyOf(firstStart ? "" : "old", "new")) << steps;
                EXPECT_EQ(next.GetPassword(), next.GetAccountID().empty() ? "" : next.GetAccountID() + " secret");
            } else {
                EXPECT_TRUE(firstStart) << "the settings were lost at step " << steps;
            }
            if (!died) break;
            ++deaths;
            // The next child starts from the same file.
            if (firstStart) {
                fs::remove(SettingsPath());
                fs::remove(engine::FileUtils::instance().writablePath() + "Device.key");
            } else {
                std::ofstream(SettingsPath(), std::ios::binary | std::ios::trunc) << old;
            }
        }
        EXPECT_GT(deaths, 3);
        RecordProperty(firstStart ? "deathsOnFirstStart" : "deathsOverSavedSettings", deaths);
        NGameConfig last;
        EXPECT_TRUE(last.LoadConfig());
        EXPECT_EQ(last.GetAccountID(), "new");
    }
}

// Three versions of one resource, and a file for each version.
struct Contents {
    static std::string Hero(int version) { return std::string(20000, "onNw"[version]); }
    static std::string Map() { return std::string(9000, 'm'); }
    static std::string Chart() { return "chart"; }
};

// The stand-in server in a process of its own, so that this one has no threads to fork with.
class PatchServer {
public:
    PatchServer() {
        int pipes[2][2];
        if (pipe(pipes[0]) != 0 || pipe(pipes[1]) != 0) throw std::runtime_error("no pipe");
        m_Server = fork();
        if (m_Server == 0) {
            ::close(pipes[0][0]);
            ::close(pipes[1][1]);
            server::Realm realm(test::ResourceDir());
            server::WebServer web(realm);
            web.PublishPatch(
                1, "one.zip",
                test::Zip({{"hero.nani", Contents::Hero(1)}, {"maps/", ""}, {"maps/a.nmap", Contents::Map()}}));
            web.PublishPatch(2, "two.zip", test::Zip({{"hero.nani", Contents::Hero(2)}}));
            web.PublishPatch(2, "three.zip", test::Zip({{"b.tbl", Contents::Chart()}}));
            const int port = std::stoi(web.Host().substr(web.Host().rfind(':') + 1));
            ::write(pipes[0][1], &port, sizeof port);
            char end;
            ::read(pipes[1][0], &end, 1);
            _exit(0);
        }
        ::close(pipes[0][1]);
        ::close(pipes[1][0]);
        ::read(pipes[0][0], &m_nPort, sizeof m_nPort);
        ::close(pipes[0][0]);
        m_nStop = pipes[1][1];
    }
    ~PatchServer() {
        ::close(m_nStop);
        waitpid(m_Server, nullptr, 0);
    }
    int Port() const { return m_nPort; }

private:
    pid_t m_Server;
    int m_nPort = 0;
    int m_nStop = -1;
};

TEST_F(KilledSaves, APatchResumesWhereItDied) {
    const PatchServer server;
    const fs::path resources = NHelper::GetResFilePath();
    const auto reset = [&] {
        fs::remove_all(resources);
        fs::create_directories(resources);
        std::ofstream(resources / "hero.nani", std::ios::binary) << Contents::Hero(0);
        NGameConfig config;
        config.Init();
        config.SetResVersion(0);
        config.SetTerm();
    };
    const auto patch = [&](int steps) {
        fuzz::AllowPort(server.Port());
        g_pNGameConfig->Init();
        g_Http->SetWebInfo("127.0.0.1:" + std::to_string(server.Port()));
        g_nStepsLeft = steps;
        if (!g_pNPatch->GetNeedPatch(2)) return;
        g_pNPatch->StartDownListFile();
        while (engine::HttpClient::instance().pendingCount() > 0) {
            engine::HttpClient::instance().waitForTransfers();
            engine::DrainMainThreadCalls();
        }
    };
    // Each file is whole. The recorded version is installed, and the next may be in part.
    const auto check = [&](int steps) {
        NGameConfig config;
        if (!config.LoadConfig()) {
            ADD_FAILURE() << "the settings were lost at step " << steps;
            return -1;
        }
        const int version = config.GetResVersion();
        const std::set<std::string> heroes = {Contents::Hero(version), Contents::Hero(std::min(version + 1, 2))};
        EXPECT_TRUE(heroes.contains(ReadFile(resources / "hero.nani"))) << "step " << steps << ", version " << version;
        if (version >= 1) {
            EXPECT_EQ(ReadFile(resources / "maps/a.nmap"), Contents::Map()) << steps;
        }
        if (version >= 2) {
            EXPECT_EQ(ReadFile(resources / "b.tbl"), Contents::Chart()) << steps;
        }
        for (const auto& entry : fs::recursive_directory_iterator(resources)) {
            // What a death leaves half written has a name of its own, which the game never asks for.
            if (!entry.is_regular_file() || entry.path().filename().string().find(".part-") != std::string::npos) {
                continue;
            }
            const std::string contents = ReadFile(entry.path());
            EXPECT_TRUE(entry.path().filename() == "hero.nani" || contents == Contents::Map() ||
                        contents == Contents::Chart())
                << entry.path() << " is broken at step " << steps;
        }
        return version;
    };

    int deaths = 0;
    for (int steps = 0; steps < kMostSteps; ++steps) {
        reset();
        const bool died = DiesAt(steps, patch);
        check(steps);
        if (!died) break;
        ++deaths;
        // The next start finishes the patch.
        EXPECT_FALSE(DiesAt(-1, patch));
        EXPECT_EQ(check(steps), 2);
        EXPECT_THAT(Temporaries(m_Device.Path()), testing::IsEmpty()) << steps;
        EXPECT_EQ(ReadFile(resources / "hero.nani"), Contents::Hero(2)) << steps;
    }
    EXPECT_GT(deaths, 10);
    RecordProperty("deaths", deaths);
}

}  // namespace

// The figures of the whole game that need a process of their own. The stand-in servers run in another process, so
// that only the game is counted; each figure is printed beside its limit, and the exit status tells whether all held.
//
//     arpg-measure launch    processor time from the program's start until the hub takes input, nothing drawn
//     arpg-measure memory    resident memory at the hub, drawn in a window, and at the world map before and after
//                            20 battles, which return there
//     arpg-measure memory N  the same after N battles, for a profiler
#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "battle/stage/NStage.h"
#include "bench/measure/ServerProcess.h"
#include "bench/support/Process.h"
#include "bench/support/Report.h"
#include "core/BuildSettings.h"
#include "core/DesignSize.h"
#include "core/NApplication.h"
#include "core/NGameConfig.h"
#include "core/enums/eGAME_MODE.h"
#include "desktop/JavaPart.h"
#include "engine/base/MainThread.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/window/Window.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/TempDir.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"

namespace {

constexpr double kMaxLaunchSeconds = 1;
constexpr double kMaxMegabytesAboveEmptyWindow = 100;
constexpr double kMaxGrowthAfterBattles = 0.05;

constexpr int kBattlesToMeasure = 20;
constexpr int kCity = 1;
constexpr int kParty[] = {1, 2, 3, 4};
// Game seconds. A battle that is not over by then is left, which counts as well.
constexpr float kLongestBattle = 180;
constexpr float kLongestWait = 30;
// At the hub, so that what it shows after a while has been drawn too.
constexpr float kSettleSeconds = 3;

engine::Director& TheDirector() {
    return engine::Director::instance();
}

bool IsHubLive() {
    const NUiGameLobby* hub = screens::LobbyHub();
    return hub && hub->GetIsOpened() && !TheDirector().isSwitchingScene() && TheDirector().getInput().isEnabled();
}

bool HasFadedIn(eSCENE_TYPE scene) {
    return g_pNStage->GetSceneType() == scene && !TheDirector().isSwitchingScene();
}

// The game from its launch, one frame at a time.
class Game {
public:
    // Paced, a frame lasts its interval, as on the device; otherwise frames follow each other at once, and each of
    // them counts as one interval of game time.
    Game(const std::filesystem::path& program, engine::Retained<engine::View> view, bool paced)
        : m_Server(program.parent_path() / "arpg-server", ARPG_RESOURCE_DIR), m_bPaced(paced) {
        engine::FileUtils::instance().setDataFolder(m_Data.Path());
        engine::FileUtils::instance().addSearchPath(m_Server.ResourceDir());
        EditBuildSettings().webHosts.fill(m_Server.Host());
        TheDirector().setView(std::move(view));
        m_Java.ReportDevice();
        engine::DrainMainThreadCalls();
        g_pNGameConfig->SetLanguage(eLANGUAGE_TYPE::English, false);
        g_pNGameConfig->SetSeeOpening(true);
        if (!m_Application.didFinishLaunching()) throw std::runtime_error("the game failed to launch");
        m_Previous = std::chrono::steady_clock::now();
        m_Due = m_Previous;
    }
    ~Game() { TheDirector().shutDown(); }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void RunUntil(const std::function<bool()>& condition, float seconds, std::string_view what) {
        for (float waited = 0; !condition(); waited += TheDirector().getFrameInterval()) {
            if (waited > seconds) throw std::runtime_error(fmt::format("{} did not happen in time", what));
            RunFrame();
        }
    }

    void RunSeconds(float seconds) {
        for (; seconds > 0; seconds -= TheDirector().getFrameInterval()) RunFrame();
    }

    void OpenWorldMap() {
        screens::Switchboard().SetLobbyUiVisible(eLOBBY_UI_TYPE::WorldMap);
        RunUntil([] { return engine::HttpClient::instance().pendingCount() == 0; }, kLongestWait, "the world map");
        RunUntil(IsHubLive, kLongestWait, "the world map");
        RunSeconds(kSettleSeconds);
    }

    // More stamina, bought at the hub.
    void BuyStamina() {
        g_Http->SendBuyStaminaReq();
        RunUntil([] { return engine::HttpClient::instance().pendingCount() == 0; }, kLongestWait, "the stamina");
        RunUntil(IsHubLive, kLongestWait, "the hub");
    }

    void FightOneBattle() {
        g_pNStage->SetGameMode(eGAME_MODE::World);
        g_pNMyInfo->ClearPartyInfo();
        for (const int heroId : kParty) g_pNMyInfo->AddPartyNID(heroId);
        g_pNStage->SetMapID(kCity);
        g_Http->SendGameStartReq(kCity);
        RunUntil([] { return HasFadedIn(eSCENE_TYPE::Battle); }, kLongestWait, "the battle");
        RunUntil([] { return g_pNStage->IsGameOver(); }, kLongestBattle, "the end of the battle");
        // The result request, and its popup.
        RunUntil([] { return !g_pNStage->isScheduled(&NStage::OnGameOverTick); }, kLongestWait, "the result");
        RunSeconds(kSettleSeconds);
        g_pNStage->GoLobbyScene();
        RunUntil(IsHubLive, kLongestWait, "the return to the hub");
    }

private:
    void RunFrame() {
        using namespace std::chrono;
        const steady_clock::time_point now = steady_clock::now();
        TheDirector().runFrame(m_bPaced ? duration<float>(now - m_Previous).count() : TheDirector().getFrameInterval());
        m_Previous = now;
        if (!m_bPaced) return;
        m_Due =
            std::max(m_Due + duration_cast<steady_clock::duration>(duration<float>(TheDirector().getFrameInterval())),
                     steady_clock::now());
        std::this_thread::sleep_until(m_Due);
    }

    bench::ServerProcess m_Server;
    test::TempDir m_Data;
    desktop::JavaPart m_Java;
    NApplication m_Application;
    const bool m_bPaced;
    std::chrono::steady_clock::time_point m_Previous;
    std::chrono::steady_clock::time_point m_Due;
};

bool MeasureLaunch(const std::filesystem::path& program) {
    Game game(program, engine::Make<engine::View>(kDesignSize), true);
    game.RunUntil(IsHubLive, kLongestWait, "the hub");
    return bench::Report("launch to the hub, processor time, nothing drawn", bench::ProcessorSeconds(), "s",
                         kMaxLaunchSeconds);
}

double EmptyWindowMegabytes(const std::filesystem::path& program) {
    const std::string command = (program.parent_path() / "arpg-empty-window").string();
    std::FILE* output = popen(command.c_str(), "r");
    double megabytes = 0;
    const bool read = output && std::fscanf(output, "%lf", &megabytes) == 1;
    if (output) pclose(output);
    if (!read) throw std::runtime_error("the empty window did not report its memory");
    return megabytes;
}

bool MeasureMemory(const std::filesystem::path& program, int battles) {
    const double empty = EmptyWindowMegabytes(program);
    Game game(program, engine::Make<engine::Window>("Game", kDesignSize), false);
    game.RunUntil(IsHubLive, kLongestWait, "the hub");
    game.RunSeconds(kSettleSeconds);
    const double hub = bench::ResidentMegabytes();
    // Enough for every battle.
    game.BuyStamina();
    // Where the player comes back to from each battle, so that the same screens are compared.
    game.OpenWorldMap();
    const double beforeBattles = bench::ResidentMegabytes();

    std::vector<double> afterBattles;
    for (int battle = 0; battle < battles; ++battle) {
        game.FightOneBattle();
        game.RunSeconds(kSettleSeconds);
        afterBattles.push_back(bench::ResidentMegabytes());
        fmt::print(stderr, "battle {}: {:.1f} MB\n", battle + 1, afterBattles.back());
    }

    bench::Note("resident, an empty window", empty, "MB");
    bench::Note("resident, at the hub", hub, "MB");
    bool held =
        bench::Report("resident at the hub, above an empty window", hub - empty, "MB", kMaxMegabytesAboveEmptyWindow);
    if (afterBattles.empty()) return held;
    bench::Note("resident, at the world map before the battles", beforeBattles, "MB");
    bench::Note("resident, at the world map after the first battle", afterBattles.front(), "MB");
    bench::Note(fmt::format("resident, at the world map after {} battles", battles), afterBattles.back(), "MB");
    held &=
        bench::Report(fmt::format("growth at the world map after {} battles", battles),
                      (afterBattles.back() - beforeBattles) / beforeBattles * 100, "%", kMaxGrowthAfterBattles * 100);
    return held;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc >= 2 ? argv[1] : "";
    int battles = kBattlesToMeasure;
    const bool usable = (mode == "launch" && argc == 2) ||
                        (mode == "memory" && (argc == 2 || (argc == 3 && std::sscanf(argv[2], "%d", &battles) == 1)));
    if (!usable || battles < 0) {
        fmt::print(stderr, "usage: arpg-measure launch | memory [BATTLES]\n");
        return 2;
    }
    try {
        const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe");
        const bool held = mode == "launch" ? MeasureLaunch(program) : MeasureMemory(program, battles);
        return held ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "arpg-measure: {}\n", error.what());
        return 2;
    }
}

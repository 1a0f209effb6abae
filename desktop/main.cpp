// The game in a desktop window.
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/BuildSettings.h"
#include "core/NApplication.h"
#include "core/NGameConfig.h"
#include "desktop/FriendPhoto.h"
#include "desktop/JavaPart.h"
#include "desktop/Options.h"
#include "engine/base/MainThread.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/window/Window.h"
#include "sandbox/server/StandIns.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobby.h"

namespace {

constexpr int kBadUsage = 2;

// Runs `call` in the given frame from now, or in an earlier one for which `isDone` holds, before that frame is drawn.
void InFrame(int frame, std::function<bool()> isDone, std::function<void()> call) {
    engine::RunOnMainThread([=] { frame > 1 && !isDone() ? InFrame(frame - 1, isDone, call) : call(); });
}

bool IsHubLive() {
    const NUiGameLobby* hub = screens::LobbyHub();
    engine::Director& director = engine::Director::instance();
    return hub && hub->GetIsOpened() && !director.isSwitchingScene() && director.getInput().isEnabled();
}

std::string FindResources(const desktop::Options& options) {
    const std::string folder = options.resourceFolder.empty() ? ARPG_RESOURCE_DIR : options.resourceFolder;
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error("no resource folder " + folder);
    return std::filesystem::absolute(folder);
}

// Null when the player has named a server.
std::unique_ptr<server::StandIns> StartServers(const desktop::Options& options, const std::string& resources) {
    if (!options.webHost.empty()) {
        EditBuildSettings().webHosts.fill(options.webHost);
        return nullptr;
    }
    auto servers = std::make_unique<server::StandIns>(resources, options.account);
    servers->ServeThisProcess();
    return servers;
}

// The Facebook friends of the desktop's player, with photos on the stand-in's photo host.
std::vector<desktop::JavaPart::Friend> MakeFacebookFriends(server::StandIns& servers, const std::string& folder) {
    struct Sample {
        const char* nickname;
        const char* socialId;
        engine::Color3 color;
    };
    constexpr Sample kSamples[] = {{"Ivy", "desktop-fb-ivy", {60, 170, 90}},
                                   {"Oak", "desktop-fb-oak", {170, 110, 50}},
                                   {"Wren", "desktop-fb-wren", {70, 110, 200}}};
    constexpr int kPhotoSize = 64;
    std::vector<desktop::JavaPart::Friend> friends;
    for (const Sample& sample : kSamples) {
        const std::string name = std::string(sample.socialId) + ".png";
        const std::filesystem::path file = std::filesystem::path(folder) / name;
        if (!desktop::PaintFriendPhoto(sample.color, kPhotoSize).savePng(file.string())) continue;
        std::ifstream in(file, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::filesystem::remove(file);
        friends.push_back(
            {sample.nickname, sample.socialId, servers.Web().Publish("/photos/" + name, std::move(bytes))});
    }
    return friends;
}

void PrepareSettings(const desktop::Options& options) {
    if (!g_pNGameConfig->LoadConfig()) g_pNGameConfig->SetLanguage(eLANGUAGE_TYPE::English, false);
    // The prologue goes with a new account. The stand-in makes one anew at every start, of the kind that `--account`
    // names; a running server makes its own kind, which `--account` names too.
    g_pNGameConfig->SetSeeOpening(options.account == server::Preset::Veteran);
}

void Run(const desktop::Options& options) {
    // Better to stop here than to play on and lose the settings.
    std::filesystem::create_directories(options.dataFolder);
    engine::FileUtils::instance().setDataFolder(options.dataFolder);
    const std::string resources = FindResources(options);
    engine::FileUtils::instance().addSearchPath(resources);
    const std::unique_ptr<server::StandIns> servers = StartServers(options, resources);

    const auto window = engine::Make<engine::Window>("Emberfall", options.windowSize);
    engine::Director::instance().setView(window);

    // The device is reported before the settings are loaded, so that a language the player chose prevails.
    desktop::JavaPart javaPart;
    if (servers) javaPart.facebookFriends = MakeFacebookFriends(*servers, options.dataFolder);
    javaPart.ReportDevice();
    engine::DrainMainThreadCalls();
    PrepareSettings(options);

    engine::Image lastFrame;
    bool endedInHub = false;
    if (options.frames) {
        const auto isDone = [&] { return options.untilHub && IsHubLive(); };
        InFrame(*options.frames, isDone, [&] {
            endedInHub = IsHubLive();
            window->captureNextFrame([&](const engine::Image& frame) { lastFrame = frame; });
            engine::Director::instance().end();
        });
    }

    NApplication application;
    if (!application.run()) throw std::runtime_error("the game failed to launch");
    if (!options.screenshot.empty() && (lastFrame.isEmpty() || !lastFrame.savePng(options.screenshot))) {
        throw std::runtime_error("cannot save " + options.screenshot);
    }
    if (options.untilHub && !endedInHub) throw std::runtime_error("the hub was not reached");
}

int Fail(const std::exception& error, int status) {
    fmt::print(stderr, "arpg: {}\n", error.what());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    desktop::Options options;
    try {
        options = desktop::ParseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        return Fail(error, kBadUsage);
    }

    if (options.help) {
        fmt::print("{}", desktop::Usage());
        return EXIT_SUCCESS;
    }
    try {
        Run(options);
    } catch (const std::runtime_error& error) {
        return Fail(error, EXIT_FAILURE);
    }
    return EXIT_SUCCESS;
}

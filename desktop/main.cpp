// The game in a desktop window.
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/NApplication.h"
#include "desktop/JavaPart.h"
#include "desktop/Options.h"
#include "engine/base/MainThread.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/window/Window.h"

namespace {

constexpr int kBadUsage = 2;

// Runs `call` in the given frame from now, before that frame is drawn.
void InFrame(int frame, std::function<void()> call) {
    engine::RunOnMainThread([frame, call = std::move(call)] { frame > 1 ? InFrame(frame - 1, call) : call(); });
}

void Run(const desktop::Options& options) {
    // Better to stop here than to play on and lose the settings.
    std::filesystem::create_directories(options.dataFolder);
    engine::FileUtils::instance().setDataFolder(options.dataFolder);
    engine::FileUtils::instance().addSearchPath(ARPG_RESOURCE_DIR);
    const auto window = engine::Make<engine::Window>("Game", options.windowSize);
    engine::Director::instance().setView(window);

    // The device is reported before the settings are loaded, so that a language the player chose prevails.
    desktop::JavaPart javaPart;
    javaPart.ReportDevice();
    engine::DrainMainThreadCalls();

    engine::Image lastFrame;
    if (options.frames) {
        InFrame(*options.frames, [&] {
            window->captureNextFrame([&](const engine::Image& frame) { lastFrame = frame; });
            engine::Director::instance().end();
        });
    }

    NApplication application;
    if (!application.run()) throw std::runtime_error("the game failed to launch");
    if (!options.screenshot.empty() && (lastFrame.isEmpty() || !lastFrame.savePng(options.screenshot))) {
        throw std::runtime_error("cannot save " + options.screenshot);
    }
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

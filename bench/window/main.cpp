// An empty window that draws a few frames, and nothing else: what the platform costs before the game has a byte.
// Prints its resident memory in megabytes.
#include <fmt/format.h>

#include <exception>

#include "bench/support/Process.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/window/Window.h"

int main() {
    constexpr engine::Size kScreen(1136, 640);
    constexpr int kFrames = 30;
    try {
        engine::Director& director = engine::Director::instance();
        director.setView(engine::Make<engine::Window>("empty", kScreen));
        director.runWithScene(engine::Make<engine::Scene>());
        for (int frame = 0; frame < kFrames; ++frame) director.runFrame();
        fmt::print("{:.1f}\n", bench::ResidentMegabytes());
        director.shutDown();
    } catch (const std::exception& error) {
        fmt::print(stderr, "arpg-empty-window: {}\n", error.what());
        return 1;
    }
    return 0;
}

#include "engine/scene/Application.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/scene/Director.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

Application* g_current = nullptr;

// Pictures are large, and come and go with the scenes. Above a fixed size the allocator maps each block by itself, and
// a freed one goes back to the system. Left alone it raises that size after the first such block is freed, and then
// keeps the memory of the pictures of every scene that has gone.
constexpr int kOwnMappingBytes = 128 * 1024;

}  // namespace

Application::Application() {
    g_current = this;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
}

Application::~Application() {
    if (g_current == this) g_current = nullptr;
}

Application* Application::current() {
    return g_current;
}

bool Application::run() {
    if (!didFinishLaunching()) return false;

    Director& director = Director::instance();
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!director.hasEnded()) {
        const Clock::time_point now = Clock::now();
        director.runFrame(Seconds(now - previous).count());
        previous = now;

        // Oversleeping does not add up, and a slow frame is not made up for with a burst of fast ones.
        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director.getFrameInterval()));
        due = std::max(due + interval, Clock::now());
        std::this_thread::sleep_until(due);
    }
    director.shutDown();
    return true;
}

void Application::setInBackground(bool inBackground) {
    if (inBackground == m_inBackground) return;
    m_inBackground = inBackground;
    if (inBackground) {
        didEnterBackground();
    } else {
        willEnterForeground();
    }
}

}  // namespace engine

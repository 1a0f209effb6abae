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

// Pictures are large, and come and go with the scenes. A block of this size or more gets a mapping of its own, which
// goes back to the system when it is freed. Left alone, the allocator raises that size once such a block has been
// freed, and keeps the memory of every picture after it.
constexpr int kOwnMappingBytes = 1 << 20;
// Free memory at the top of the heap is kept up to this size, so that the blocks that every frame takes and gives
// back do not make it shrink and grow again each time.
constexpr int kKeptFreeBytes = 32 << 20;

}  // namespace

Application::Application() {
    g_current = this;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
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

void Application::setWindowFocused(bool focused) {
    if (focused == m_windowFocused) return;
    m_windowFocused = focused;
    didChangeWindowFocus(focused);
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

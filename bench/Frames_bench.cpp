// Whole frames of the hub and of a crowded fight, drawn by the software renderer in a window at the design size.
// A frame's logic and draw submission is the main thread's processor time for it, from an idle driver until the last
// draw call; the whole frame lasts until its last pixel is drawn.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/Crowd.h"
#include "bench/support/Report.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"

namespace {

constexpr double kMaxSubmitMs = 2;
constexpr int kMaxDrawCalls = 100;
constexpr double kMaxFrameMs = 1000.0 / 30;

constexpr int kMonsters = 30;
constexpr int kWarmUpFrames = 30;
constexpr int kFrames = 300;

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Figures {
    double submitMs = 0;
    // The main thread's, up to the last pixel: with the renderer on one thread, all that the frame costs.
    double frameCpuMs = 0;
    double frameMs = 0;
    double slowestFrameMs = 0;
    int drawCalls = 0;
};

class DrawnGame : public bench::Crowd {
public:
    DrawnGame() {
        engine::Director& director = engine::Director::instance();
        m_Window = engine::Make<engine::Window>("bench", director.getFrameSize());
        director.setView(m_Window);
        director.setDrawingEnabled(true);
    }

    Figures Measure() {
        for (int frame = 0; frame < kWarmUpFrames; ++frame) RunFrame();
        Figures figures;
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadMilliseconds();
            figures.submitMs += RunFrame();
            m_Window->getRenderer().finish();
            figures.frameCpuMs += ThreadMilliseconds() - cpuStart;
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            figures.frameMs += spent.count();
            figures.slowestFrameMs = std::max(figures.slowestFrameMs, spent.count());
            figures.drawCalls = std::max(figures.drawCalls, m_Window->getRenderer().getDrawCalls());
        }
        figures.submitMs /= kFrames;
        figures.frameCpuMs /= kFrames;
        figures.frameMs /= kFrames;
        return figures;
    }

private:
    // The main thread's milliseconds.
    double RunFrame() {
        PrepareFrame();
        m_Window->getRenderer().finish();
        const double start = ThreadMilliseconds();
        engine::Director::instance().runFrame();
        return ThreadMilliseconds() - start;
    }

    engine::Retained<engine::Window> m_Window;
};

void Publish(benchmark::State& state, const std::string& what, const Figures& figures) {
    state.SetIterationTime(figures.frameMs / 1000);
    state.counters["submit_ms"] = figures.submitMs;
    state.counters["draw_calls"] = figures.drawCalls;
    state.counters["frames_a_second"] = 1000 / figures.frameMs;
    const bool held =
        bench::Report(what + ", logic and draw submission a frame", figures.submitMs, "ms", kMaxSubmitMs) &
        bench::Report(what + ", draw calls in a frame at most", figures.drawCalls, "", kMaxDrawCalls) &
        bench::Report(what + ", whole frame, software renderer", figures.frameMs, "ms", kMaxFrameMs);
    bench::Note(what + ", slowest whole frame", figures.slowestFrameMs, "ms");
    bench::Note(what + ", whole frame, the main thread's processor time", figures.frameCpuMs, "ms");
    if (!held) state.SkipWithError((what + " is over a limit").c_str());
}

void DrawnHub(benchmark::State& state) {
    DrawnGame game;
    Figures figures;
    for (auto _ : state) figures = game.Measure();
    Publish(state, "hub", figures);
}
BENCHMARK(DrawnHub)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void DrawnCrowdedBattle(benchmark::State& state) {
    DrawnGame game;
    game.Begin(kMonsters);
    Figures figures;
    for (auto _ : state) figures = game.Measure();
    if (!bench::Crowd::IsBrawling()) state.SkipWithError("nobody was fighting");
    game.End();
    Publish(state, "4 against 30", figures);
}
BENCHMARK(DrawnCrowdedBattle)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

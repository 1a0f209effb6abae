// The game logic of a crowded fight: whole frames of the real battle scene, without drawing.
#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/stage/NCharMgr.h"
#include "bench/Crowd.h"
#include "engine/io/FileUtils.h"

namespace {

constexpr int kMonsters = 30;
constexpr int kCrowdFactor = 4;
constexpr double kMaxFrameMs = 1;
constexpr double kMaxCrowdCost = 6;

constexpr int kWarmUpFrames = 90;
// Together with the warm-up, less than the zone's clock allows.
constexpr int kFrames = 1200;

// Keeps its two verdicts across calls of Measure, so one check at the end covers the normal crowd
// and the larger one alike.
class Brawl : public bench::Crowd {
public:
    // Milliseconds a frame.
    double Measure(int monsterCount) {
        Begin(monsterCount);
        // Taken before the warm-up, so a file read in those first 90 frames counts against the
        // fight as well, although their time does not.
        const std::size_t filesBefore = engine::FileUtils::instance().readCount();
        Fight(kWarmUpFrames);
        const double milliseconds = Fight(kFrames) / kFrames;
        m_nFilesRead += engine::FileUtils::instance().readCount() - filesBefore;
        // Asked before End, while the stage is still in battle. Once set, the flag stays set, so a
        // later lively run cannot hide an idle one.
        m_bIdle |= !IsBrawling();
        End();
        return milliseconds;
    }

    std::size_t m_nFilesRead = 0;
    bool m_bIdle = false;

private:
    // Only runFrame is inside the clock. PrepareFrame looks at each character, and its cost would
    // otherwise grow with the crowd and be charged to the game.
    double Fight(int frames) {
        std::chrono::duration<double, std::milli> spent{};
        for (int frame = 0; frame < frames; ++frame) {
            PrepareFrame();
            const auto start = std::chrono::steady_clock::now();
            engine::Director::instance().runFrame();
            spent += std::chrono::steady_clock::now() - start;
        }
        return spent.count();
    }
};

void FourHeroesAgainstACrowd(benchmark::State& state) {
    Brawl brawl;
    double frameMs = 0;
    for (auto _ : state) {
        frameMs = brawl.Measure(kMonsters);
        state.SetIterationTime(frameMs / 1000);
    }
    // Run after the timed loop, so it does not enter the reported time. It has 120 monsters
    // against 30: a cost that grows in step with the crowd gives about 4, a quadratic one up to
    // 16, and the limit is 6.
    const double crowdCost = brawl.Measure(kMonsters * kCrowdFactor) / frameMs;

    state.counters["cost_of_4x_monsters"] = crowdCost;
    state.counters["files_read"] = static_cast<double>(brawl.m_nFilesRead);
    if (brawl.m_bIdle) state.SkipWithError("nobody was fighting");
    if (frameMs > kMaxFrameMs) state.SkipWithError("a frame's logic takes too long");
    if (crowdCost > kMaxCrowdCost) state.SkipWithError("the cost grows too fast with the crowd");
    if (brawl.m_nFilesRead > 0) state.SkipWithError("files were read during the fight");
}
BENCHMARK(FourHeroesAgainstACrowd)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

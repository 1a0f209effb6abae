// Whole frames at the design size, until the last pixel is drawn.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Allocations.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/window/Window.h"

namespace {

using namespace engine;

constexpr Size kScreen(1136, 640);
constexpr int kWarmUpFrames = 5;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A frame that allocates, or takes more draw calls than it should, fails the benchmark.
void MeasureFrames(benchmark::State& state, const Retained<Scene>& scene, int maxDrawCalls) {
    Director& director = Director::instance();
    const auto window = Make<Window>("bench", kScreen);
    director.setView(window);
    director.runWithScene(scene);
    // Allocations made once, when things are first drawn, fall into these frames and are not
    // counted.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) director.runFrame();

    std::size_t allocations = 0;
    for (auto _ : state) {
        // Brackets runFrame alone: what readPixels allocates is left out of the count, though its
        // time is part of the iteration.
        const std::size_t before = bench::AllocationCount();
        director.runFrame();
        allocations += bench::AllocationCount() - before;
        // The driver draws on threads of its own; reading makes it finish.
        benchmark::DoNotOptimize(window->getRenderer().readPixels());
    }

    const int drawCalls = window->getRenderer().getDrawCalls();
    state.counters["draw_calls"] = drawCalls;
    // The counter shows an average per frame, but the check below uses the total, so a single
    // allocation in any measured frame fails the run.
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    if (drawCalls > maxDrawCalls) state.SkipWithError(fmt::format("{} draw calls", drawCalls).c_str());
    if (allocations > 0) state.SkipWithError(fmt::format("{} allocations", allocations).c_str());
    // Reached after a failed check too, since SkipWithError records the error without leaving the
    // function.
    director.shutDown();
}

// Derives speed and start from the number alone, so each run moves the same sprites the same way.
// Number 100 gets the velocity (50, 60) and starts at (5000, 6000), far outside the screen; its
// first update wraps it to about (456, 240).
class Drifter : public Sprite {
public:
    Drifter(Texture* texture, int number) : Sprite(texture), m_velocity(40 + number % 90, 30 + number % 70) {
        setPosition(m_velocity * static_cast<float>(number));
        scheduleUpdate();
    }

    void update(float dt) override {
        const Vec2 next = getPosition() + m_velocity * dt;
        // Both speeds are positive, so fmod never sees a negative value and the position stays
        // between 0 and the screen's size.
        setPosition({std::fmod(next.x, kScreen.width), std::fmod(next.y, kScreen.height)});
    }

private:
    const Vec2 m_velocity;
};

void MovingSprites(benchmark::State& state) {
    // Shared by all the sprites, which is what lets 2000 of them be held to one draw call.
    const auto texture = Make<Texture>(Image(32, 32, {100, 50, 0, 128}));
    const auto scene = Make<Scene>();
    for (int number = 0; number < state.range(0); ++number) scene->addChild(Make<Drifter>(texture.get(), number));
    MeasureFrames(state, scene, 1);
}
BENCHMARK(MovingSprites)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Pictures and text take turns, as on a menu, over a backdrop. That costs two calls a row at most.
void CaptionedButtons(benchmark::State& state) {
    constexpr int kColumns = 8;
    constexpr int kRows = 10;
    const Size cell(kScreen.width / kColumns, kScreen.height / kRows);
    const auto texture = Make<Texture>(Image(130, 50, {20, 60, 120, kOpaque}));
    const auto scene = Make<Scene>();
    const auto backdrop = Make<Sprite>(Make<Texture>(Image(kScreen.width, kScreen.height, kBlack)).get());
    backdrop->setPosition(kScreen.center());
    scene->addChild(backdrop);

    for (int number = 0; number < kColumns * kRows; ++number) {
        const auto button = Make<Sprite>(texture.get());
        // Fills the grid row by row. A cell is 142 by 64, so number 13 is in column 5 of row 1 and
        // its centre is at (781, 96).
        button->setPosition(Vec2(number % kColumns * cell.width, number / kColumns * cell.height) + cell.center());
        const auto caption = Make<Label>();
        // Sizes go round from 14 to 19, so neighbouring captions differ in size and still have to
        // share draw calls.
        caption->setFont(kFont, 14 + number % 6);
        caption->setString(fmt::format("Stage {}", number));
        caption->setOutline(Label::Outline{kBlack, 1});
        caption->setPosition(button->getContentSize().center());
        button->addChild(caption);
        scene->addChild(button);
    }
    // One call for the backdrop and two for each of the 10 rows make 21. Drawing the 80 buttons
    // and their captions strictly in turn would switch between picture and text 160 times.
    MeasureFrames(state, scene, 1 + 2 * kRows);
}
BENCHMARK(CaptionedButtons)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

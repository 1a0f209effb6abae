// A scroll step must cost the same in a list of any length.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

#include "tests/support/NumberedList.h"
#include "tests/support/SampleCharts.h"

namespace {

constexpr int kShortList = 50;
constexpr int kLongList = 10'000;
constexpr double kMaxLengthCost = 1.2;

// One step is a row's height, so nearly each of them recycles and fills a row. Lists of any length cover the same
// distance between turns, in their middle.
class ScrollingList {
public:
    static std::optional<ScrollingList> Make(int entries) {
        test::LoadSampleCharts();
        const auto screen = engine::Make<NUiGame>();
        if (!screen->Load("gui_gallery.ngui")) return std::nullopt;
        return ScrollingList(screen, entries);
    }

    void Step() {
        NUiScrollView& view = *m_List->getUiScroll();
        view.setContentOffset(view.getContentOffset() + m_Step);
        if (++m_nSteps % kStepsBetweenTurns == 0) m_Step = -m_Step;
    }

private:
    static constexpr int kStepsBetweenTurns = 30;

    ScrollingList(engine::Retained<NUiGame> screen, int entries)
        : m_Screen(std::move(screen)),
          m_List(CreateList<test::NumberedList>(*m_Screen, test::kListView, test::kRowName)) {
        // Labels of one length, or the longer list would be charged for its longer numbers.
        m_List->m_nFirstNumber = 100'000;
        m_List->ShowEntries(entries);
        m_Step = {0, m_List->getUiPaneBase()->getContentSize().height};
        NUiScrollView& view = *m_List->getUiScroll();
        view.setContentOffset(view.getContentOffset() + m_Step * ((m_List->m_nCount - kStepsBetweenTurns) / 2));
    }

    engine::Retained<NUiGame> m_Screen;
    engine::Retained<test::NumberedList> m_List;
    engine::Vec2 m_Step;
    int m_nSteps = 0;
};

void ListScrollStep(benchmark::State& state) {
    std::optional<ScrollingList> list = ScrollingList::Make(static_cast<int>(state.range()));
    if (!list) return state.SkipWithError("the layout is missing");
    for (auto _ : state) list->Step();
}
BENCHMARK(ListScrollStep)->Arg(kShortList)->Arg(kLongList);

// Microseconds a step: the best of several rounds, so that another program on the machine does not decide.
double MeasureStep(ScrollingList& list) {
    constexpr int kRounds = 7;
    constexpr int kStepsPerRound = 3000;
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int step = 0; step < kStepsPerRound; ++step) list.Step();
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        best = std::min(best, spent.count() / kStepsPerRound);
    }
    return best;
}

void AScrollStepCostsTheSameInAListOfAnyLength(benchmark::State& state) {
    std::optional<ScrollingList> shortList = ScrollingList::Make(kShortList);
    std::optional<ScrollingList> longList = ScrollingList::Make(kLongList);
    if (!shortList || !longList) return state.SkipWithError("the layout is missing");
    double shortStep = 0;
    double longStep = 0;
    for (auto _ : state) {
        shortStep = MeasureStep(*shortList);
        longStep = MeasureStep(*longList);
        state.SetIterationTime(longStep / 1e6);
    }
    const double lengthCost = longStep / shortStep;
    state.counters["cost_of_10000_against_50"] = lengthCost;
    if (lengthCost > kMaxLengthCost) state.SkipWithError("a step costs more in a longer list");
}
BENCHMARK(AScrollStepCostsTheSameInAListOfAnyLength)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace

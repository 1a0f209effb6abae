// A scroll step must cost the same in a list of any length.
#include <benchmark/benchmark.h>

#include "tests/support/NumberedList.h"
#include "tests/support/SampleCharts.h"

namespace {

// One step is a row's height, so nearly each of them recycles and fills a row. Both lists cover the same distance
// between turns, in their middle.
void ListScrollStep(benchmark::State& state) {
    constexpr int kStepsBetweenTurns = 30;
    test::LoadSampleCharts();
    const auto screen = engine::Make<NUiGame>();
    if (!screen->Load("gui_gallery.ngui")) return state.SkipWithError("the layout is missing");
    const auto list = CreateList<test::NumberedList>(*screen, test::kListView, test::kRowName);
    // Labels of one length, or the longer list would be charged for its longer numbers.
    list->m_nFirstNumber = 100'000;
    list->ShowEntries(static_cast<int>(state.range()));

    NUiScrollView& view = *list->getUiScroll();
    engine::Vec2 step(0, list->getUiPaneBase()->getContentSize().height);
    view.setContentOffset(view.getContentOffset() + step * ((list->m_nCount - kStepsBetweenTurns) / 2));
    int steps = 0;
    for (auto _ : state) {
        view.setContentOffset(view.getContentOffset() + step);
        if (++steps % kStepsBetweenTurns == 0) step = -step;
    }
}
BENCHMARK(ListScrollStep)->Arg(50)->Arg(10'000);

}  // namespace

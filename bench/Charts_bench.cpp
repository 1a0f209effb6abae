// Loading a chart must grow linearly with its rows, and walking one by order must not depend on its size.
#include <benchmark/benchmark.h>

#include <string>

#include "data/TextTables.h"
#include "sandbox/pack/ChartEncoder.h"
#include "tests/support/TempDir.h"

namespace {

// Takes the layout from the same table type that later loads the file, so head and reader agree.
// Keys run from 0 to rowCount - 1 without duplicates, and each row has the same text, so the file
// grows evenly with the row count.
std::string WriteNameChart(const test::TempDir& folder, int rowCount) {
    pack::ByteWriter chart;
    pack::WriteChartHead(chart, NTblChart<NameRow>().Layout(), rowCount);
    for (int key = 0; key < rowCount; ++key) pack::WriteChartText(chart.I32(key), "Celestial Greatsword of the North");
    return folder.Write("tb_Names.tbl", std::string(chart.Data().begin(), chart.Data().end()));
}

void ChartLoad(benchmark::State& state) {
    const test::TempDir folder;
    const std::string file = WriteNameChart(folder, static_cast<int>(state.range()));
    // One table takes all the loads, so iterations after the first load into a table that is
    // already filled.
    NTblChart<NameRow> table;
    for (auto _ : state) {
        if (table.LoadTbl(file) != ChartLoadResult::Loaded) state.SkipWithError("the chart did not load");
    }
    state.SetItemsProcessed(state.iterations() * state.range());
    state.SetComplexityN(state.range());
}
BENCHMARK(ChartLoad)->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity(benchmark::oN);

void ChartGetRecordOrder(benchmark::State& state) {
    const test::TempDir folder;
    NTblChart<NameRow> table;
    table.LoadTbl(WriteNameChart(folder, static_cast<int>(state.range())));
    int index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.GetRecordOrder(index));
        // Wraps before the index reaches the count, so with 1,000 rows 999 is followed by 0 and
        // each lookup finds a row.
        if (++index == table.GetCount()) index = 0;
    }
    state.SetComplexityN(state.range());
}
BENCHMARK(ChartGetRecordOrder)->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity(benchmark::o1);

}  // namespace

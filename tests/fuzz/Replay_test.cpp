// Every row of the fuzzing table, fed its seeds and then each input that the fuzzer once broke it with, as kept in
// cases/<row>/. The sanitizers of the test build catch what the fuzzer caught, and a huge allocation is caught here
// as the fuzzer catches it.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/Paths.h"

#if defined(__SANITIZE_ADDRESS__)
#define ARPG_COUNTS_ALLOCATIONS 1
// The address checker's runtime calls these on every allocation and release, on every thread.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, std::size_t),
                                                         void (*freed)(const volatile void*));
#endif

namespace {

namespace fs = std::filesystem;

// As the fuzzer's own limit: no input may make the game ask for a block larger than this.
constexpr std::size_t kMostBytes = std::size_t{256} << 20;
// On any thread: pictures are decoded in the background.
std::atomic<std::size_t> g_Largest = 0;

#ifdef ARPG_COUNTS_ALLOCATIONS
void OnAllocated(const volatile void*, std::size_t size) {
    std::size_t largest = g_Largest.load(std::memory_order_relaxed);
    while (size > largest && !g_Largest.compare_exchange_weak(largest, size, std::memory_order_relaxed)) {
    }
}
void OnFreed(const volatile void*) {}
#endif

void RunWatched(const fuzz::Target& row, const fuzz::Bytes& input) {
#ifdef ARPG_COUNTS_ALLOCATIONS
    static const int installed = __sanitizer_install_malloc_and_free_hooks(OnAllocated, OnFreed);
    static_cast<void>(installed);
#endif
    g_Largest = 0;
    row.run(input);
    EXPECT_LE(g_Largest.load(), kMostBytes) << "a huge allocation";
}

fs::path CaseFolder() {
    return test::SourceDir() / "tests/fuzz/cases";
}

fuzz::Bytes Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Replay : public testing::TestWithParam<const fuzz::Target*> {};

TEST_P(Replay, SeedsAndKeptCasesAreSurvived) {
    const fuzz::Target& row = *GetParam();
    fuzz::SetUpGame();
    const std::vector<fuzz::Bytes> seeds = row.seeds();
    EXPECT_FALSE(seeds.empty());
    for (const fuzz::Bytes& seed : seeds) RunWatched(row, seed);

    const fs::path cases = CaseFolder() / row.name;
    if (!fs::exists(cases)) return;
    for (const auto& entry : fs::directory_iterator(cases)) {
        SCOPED_TRACE(entry.path().filename().string());
        RunWatched(row, Read(entry.path()));
    }
}

std::vector<const fuzz::Target*> Rows() {
    std::vector<const fuzz::Target*> rows;
    for (const fuzz::Target& row : fuzz::Targets()) rows.push_back(&row);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Rows, Replay, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<const fuzz::Target*>& row) {
                             return std::string(row.param->name);
                         });

TEST(KeptCases, EachBelongsToARow) {
    if (!fs::exists(CaseFolder())) return;
    for (const auto& entry : fs::directory_iterator(CaseFolder())) {
        EXPECT_TRUE(fuzz::FindTarget(entry.path().filename().string())) << entry.path();
    }
}

}  // namespace

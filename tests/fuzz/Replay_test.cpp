// Every row of the fuzzing table, fed its seeds and then each input that the fuzzer once broke it with, as kept in
// cases/<row>/. The sanitizers of the test build catch what the fuzzer caught.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/Paths.h"

namespace {

namespace fs = std::filesystem;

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
    for (const fuzz::Bytes& seed : seeds) row.run(seed);

    const fs::path cases = CaseFolder() / row.name;
    if (!fs::exists(cases)) return;
    for (const auto& entry : fs::directory_iterator(cases)) {
        SCOPED_TRACE(entry.path().filename().string());
        row.run(Read(entry.path()));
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

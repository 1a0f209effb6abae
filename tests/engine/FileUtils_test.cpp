/*
 * Drives the shared FileUtils instance through temporary folders that are added as search paths.
 * One test changes files between reads to show when a remembered path is used, the other collects
 * diagnostics while names are probed and read. Both work on the same instance, so they use
 * different file names.
 */
#include "engine/io/FileUtils.h"

#include <gmock/gmock.h>

#include "engine/io/Diagnostics.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(FileUtils, AFileAddedToAnEarlierFolderWinsOnceTheCacheIsPurged) {
    const test::TempDir shipped, patched;
    FileUtils& files = FileUtils::instance();
    files.addSearchPath(shipped.Path());
    files.addSearchPath(patched.Path(), FileUtils::Order::First);

    shipped.Write("chart", "1");
    EXPECT_THAT(files.read("chart"), Optional(ElementsAre('1')));
    patched.Write("chart", "2");
    // The path found by the first read is remembered, so the newer file stays unseen until the
    // purge.
    EXPECT_THAT(files.read("chart"), Optional(ElementsAre('1')));
    files.purgeCachedPaths();
    EXPECT_THAT(files.read("chart"), Optional(ElementsAre('2')));
}

TEST(FileUtils, OnlyAFailedReadIsReported) {
    const test::TempDir folder;
    folder.Write("inner/empty", "");
    FileUtils& files = FileUtils::instance();
    files.addSearchPath(folder.Path());
    std::vector<std::string> reports;
    SetDiagnosticListener([&](const Diagnostic& report) { reports.push_back(report.toString()); });

    EXPECT_THAT(files.read("inner/empty"), Optional(ElementsAre()));
    EXPECT_FALSE(files.exists("probed"));
    EXPECT_FALSE(files.read("absent"));
    EXPECT_FALSE(files.read("inner"));

    // The listener refers to the local reports, so it has to be removed before the test returns.
    SetDiagnosticListener({});
    EXPECT_THAT(reports, ElementsAre("missing file: absent", "missing file: inner"));
}

}  // namespace
}  // namespace engine

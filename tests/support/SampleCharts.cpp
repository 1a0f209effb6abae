#include "tests/support/SampleCharts.h"

#include <stdexcept>

#include "data/ChartCatalogue.h"
#include "engine/io/FileUtils.h"
#include "tests/support/Paths.h"
#include "tests/support/TempDir.h"

namespace test {

void LoadSampleCharts() {
    engine::FileUtils& files = engine::FileUtils::instance();
    files.addSearchPath(ResourceDir());
    // Protected charts pass through the cache folder, which tests that run side by side must not share.
    const std::filesystem::path cache = files.cachePath();
    if (cache.is_relative() || !std::filesystem::exists(cache)) {
        static const TempDir dataFolder;
        files.setDataFolder(dataFolder.Path());
    }
    for (const ChartFile& chart : AllCharts()) {
        const std::string name = chart.FileName("ENG");
        if (chart.table->LoadTbl(name) != ChartLoadResult::Loaded) throw std::runtime_error("cannot load " + name);
    }
}

}  // namespace test

// Which table is loaded from which file, and in which order. The other eleven tables are filled by the server.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class ChartTable;

struct ChartFile {
    enum class Naming { Fixed, Localised };

    // "tb_Hero.tbl"; for a localised chart and the suffix "ENG", "tb_Hero_Name_ENG.tbl".
    std::string FileName(std::string_view languageSuffix) const;
    // What a failed load is reported under: "tb_Hero.tbl", "tb_Hero_Name.tbl".
    std::string NameWithoutLanguage() const;

    ChartTable* table;
    // The file's name, or its base name when it is localised.
    std::string_view name;
    Naming naming;
    // A return to the title does not clear this table; it keeps its rows until it is loaded again.
    bool keptByTitle = false;
};

// The two charts that the title itself needs, loaded before anything else.
const std::vector<ChartFile>& TitleCharts();
// The other 45.
const std::vector<ChartFile>& GameCharts();
std::vector<ChartFile> AllCharts();

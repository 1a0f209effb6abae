// A table of tab-separated text. The first line names the columns; empty lines and those starting with # are skipped.
//
// A line whose first cell is * is no row: it holds the values for the cells that the rows below it leave empty. In a
// cell, \n is a line break, \t a tab and \\ a backslash.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/pack/PackError.h"

namespace pack {

struct TsvRow {
    // Empty for a column that the file or this row leaves out.
    std::string_view operator[](std::string_view column) const;
    // Refuses an empty cell.
    std::string_view Required(std::string_view column) const;

    Place place;
    std::map<std::string, std::string, std::less<>> cells;
};

// Refuses a column that is not among `knownColumns`.
std::vector<TsvRow> ReadTsv(const std::filesystem::path& file, const std::vector<std::string>& knownColumns);

}  // namespace pack

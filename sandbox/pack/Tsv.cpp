/*
 * Reads a tab-separated table into rows whose cells are found by column name. The first line that
 * is neither empty nor a comment becomes the header and is checked against the caller's columns.
 * Each later line becomes a row without its empty cells, and the gaps are then filled from the
 * latest line of defaults. A row carries its place, so that errors found long after reading still
 * name the line.
 */
#include "sandbox/pack/Tsv.h"

#include <fmt/format.h>

#include <algorithm>

#include "sandbox/pack/Parse.h"

namespace pack {
namespace {

using Cells = std::vector<std::string_view>;

constexpr std::string_view kDefaultsMark = "*";

std::string Unescape(std::string_view cell, const Place& place) {
    // The two strings are matched by index, so a new escape needs a character at the same position
    // in both.
    constexpr std::string_view kEscapes = "nt\\";
    constexpr std::string_view kMeanings = "\n\t\\";
    std::string text;
    // Each turn copies the text before the backslash, adds the meaning of the letter after it and
    // drops both. A backslash at the end of the cell has no letter and is refused.
    for (std::size_t slash; (slash = cell.find('\\')) != cell.npos; cell.remove_prefix(slash + 2)) {
        const std::size_t escape = slash + 1 < cell.size() ? kEscapes.find(cell[slash + 1]) : kEscapes.npos;
        if (escape == kEscapes.npos) throw PackError(place, "a backslash must be followed by n, t or a backslash");
        text.append(cell.substr(0, slash)).push_back(kMeanings[escape]);
    }
    return text.append(cell);
}

void CheckHeader(const Cells& header, const std::vector<std::string>& known, const Place& place) {
    for (const std::string_view column : header) {
        if (std::find(known.begin(), known.end(), column) == known.end()) {
            throw PackError(place, fmt::format("unknown column \"{}\"; there are {}", column, fmt::join(known, ", ")));
        }
        if (std::count(header.begin(), header.end(), column) > 1) {
            throw PackError(place, fmt::format("column \"{}\" is named twice", column));
        }
    }
}

TsvRow MakeRow(const Cells& header, const Cells& cells, const Place& place) {
    // Fewer cells than columns are fine: the missing ones count as empty.
    if (cells.size() > header.size()) {
        throw PackError(place, fmt::format("{} cells under {} columns", cells.size(), header.size()));
    }
    TsvRow row{place};
    for (std::size_t column = 0; column < cells.size(); ++column) {
        // Empty cells are not stored at all, which is what lets ReadTsv fill them from the
        // defaults.
        if (!cells[column].empty()) row.cells.emplace(header[column], Unescape(cells[column], place));
    }
    return row;
}

}  // namespace

std::string_view TsvRow::operator[](std::string_view column) const {
    const auto cell = cells.find(column);
    // The view points into this row's cells, so the row must outlive it.
    return cell == cells.end() ? std::string_view() : cell->second;
}

std::string_view TsvRow::Required(std::string_view column) const {
    const std::string_view cell = (*this)[column];
    if (cell.empty()) throw PackError(place, fmt::format("\"{}\" is missing", column));
    return cell;
}

std::vector<TsvRow> ReadTsv(const std::filesystem::path& file, const std::vector<std::string>& knownColumns) {
    // Header and cells are views into this string, so it must stay until the last line is done.
    // The rows hold copies and can be returned.
    const std::string contents = ReadFile(file);
    Place place{file};
    Cells header;
    TsvRow defaults;
    std::vector<TsvRow> rows;
    for (std::string_view line : Split(contents, '\n')) {
        // Counted before any line is skipped, so that the number matches the line in the file.
        ++place.line;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.starts_with('#')) continue;

        Cells cells = Split(line, '\t');
        if (header.empty()) {
            CheckHeader(cells, knownColumns, place);
            header = std::move(cells);
        } else if (cells.front() == kDefaultsMark) {
            // Clears the mark, or "*" would become the default of the first column.
            cells.front() = {};
            // Replaces the earlier defaults as a whole: a column left empty here has no default
            // from now on. Rows already read keep what they got.
            defaults = MakeRow(header, cells, place);
        } else {
            rows.push_back(MakeRow(header, cells, place));
            // Inserting into a map leaves existing keys alone, so a row's own cell wins over the
            // default.
            rows.back().cells.insert(defaults.cells.begin(), defaults.cells.end());
        }
    }
    return rows;
}

}  // namespace pack

/*
 * Packs tab-separated sources into the game's charts in three steps. An empty chart is made for
 * each entry of the catalogue, the sources then add their rows, and the charts are written at the
 * end. Writing has to wait for the last source, because a row's inline text becomes a row of
 * another chart. Rows are held by their numeric key, which merges the files of one chart and
 * catches duplicates among them.
 */
#include "sandbox/pack/ChartWriter.h"

#include <fmt/format.h>

#include <limits>
#include <map>

#include "core/BuildFlavour.h"
#include "data/ChartCatalogue.h"
#include "data/chart/ChartTable.h"
#include "sandbox/pack/ChartEncoder.h"
#include "sandbox/pack/Parse.h"
#include "sandbox/pack/Tsv.h"

namespace pack {
namespace {

// Lets a thing's words stand in its own row. They go into `textChart` under the id in `idColumn`, which is the row's
// own key unless it is given.
struct InlineText {
    std::string_view chart;
    std::string column;
    std::string idColumn;
    std::string textChart;
    std::string textColumn = "text";
    // A second text of the same row of `textChart`, under the same column name in both.
    std::string secondColumn;
};

// Two entries may share a text chart, and then their ids must differ. A SkillAttr 5 and a Mission
// 5 that both describe themselves without an id would each claim row 5 of String, and the second
// is refused.
const InlineText kInlineTexts[] = {
    {"Hero", "name", "nameId", "Hero_Name"},
    {"Skill", "name", "nameId", "Skill_Name"},
    {"Skill", "description", "descId", "Skillstring"},
    {"SkillAttr", "description", "descStringId", "String"},
    {"Item", "name", "nameId", "Item_Name"},
    {"Map", "name", "nameId", "Map_Name"},
    {"Cave", "name", "nameId", "Cave_Name"},
    {"Mission", "name", "nameId", "Mission_Name"},
    {"Mission", "description", "descStringId", "String"},
    {"PartyBuff", "name", "nameId", "PartyBuffName"},
    {"BossRaid", "name", "nameId", "BossRaid_Name"},
    {"Vip", "text", "textId", "Vip_Name"},
    {"LoadTip", "text", "textId", "LoadTip_Name"},
    {"SingleMode", "title", "nameId", "SingleMode_Name", "title", "description"},
    {"SingleMission", "title", "nameId", "SingleMission_Name", "title", "description"},
};

// The lists of forbidden words are the charts worth hiding.
bool IsProtected(std::string_view chartName) {
    return chartName.starts_with("Prohibit");
}

template <class T>
std::int64_t ParseAs(std::string_view cell, const Place& place) {
    // ByteWriter cuts a number to its width without complaint, 300 to 44 in one byte, so the
    // limits of the column's type are handed to the parser.
    return ParseInteger(cell, place, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
}

std::int64_t ParseCell(std::string_view cell, FieldType type, const Place& place) {
    // A blank cell counts as 0, so a source may leave out numbers it doesn't need.
    if (cell.empty()) return 0;
    switch (type) {
        case FieldType::U8: return ParseAs<std::uint8_t>(cell, place);
        case FieldType::I8: return ParseAs<std::int8_t>(cell, place);
        case FieldType::U16: return ParseAs<std::uint16_t>(cell, place);
        case FieldType::I16: return ParseAs<std::int16_t>(cell, place);
        default: return ParseAs<std::int32_t>(cell, place);
    }
}

void WriteCell(ByteWriter& out, std::string_view cell, FieldType type, const Place& place) {
    if (type == FieldType::Text) {
        // The length is stored in two bytes and counts bytes, not characters.
        if (cell.size() > std::numeric_limits<std::uint16_t>::max()) throw PackError(place, "the text is too long");
        WriteChartText(out, cell);
    } else if (type == FieldType::Float) {
        out.Float(cell.empty() ? 0 : ParseFloat(cell, place));
    } else {
        out.Integer(ParseCell(cell, type, place), WidthOf(type));
    }
}

// The rows of one chart, gathered from every feature.
class Chart {
public:
    explicit Chart(const ChartFile& file) : m_File(file), m_Layout(file.table->Layout()) {}

    // "Hero" for "tb_Hero.tbl".
    std::string Name() const { return BaseName(m_File.name).substr(std::string_view("tb_").size()); }
    // The first field of a layout is taken as the key, so a layout needs at least one field.
    const std::string& KeyColumn() const { return m_Layout.Fields().front().name; }
    std::vector<std::string> Columns() const;

    void Add(TsvRow row);
    void Write(Output& output) const;

private:
    Bytes Encode() const;

    ChartFile m_File;
    ChartLayout m_Layout;
    // Sorted by key, so rows are packed in ascending order whichever file or line they came from.
    std::map<std::int64_t, TsvRow> m_Rows;
};
using Charts = std::map<std::string, Chart>;

std::vector<std::string> Chart::Columns() const {
    std::vector<std::string> columns;
    for (const ChartLayout::Field& field : m_Layout.Fields()) {
        // A source cannot fill a field without a name, but Encode still writes it, which keeps the
        // later fields in place.
        if (!field.name.empty()) columns.push_back(field.name);
    }
    for (const InlineText& text : kInlineTexts) {
        if (text.chart != Name()) continue;
        // Accepted in a source besides the layout's own fields, so that ReadSource can move the
        // words to the text chart.
        columns.push_back(text.column);
        if (!text.secondColumn.empty()) columns.push_back(text.secondColumn);
    }
    return columns;
}

void Chart::Add(TsvRow row) {
    // The key is parsed as the type of its field, and rows are compared by the number, not by the
    // characters of the cell.
    const std::int64_t key = ParseCell(row.Required(KeyColumn()), m_Layout.Fields().front().type, row.place);
    if (const auto first = m_Rows.find(key); first != m_Rows.end()) {
        // Covers rows from other files as well as text rows made from inline words, and names both
        // places.
        throw PackError(row.place,
                        fmt::format("{} {} is already defined at {}", Name(), key, first->second.place.ToString()));
    }
    m_Rows.emplace(key, std::move(row));
}

Bytes Chart::Encode() const {
    ByteWriter out;
    WriteChartHead(out, m_Layout, static_cast<int>(m_Rows.size()));
    for (const auto& [key, row] : m_Rows) {
        // Follows the order of the columns in the head, since cells carry no mark of the column
        // they belong to.
        for (const ChartLayout::Field& field : m_Layout.Fields())
            WriteCell(out, row[field.name], field.type, row.place);
    }
    // Protection covers the head as well as the rows, so it comes last.
    return IsProtected(Name()) ? ProtectChart(out.Data()) : out.Data();
}

void Chart::Write(Output& output) const {
    const Bytes bytes = Encode();
    // A localised chart gets the same bytes under each language's file name, so it is encoded just
    // once.
    const int copies = m_File.naming == ChartFile::Naming::Localised ? kLanguageCount : 1;
    for (int language = 0; language < copies; ++language) {
        const std::string name = m_File.FileName(GetLanguageExtendName(static_cast<eLANGUAGE_TYPE>(language)));
        // Names the chart's source in general, as its rows may come from several files.
        output.Write(name, bytes, {Name() + ".tsv"});
    }
}

void MoveInlineText(const InlineText& text, TsvRow& row, std::string_view key, Chart& textChart) {
    // Without words no text row is made, and an id that the row gives can refer to a text defined
    // elsewhere.
    if (row[text.column].empty()) return;
    // An existing cell is left alone by emplace. A Hero row with key 12 and a name but no nameId
    // cell gets nameId 12, and the name goes to row 12 of Hero_Name. This must precede the reading
    // of the id below.
    row.cells.emplace(text.idColumn, key);
    // Takes over the place of the original row, so that an error about the text points to the line
    // where it was written.
    TsvRow textRow{row.place};
    textRow.cells.emplace(textChart.KeyColumn(), row[text.idColumn]);
    textRow.cells.emplace(text.textColumn, row[text.column]);
    if (!text.secondColumn.empty()) textRow.cells.emplace(text.secondColumn, row[text.secondColumn]);
    textChart.Add(std::move(textRow));
}

void ReadSource(const std::filesystem::path& file, Charts& charts) {
    const std::string name = BaseName(file);
    if (!charts.contains(name)) throw PackError({file}, fmt::format("the game has no chart \"tb_{}\"", name));
    Chart& chart = charts.at(name);
    for (TsvRow& row : ReadTsv(file, chart.Columns())) {
        const std::string key(row.Required(chart.KeyColumn()));
        // Runs before the row is added, because it may fill in ids and Add takes the row away.
        for (const InlineText& text : kInlineTexts) {
            if (text.chart == name) MoveInlineText(text, row, key, charts.at(text.textChart));
        }
        chart.Add(std::move(row));
    }
}

}  // namespace

void WriteCharts(const Sources& sources, Output& output) {
    Charts charts;
    for (const ChartFile& file : AllCharts()) {
        // The charts must all exist before the first source is read, as a source can add to charts
        // other than its own.
        const Chart chart(file);
        charts.emplace(chart.Name(), chart);
    }
    for (const std::filesystem::path& file : sources) ReadSource(file, charts);
    for (const auto& [name, chart] : charts) chart.Write(output);
}

}  // namespace pack

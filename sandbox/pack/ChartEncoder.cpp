/*
 * Encodes the parts of a chart around its cells. A caller writes the head, then appends the cells
 * row by row with the same writer, and may finally wrap the complete bytes with ProtectChart.
 */
#include "sandbox/pack/ChartEncoder.h"

#include "data/chart/ChartFormat.h"

namespace pack {
namespace {

// The game only tells the codes apart by width, and text from the rest.
int ColumnCodeOf(FieldType type) {
    switch (type) {
        case FieldType::I8: return 1;
        case FieldType::U8: return 2;
        case FieldType::I16: return 3;
        case FieldType::U16: return 4;
        case FieldType::I32: return 5;
        case FieldType::Text: return 7;
        case FieldType::Float: return 8;
    }
    return 0;
}

std::string Scrambled(std::string_view text) {
    std::string stored(text);
    // Descrambling plain text yields the stored form, which relies on the operation undoing itself
    // when applied twice.
    TblDescramble(stored);
    return stored;
}

}  // namespace

void WriteChartHead(ByteWriter& out, const ChartLayout& layout, int rowCount) {
    // The header's space is filled with zeros. The column count that follows tells how many codes,
    // and later names, there are.
    out.Zeros(sizeof(TB_HEADER_S)).I32(std::ssize(layout.Fields()));
    for (const ChartLayout::Field& field : layout.Fields()) out.I32(ColumnCodeOf(field.type));
    out.I32(rowCount);
    for (const ChartLayout::Field& field : layout.Fields()) WriteChartText(out, field.name);
}

void WriteChartText(ByteWriter& out, std::string_view text) {
    // The length is taken from the plain text, so scrambling must not change it.
    out.U16(std::ssize(text)).Raw(Scrambled(text));
}

Bytes ProtectChart(std::span<const std::uint8_t> plain) {
    ByteWriter out;
    out.FixedText(Scrambled(chart::kProtectedMarker), chart::kMarkerBlockSize).I32(chart::ProtectedCheckValue());
    for (const std::uint8_t byte : plain) out.U8(byte ^ chart::kBodyByte);
    return out.Data();
}

}  // namespace pack

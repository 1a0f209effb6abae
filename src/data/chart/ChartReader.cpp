#include "data/chart/ChartReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/FileMem.h"

namespace {
using TextLength = std::uint16_t;
}  // namespace

bool ChartReader::ReadHead() {
    m_File.Skip(sizeof(TB_HEADER_S));
    if (!ReadColumns() || !ColumnsSuitRow()) return false;

    m_nRowCount = m_File.Get<std::int32_t>();
    for (std::size_t name = 0; name < m_Columns.size(); ++name) m_File.Skip(m_File.Get<TextLength>());
    m_RawCells.assign(m_Layout.Width(), 0);
    return m_nRowCount >= 0 && !m_File.IsOverrun();
}

bool ChartReader::ReadColumns() {
    const int count = m_File.Get<std::int32_t>();
    if (count <= 0 || m_File.BoundCount(count, sizeof(std::int32_t)) != count) return false;

    int offset = 0;
    for (int column = 0; column < count; ++column) {
        const std::optional<chart::ColumnType> type = chart::ColumnTypeOf(m_File.Get<std::int32_t>());
        if (!type) return false;
        m_Columns.push_back({*type, offset, offset + type->width <= m_Layout.Width()});
        // Past the row's end the offset only has to stay there.
        offset = std::min(offset + type->width, m_Layout.Width() + 1);
    }
    return offset >= m_Layout.Width();
}

// A key that is text or wider than an int has no value, and a text cell cannot land in a number field or the reverse.
bool ChartReader::ColumnsSuitRow() const {
    const Column& key = m_Columns.front();
    if (!key.fits || key.type.isText || key.type.width > WidthOf(FieldType::I32)) return false;

    std::vector<int> textColumns;
    for (const Column& column : m_Columns) {
        if (column.fits && column.type.isText) textColumns.push_back(column.offset);
    }
    std::vector<int> textFields;
    for (const ChartLayout::Field& field : m_Layout.Fields()) {
        if (field.type == FieldType::Text) textFields.push_back(field.offset);
    }
    return textColumns == textFields;
}

bool ChartReader::NextRow() {
    m_Texts.clear();
    m_nFieldOffset = 0;
    m_nNextText = 0;
    for (const Column& column : m_Columns) {
        if (!column.fits) {
            m_File.Skip(column.type.isText ? m_File.Get<TextLength>() : column.type.width);
        } else if (column.type.isText) {
            ReadText(m_Texts.emplace_back());
        } else {
            m_File.Read(m_RawCells.data() + column.offset, column.type.width);
        }
    }
    return !m_File.IsOverrun();
}

int ChartReader::Key() const {
    std::int32_t key = 0;
    std::memcpy(&key, m_RawCells.data(), m_Columns.front().type.width);
    return key;
}

void ChartReader::ReadText(std::string& text) {
    const std::span<const std::uint8_t> stored = m_File.ReadBytes(m_File.Get<TextLength>());
    text.assign(stored.begin(), stored.end());
    TblDescramble(text);
    // A text ends at its first zero byte, whatever length was stored.
    text.resize(std::strlen(text.c_str()));
}

template <class T>
T ChartReader::TakeField() {
    T value;
    std::memcpy(&value, m_RawCells.data() + m_nFieldOffset, sizeof value);
    m_nFieldOffset += sizeof value;
    return value;
}

void ChartReader::Integer(FieldName, FieldType type, int& value) {
    switch (type) {
        case FieldType::U8: value = TakeField<std::uint8_t>(); break;
        case FieldType::I8: value = TakeField<std::int8_t>(); break;
        case FieldType::U16: value = TakeField<std::uint16_t>(); break;
        case FieldType::I16: value = TakeField<std::int16_t>(); break;
        default: value = TakeField<std::int32_t>(); break;
    }
}

// No chart gives a float that is not a number a meaning, so it reads as the zero of a column that the chart lacks.
void ChartReader::Float(FieldName, float& value) {
    value = TakeField<float>();
    if (std::isnan(value)) value = 0;
}

void ChartReader::Text(FieldName, std::string& value) {
    value = std::move(m_Texts[m_nNextText++]);
    m_nFieldOffset += chart::kTextWidth;
}

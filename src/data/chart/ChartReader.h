// Reads a plain chart, row by row, into the fields of one row type.
//
// A file's columns need not match the fields one for one. Its raw cells are laid side by side, and each field takes
// the bytes at its own offset, so a 32-bit field may be stored as four 1-byte columns. Only texts must meet exactly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/chart/ChartFormat.h"
#include "data/chart/RowFields.h"

class FileMem;

class ChartReader final : public RowFields {
public:
    ChartReader(FileMem& file, ChartLayout layout) : m_File(file), m_Layout(std::move(layout)) {}

    // Reads up to the first row. False when the file is damaged or its columns cannot fill the row type.
    bool ReadHead();
    int RowCount() const { return m_nRowCount; }

    // Takes in the next row, whose values then go to the fields that are listed to this reader. False when the file
    // ends inside the row.
    bool NextRow();
    // The first column of that row, zero-extended.
    int Key() const;

private:
    struct Column {
        chart::ColumnType type;
        int offset;
        // Otherwise the column reaches past the row type's end, and is passed over.
        bool fits;
    };

    bool ReadColumns();
    bool ColumnsSuitRow() const;
    void ReadText(std::string& text);

    void Integer(FieldName, FieldType type, int& value) override;
    void Float(FieldName, float& value) override;
    void Text(FieldName, std::string& value) override;
    void Spare(int width) override { m_nFieldOffset += width; }
    template <class T>
    T TakeField();

    FileMem& m_File;
    const ChartLayout m_Layout;
    std::vector<Column> m_Columns;
    int m_nRowCount = 0;

    // The current row: its raw cells at their offsets, and its texts in order.
    std::vector<std::uint8_t> m_RawCells;
    std::vector<std::string> m_Texts;
    int m_nFieldOffset = 0;
    std::size_t m_nNextText = 0;
};

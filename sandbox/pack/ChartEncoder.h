// The bytes of a chart file, plain or protected.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "data/chart/RowFields.h"
#include "sandbox/pack/ByteWriter.h"

namespace pack {

// Up to the first row, for a chart with one column for each field.
void WriteChartHead(ByteWriter& out, const ChartLayout& layout, int rowCount);
// A column name or a text cell, of at most 65535 bytes.
void WriteChartText(ByteWriter& out, std::string_view text);

Bytes ProtectChart(std::span<const std::uint8_t> plain);

}  // namespace pack

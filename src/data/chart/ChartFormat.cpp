/*
 * Translates the column codes of a chart into cell widths, supplies the check value for protected
 * charts, and turns stored text into plain text.
 */
#include "data/chart/ChartFormat.h"

#include <algorithm>

#include "core/NSingleton.h"
#include "data/chart/CMyCRC.h"

namespace chart {
namespace {

constexpr std::optional<ColumnType> Raw(int width) {
    return ColumnType{width, false};
}
constexpr std::optional<ColumnType> kText = ColumnType{kTextWidth, true};

// The index is the code. Code 0 is valid but takes no bytes, while code 11 is refused like one out
// of range.
constexpr std::array<std::optional<ColumnType>, 20> kColumnTypes = {
    Raw(0), Raw(1),       Raw(1), Raw(2), Raw(2), Raw(4), Raw(4), kText,  Raw(4), Raw(8),  // codes 0 to 9
    Raw(8), std::nullopt, kText,  Raw(1), Raw(1), Raw(2), Raw(2), Raw(4), Raw(4), Raw(4),  // codes 10 to 19
};

}  // namespace

std::optional<ColumnType> ColumnTypeOf(int code) {
    if (code < 0 || code >= std::ssize(kColumnTypes)) return std::nullopt;
    return kColumnTypes[code];
}

std::uint32_t ProtectedCheckValue() {
    return CSingleton<CMyCRC>::GetSingleton()->CheckCRC({}, kCheckStart);
}

}  // namespace chart

void TblDescramble(std::span<char> bytes) {
    for (char& byte : bytes) byte = static_cast<char>(byte ^ chart::kDescrambleByte);
    // XOR with one fixed byte and reversal each undo themselves and can be swapped, so a second
    // call restores the input.
    std::reverse(bytes.begin(), bytes.end());
}

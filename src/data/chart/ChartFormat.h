// The chart file format, as far as the loader and the tool that writes charts must agree on it.
//
// plain      header (32 bytes) | i32 column count | i32 type code per column | i32 row count | column names | rows
// protected  marker block (32 bytes) | u32 check value | a plain chart, every byte XORed with kBodyByte
//
// Everything is little-endian and unaligned. A name or a text cell is a u16 length and that many scrambled bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Opens a plain chart. The game gives its contents no meaning.
struct TB_HEADER_S {
    std::array<char, 8> first{};
    std::array<char, 24> second{};
};
static_assert(sizeof(TB_HEADER_S) == 32);

namespace chart {

inline constexpr std::uint8_t kDescrambleByte = 0xA7;
inline constexpr std::uint8_t kBodyByte = 0x5C;
inline constexpr std::uint32_t kCheckPolynomial = 0x2D91C6B5;
inline constexpr std::uint32_t kCheckStart = 0x6E1F83D4;

inline constexpr std::string_view kProtectedMarker = "verlith table encrypt";
inline constexpr int kMarkerBlockSize = 32;

// What a text counts for in the width of a row, whatever its length.
inline constexpr int kTextWidth = 4;

struct ColumnType {
    int width = 0;
    bool isText = false;
};

// Nothing for a code that names no valid column.
std::optional<ColumnType> ColumnTypeOf(int code);

// The value that a protected chart must carry. The body does not enter it.
std::uint32_t ProtectedCheckValue();

}  // namespace chart

// Turns stored text into plain text, in place. Being its own inverse, it also scrambles.
void TblDescramble(std::span<char> bytes);

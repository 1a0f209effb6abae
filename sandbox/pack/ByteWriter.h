// Builds the little-endian, unaligned files that the game reads through FileMem.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace pack {

using Bytes = std::vector<std::uint8_t>;

// Whole numbers are cut to their width, so a signed value may be given to U8 and U16 too.
class ByteWriter {
public:
    ByteWriter& U8(std::int64_t value) { return Integer(value, 1); }
    ByteWriter& U16(std::int64_t value) { return Integer(value, 2); }
    ByteWriter& I32(std::int64_t value) { return Integer(value, 4); }
    ByteWriter& Integer(std::int64_t value, int width);
    ByteWriter& Float(float value);

    ByteWriter& Raw(std::span<const std::uint8_t> bytes);
    // The characters alone, without length or terminator.
    ByteWriter& Raw(std::string_view text);
    ByteWriter& Zeros(std::size_t count);
    // The text, then zeros up to `size` bytes. Throws std::length_error unless at least one zero fits.
    ByteWriter& FixedText(std::string_view text, std::size_t size);

    const Bytes& Data() const { return m_Bytes; }
    std::size_t Size() const { return m_Bytes.size(); }

private:
    Bytes m_Bytes;
};

}  // namespace pack

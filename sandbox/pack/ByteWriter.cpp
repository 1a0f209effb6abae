/*
 * Appends values to a growing vector of bytes, and returns the writer so that calls chain in the
 * order of the file's fields. Numbers, floats included, pass through Integer, which sets the byte
 * order.
 */
#include "sandbox/pack/ByteWriter.h"

#include <fmt/format.h>

#include <bit>
#include <stdexcept>

namespace pack {

ByteWriter& ByteWriter::Integer(std::int64_t value, int width) {
    // The low byte goes first: 0x1234 in two bytes becomes 34 12. The shift keeps the sign, so -1
    // fills any width with FF.
    for (int byte = 0; byte < width; ++byte, value >>= 8) m_Bytes.push_back(static_cast<std::uint8_t>(value));
    return *this;
}

ByteWriter& ByteWriter::Float(float value) {
    return I32(std::bit_cast<std::uint32_t>(value));
}

ByteWriter& ByteWriter::Raw(std::span<const std::uint8_t> bytes) {
    m_Bytes.insert(m_Bytes.end(), bytes.data(), bytes.data() + bytes.size());
    return *this;
}

ByteWriter& ByteWriter::Raw(std::string_view text) {
    return Raw({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

ByteWriter& ByteWriter::Zeros(std::size_t count) {
    m_Bytes.resize(m_Bytes.size() + count);
    return *this;
}

ByteWriter& ByteWriter::FixedText(std::string_view text, std::size_t size) {
    if (text.size() >= size) throw std::length_error(fmt::format("\"{}\" does not fit {} bytes", text, size));
    return Raw(text).Zeros(size - text.size());
}

}  // namespace pack

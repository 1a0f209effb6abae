// Turns the fixed little-endian records of the real-time protocols into bytes and back.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "records are copied straight to and from the wire");

using PacketBytes = std::span<const std::uint8_t>;

template <class Record>
concept WireRecord = std::is_trivially_copyable_v<Record> && !std::is_convertible_v<Record, PacketBytes>;

template <WireRecord Record>
PacketBytes AsBytes(const Record& record) {
    return {reinterpret_cast<const std::uint8_t*>(&record), sizeof(Record)};
}

// The record at the front of `packet`. Fields that a short packet lacks are 0.
template <WireRecord Record>
Record ReadRecord(PacketBytes packet) {
    std::array<std::uint8_t, sizeof(Record)> bytes{};
    std::copy_n(packet.begin(), std::min(packet.size(), bytes.size()), bytes.begin());
    return std::bit_cast<Record>(bytes);
}

// A zero-terminated UTF-8 text in a field of `Size` bytes.
template <std::size_t Size>
struct FixedText {
    // A peer may leave the terminator out.
    std::string Get() const { return {bytes.begin(), std::find(bytes.begin(), bytes.end() - 1, '\0')}; }

    // A text that does not fit is cut between two characters.
    void Set(std::string_view text) {
        std::size_t length = std::min(text.size(), Size - 1);
        while (length > 0 && length < text.size() && (text[length] & 0xC0) == 0x80) --length;
        bytes.fill('\0');
        std::copy_n(text.begin(), length, bytes.begin());
    }

    std::array<char, Size> bytes{};
};

/*
 * Computes a 32-bit CRC one byte at a time, through a table of 256 entries that the constructor
 * fills.
 */
#include "data/chart/CMyCRC.h"

#include "data/chart/ChartFormat.h"

namespace {
constexpr int kBitsPerByte = 8;
constexpr int kTopByteShift = 24;
constexpr std::uint32_t kTopBit = 0x80000000;
}  // namespace

std::uint32_t CMyCRC::CheckCRC(std::span<const std::uint8_t> data, std::uint32_t start) const {
    std::uint32_t check = start;
    // The top byte of the running value, XORed with the input byte, picks the entry. Without input
    // the result is `start` itself.
    for (const std::uint8_t byte : data) check = (check << kBitsPerByte) ^ m_Table[(check >> kTopByteShift) ^ byte];
    return check;
}

void CMyCRC::MakeCRCTable() {
    for (std::uint32_t byte = 0; byte < m_Table.size(); ++byte) {
        std::uint32_t entry = byte << kTopByteShift;
        for (int bit = 0; bit < kBitsPerByte; ++bit) {
            entry = (entry & kTopBit) ? (entry << 1) ^ chart::kCheckPolynomial : entry << 1;
        }
        m_Table[byte] = entry;
    }
}

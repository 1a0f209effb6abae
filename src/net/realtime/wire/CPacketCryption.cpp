/*
 * Packs a plain record into the packet that goes to a server: a clear header, the enciphered
 * record and a checksum trailer. Wrap checks the room, writes the header and leaves the rest to
 * PacketEncryptionWithCRC32, which puts the checksum behind what PacketEncryption writes. The two
 * key halves are the only state, and the receiver must hold the same ones.
 */
#include "net/realtime/wire/CPacketCryption.h"

#include "core/BuildSettings.h"

namespace {

constexpr std::uint32_t kCrcPolynomial = 0xEDB88320;

constexpr auto CRC_32_TABLE = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        // Byte 0x80 shifts down to 1 in seven steps, and the eighth leaves the polynomial itself,
        // 0xEDB88320.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kCrcPolynomial : 0);
        table[byte] = crc;
    }
    return table;
}();

}  // namespace

std::uint32_t CPacketCryption::crc32c(PacketBytes data, std::uint32_t start) {
    std::uint32_t crc = start;
    for (const std::uint8_t byte : data) crc = CRC_32_TABLE[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc;
}

void CPacketCryption::PacketEncryption(int length, PacketBytes in, std::span<std::uint8_t> out) const {
    const stPacketCipherSettings& settings = GetBuildSettings().packetCipher;
    const KeyHalf keyWords = {m_ConnectionKey[0] ^ m_BuiltInKey[0], m_ConnectionKey[1] ^ m_BuiltInKey[1]};
    const auto key = std::bit_cast<std::array<std::uint8_t, sizeof keyWords>>(keyWords);
    const auto lengthByte = static_cast<std::uint8_t>(std::int64_t{length} * settings.lengthMultiplier);

    std::uint16_t sequence = settings.sequenceStart;
    // The key stream starts anew in each call and does not depend on the data, so running the
    // output through again with the same length restores the input.
    for (std::size_t i = 0; i < in.size(); ++i) {
        out[i] = in[i] ^ key[i % key.size()] ^ lengthByte ^ (sequence >> 8);
        sequence = static_cast<std::uint16_t>(std::uint32_t{sequence} * settings.sequenceMultiplier);
    }
}

void CPacketCryption::PacketEncryptionWithCRC32(PacketBytes in, std::span<std::uint8_t> out) const {
    // The server counts the trailer in the length.
    PacketEncryption(static_cast<int>(in.size()) + kTrailerSize, in, out);
    // Read from `in` after `out` has been written, so the two must not overlap.
    const std::uint32_t crc = crc32c(in);
    std::ranges::copy(AsBytes(crc), out.subspan(in.size(), kTrailerSize).begin());
}

PacketBytes CPacketCryption::Wrap(int outerType, PacketBytes record, std::span<std::uint8_t> area) const {
    // A 20-byte record needs 20 + 20 = 40 bytes of area.
    if (record.size() + kOverhead > area.size()) return {};
    const int size = static_cast<int>(record.size());
    const stTcpHeader header = stTcpHeader::Make(size, outerType, size + kOverhead);
    std::ranges::copy(AsBytes(header), area.begin());
    PacketEncryptionWithCRC32(record, area.subspan(sizeof header));
    return area.first(header.nLength);
}

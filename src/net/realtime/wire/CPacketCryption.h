// The byte cipher and the checksum of everything that the field and raid clients send. Servers answer in the clear.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "net/realtime/wire/Record.h"
#include "net/realtime/wire/stTcpHeader.h"

class CPacketCryption {
public:
    using KeyHalf = std::array<std::uint32_t, 2>;

    static constexpr int kTrailerSize = sizeof(std::uint32_t);
    // How much longer an encrypted packet is than the record inside.
    static constexpr int kOverhead = sizeof(stTcpHeader) + kTrailerSize;

    // CRC-32 without the usual inversions.
    static std::uint32_t crc32c(PacketBytes data, std::uint32_t start = 0);

    // Enciphers `in` into `out`, and deciphers too. `length` enters the key stream.
    void PacketEncryption(int length, PacketBytes in, std::span<std::uint8_t> out) const;
    // The cipher bytes, then the checksum of the plain ones.
    void PacketEncryptionWithCRC32(PacketBytes in, std::span<std::uint8_t> out) const;
    // Builds the whole encrypted packet in `area`. Empty when it does not fit.
    PacketBytes Wrap(int outerType, PacketBytes record, std::span<std::uint8_t> area) const;

    // The key is the two halves XORed. The server's connect acknowledgement brings the first.
    KeyHalf m_ConnectionKey{};
    KeyHalf m_BuiltInKey{};
};

// The first 16 bytes of every TCP packet, and of every encrypted datagram.
#pragma once

#include <cstdint>

// The check word of a header: the sum of the three words before it, wrapping at 32 bits.
constexpr std::int32_t HeaderCheck(std::int32_t first, std::int32_t type, std::int32_t length) {
    return static_cast<std::int32_t>(std::int64_t{first} + type + length);
}

struct stTcpHeader {
    static constexpr std::int32_t kPlainMark = 17;

    static constexpr stTcpHeader Make(std::int32_t first, std::int32_t type, std::int32_t length) {
        return {first, type, length, HeaderCheck(first, type, length)};
    }
    // The header of a plain record of `size` bytes.
    template <class Type>
    static constexpr stTcpHeader Plain(Type type, std::size_t size) {
        return Make(kPlainMark, static_cast<std::int32_t>(type), static_cast<std::int32_t>(size));
    }

    constexpr bool HasValidCheck() const { return nCheck == HeaderCheck(nFirst, nType, nLength); }

    // kPlainMark; in an encrypted or compressed packet, the size of the plain one inside.
    std::int32_t nFirst = 0;
    std::int32_t nType = 0;
    // Counts this header too, except in a compressed packet.
    std::int32_t nLength = 0;
    std::int32_t nCheck = 0;
};
static_assert(sizeof(stTcpHeader) == 16);

constexpr int kMaxPacketSize = 65535;

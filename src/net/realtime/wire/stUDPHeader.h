// The first 28 bytes of every datagram record.
#pragma once

#include <array>
#include <cstdint>

#include "net/realtime/wire/stTcpHeader.h"

// Datagrams sent since an endpoint was last bound, which is the next one's sequence number.
extern std::int32_t g_nUdpCount;

struct stUDPHeader {
    // Takes the next sequence number and leaves the sender 0.
    void SetHeader(int type, int length, int argument = 0);
    constexpr bool HasValidCheck() const { return nCheck == HeaderCheck(nSequence, nType, nLength); }

    std::int32_t nSequence = 0;
    std::int32_t nType = 0;
    // Of the whole record.
    std::int32_t nLength = 0;
    std::int32_t nCheck = 0;
    std::int32_t nSenderUID = 0;
    std::int32_t nArgument = 0;
    // Random and never 0, so that equal records do not encrypt to equal bytes.
    std::array<std::uint8_t, 4> salt{};
};
static_assert(sizeof(stUDPHeader) == 28);

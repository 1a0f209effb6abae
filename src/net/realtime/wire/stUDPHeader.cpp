/*
 * Fills a datagram header from the current sequence number, which it reads but does not advance.
 */
#include "net/realtime/wire/stUDPHeader.h"

#include "core/Random.h"

std::int32_t g_nUdpCount = 0;

void stUDPHeader::SetHeader(int type, int length, int argument) {
    *this = {.nSequence = g_nUdpCount,
             .nType = type,
             .nLength = length,
             .nCheck = HeaderCheck(g_nUdpCount, type, length),
             .nArgument = argument};
    // The assignment above zeroed the salt, so each byte is drawn at least once.
    for (std::uint8_t& byte : salt) {
        while (byte == 0) byte = static_cast<std::uint8_t>(Random());
    }
}

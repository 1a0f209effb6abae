/*
 * Turns buffered stream bytes into whole packets. Next reads the header at the front, waits until
 * the packet is complete, copies or inflates it into a second buffer and then closes the gap in
 * the stream. One receive can bring several packets, so a caller gets them all only by repeating
 * Next until it returns nothing.
 */
#include "net/realtime/wire/CPacketFramer.h"

#include <lzf.h>

namespace {
constexpr int kHeaderSize = sizeof(stTcpHeader);
}

std::optional<CPacketFramer::Packet> CPacketFramer::Next() {
    if (m_nFill < kHeaderSize) return std::nullopt;
    const auto header = ReadRecord<stTcpHeader>(m_Stream);
    const bool compressed = m_Format.bCompression && header.nType == m_Format.nCompressedType;
    // The length in a compressed packet leaves out the outer header: nLength 100 means 116 bytes
    // here, but 100 for a plain packet. 64 bits keep a huge nLength from overflowing.
    const std::int64_t size = std::int64_t{header.nLength} + (compressed ? kHeaderSize : 0);
    // The size is checked before waiting for the rest: a packet longer than the buffer would never complete.
    if (!IsAcceptable(header) || size < kHeaderSize || size > kMaxPacketSize) return DropEverything();
    if (m_nFill < size) return std::nullopt;

    const PacketBytes received = PacketBytes(m_Stream).first(size);
    PacketBytes plain = PacketBytes(m_Packet).first(size);
    if (compressed) {
        plain = Inflate(received.subspan(kHeaderSize), header.nFirst);
    } else {
        std::ranges::copy(received, m_Packet.begin());
    }
    // `plain` lies in m_Packet, so moving the stream bytes leaves it intact.
    Consume(static_cast<int>(size));

    const auto inner = ReadRecord<stTcpHeader>(plain);
    if (!IsAcceptable(inner)) return DropEverything();
    return Packet{inner.nType, plain};
}

bool CPacketFramer::IsAcceptable(const stTcpHeader& header) const {
    return header.nType > m_Format.nLowestType && header.nType < m_Format.nHighestType && header.HasValidCheck();
}

// Empty on failure, which reads as a header of zeros.
PacketBytes CPacketFramer::Inflate(PacketBytes payload, int plainSize) {
    if (payload.empty()) return {};
    // The size comes from the sender, so it is held to what m_Packet can take; a negative one
    // becomes 0.
    const unsigned room = std::clamp(plainSize, 0, kMaxPacketSize);
    const unsigned size = lzf_decompress(payload.data(), payload.size(), m_Packet.data(), room);
    return PacketBytes(m_Packet).first(size);
}

void CPacketFramer::Consume(int count) {
    std::copy(m_Stream.begin() + count, m_Stream.begin() + m_nFill, m_Stream.begin());
    m_nFill -= count;
}

std::nullopt_t CPacketFramer::DropEverything() {
    Clear();
    return std::nullopt;
}

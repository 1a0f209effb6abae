// Cuts the byte stream of one server into packets, and inflates the compressed ones.
#pragma once

#include <array>
#include <optional>

#include "net/realtime/wire/Record.h"
#include "net/realtime/wire/stTcpHeader.h"

// What differs between the links.
struct stTcpFormat {
    // Accepted message types lie strictly between these two.
    int nLowestType = -1;
    int nHighestType = 27;
    // The outer type of the client's encrypted packets.
    int nCryptType = 0;
    int nCompressedType = 1;
    bool bCompression = true;
};

class CPacketFramer {
public:
    struct Packet {
        int nType;
        // With its header. Valid until the next call of Next(), even across Clear().
        PacketBytes bytes;
    };

    explicit CPacketFramer(const stTcpFormat& format) : m_Format(format) {}

    // Receive into FreeSpace(), then report how many bytes came.
    std::span<std::uint8_t> FreeSpace() { return std::span(m_Stream).subspan(m_nFill); }
    void AddReceived(int count) { m_nFill += count; }

    // The oldest complete packet. A bad header drops every buffered byte, as nothing marks the next packet's start.
    std::optional<Packet> Next();
    void Clear() { m_nFill = 0; }

private:
    bool IsAcceptable(const stTcpHeader& header) const;
    PacketBytes Inflate(PacketBytes payload, int plainSize);
    void Consume(int count);
    std::nullopt_t DropEverything();

    const stTcpFormat m_Format;
    std::array<std::uint8_t, kMaxPacketSize> m_Stream{};
    int m_nFill = 0;
    std::array<std::uint8_t, kMaxPacketSize> m_Packet{};
};

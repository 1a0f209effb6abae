// What a scripted player's device sends through a real-time server's datagram relay: each record with its header
// filled in as a game fills it, numbered in turn, and wrapped in the link's cipher.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>

#include "core/ToInt.h"
#include "net/realtime/wire/CPacketCryption.h"
#include "net/realtime/wire/Record.h"
#include "sandbox/server/realtime/Link.h"

namespace {

class PeerDatagrams {
public:
    // `outerType` is the type of the wrapped datagram that the endpoint of the mode expects.
    PeerDatagrams(int senderUid, int outerType) : m_nSenderUID(senderUid), m_nOuterType(outerType) {}

    template <class Record, class Type>
    void Send(const CPacketCryption& cipher, int relayPort, Type type, Record record) {
        const int size = sizeof record;
        ++m_nSequence;
        record.header = {.nSequence = m_nSequence,
                         .nType = ToInt(type),
                         .nLength = size,
                         .nCheck = HeaderCheck(m_nSequence, ToInt(type), size),
                         .nSenderUID = m_nSenderUID,
                         .salt = {1, 2, 3, 4}};
        std::array<std::uint8_t, 1024> area;
        const PacketBytes wrapped = cipher.Wrap(m_nOuterType, AsBytes(record), area);
        const sockaddr_in relay = {AF_INET, htons(static_cast<std::uint16_t>(relayPort)), {htonl(INADDR_LOOPBACK)}};
        sendto(m_Socket.Get(), wrapped.data(), wrapped.size(), 0, reinterpret_cast<const sockaddr*>(&relay),
               sizeof relay);
    }

private:
    CDescriptor m_Socket = server::BindLoopback(SOCK_DGRAM);
    int m_nSenderUID;
    int m_nOuterType;
    int m_nSequence = 0;
};

}  // namespace

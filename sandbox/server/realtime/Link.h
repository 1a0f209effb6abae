// One game's connection to a real-time stand-in: its TCP stream and, in the battle protocols, its own relay port.
#pragma once

#include <netinet/in.h>

#include <memory>
#include <optional>
#include <vector>

#include "net/realtime/CDescriptor.h"
#include "net/realtime/wire/CPacketCryption.h"
#include "sandbox/server/realtime/PacketEdges.h"

namespace server {

using Bytes = std::vector<std::uint8_t>;

// A socket of that type on a free loopback port. Throws std::system_error when there is none.
CDescriptor BindLoopback(int type);
int PortOf(const CDescriptor& socket);

class Link {
public:
    explicit Link(CDescriptor stream) : m_Stream(std::move(stream)) {}

    // From now on the game's packets and datagrams are expected encrypted. Returns the key half to tell it.
    CPacketCryption::KeyHalf AgreeKey(const CPacketCryption::KeyHalf& builtIn);
    // Returns the port to tell the game. The game binds just above it, so links cannot share one.
    int OpenRelay();
    // Takes over a relay port that was handed out before this link existed.
    void AdoptRelay(CDescriptor relay) { m_Relay = std::move(relay); }

    // From now on what the server sends goes out at its limits (PacketEdges.h), rewritten by a copy of `start` that
    // is this link's alone. The same start again changes nothing.
    void AnswerAtTheEdges(std::shared_ptr<const PacketEdges> start);
    bool IsAtTheEdges() const { return m_Edges != nullptr; }

    template <WireRecord Record>
    void Send(const Record& record) {
        SendPacket(AsBytes(record));
    }
    void SendCompressed(PacketBytes packet);
    // Dropped until the game's first datagram has shown where it listens.
    void SendDatagram(PacketBytes datagram) const;

    // Both give plain records. The link breaks when the game closes it or sends what it should not.
    std::vector<Bytes> ReceivePackets();
    std::optional<Bytes> ReceiveDatagram();

    bool IsBroken() const { return m_Broken; }
    // The server closes it soon, as a lost connection.
    void Break() { m_Broken = true; }
    int StreamDescriptor() const { return m_Stream.Get(); }
    int RelayDescriptor() const { return m_Relay.Get(); }

private:
    void SendBytes(PacketBytes bytes);
    void SendPacket(PacketBytes packet);
    std::optional<Bytes> Unwrap(PacketBytes packet) const;

    CDescriptor m_Stream;
    Bytes m_Received;
    bool m_Broken = false;
    std::optional<CPacketCryption> m_Cipher;
    CDescriptor m_Relay;
    std::optional<sockaddr_in> m_GameAddress;
    std::shared_ptr<const PacketEdges> m_EdgesStart;
    std::unique_ptr<PacketEdges> m_Edges;
};

}  // namespace server

/*
 * Turns one game's TCP stream and relay socket into plain records and sends the server's answers
 * back. Stream bytes gather in a buffer, are cut into packets by the length in their header and,
 * once a key is agreed, decrypted and checked; datagrams skip the buffer. What goes out is first
 * rewritten if the link answers at the edges. A failure on the stream only marks the link broken,
 * and its owner has to close it.
 */
#include "sandbox/server/realtime/Link.h"

#include <lzf.h>
#include <sys/socket.h>

#include <random>
#include <system_error>

namespace server {
namespace {

constexpr int kHeaderSize = sizeof(stTcpHeader);
constexpr int kCompressedType = 1;

}  // namespace

CDescriptor BindLoopback(int type) {
    CDescriptor bound(socket(AF_INET, type | SOCK_CLOEXEC, 0));
    // Port 0 lets the kernel choose a free port, which PortOf then reads back.
    const sockaddr_in address = {AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    if (bind(bound.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot bind a loopback port");
    }
    return bound;
}

int PortOf(const CDescriptor& socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

CPacketCryption::KeyHalf Link::AgreeKey(const CPacketCryption::KeyHalf& builtIn) {
    std::random_device random;
    // From this assignment on Unwrap decrypts whatever arrives, so the returned half has to reach
    // the game before it sends anything more.
    m_Cipher = {.m_ConnectionKey = {random(), random()}, .m_BuiltInKey = builtIn};
    return m_Cipher->m_ConnectionKey;
}

int Link::OpenRelay() {
    m_Relay = BindLoopback(SOCK_DGRAM);
    return PortOf(m_Relay);
}

void Link::AnswerAtTheEdges(std::shared_ptr<const PacketEdges> start) {
    // The server passes its start in every round it serves. Without this test the link's own copy
    // would be replaced each time and lose its progress.
    if (start == m_EdgesStart) return;
    m_Edges = start ? std::make_unique<PacketEdges>(*start) : nullptr;
    m_EdgesStart = std::move(start);
}

// A game that has stopped reading is dropped, so that it cannot hold up the others.
void Link::SendBytes(PacketBytes bytes) {
    // A full socket buffer can also take just part of the bytes. The game would then read the next
    // packet from the middle of this one, so a short count breaks the link as an error does.
    if (send(m_Stream.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) != std::ssize(bytes))
        m_Broken = true;
}

void Link::SendPacket(PacketBytes packet) {
    if (!m_Edges) return SendBytes(packet);
    SendBytes(m_Edges->Rewrite(packet, false));
}

void Link::SendCompressed(PacketBytes original) {
    // The rewriting needs the plain record, so it comes before the compression. The buffer is
    // named because the packet below is only a view of it.
    const Bytes rewritten = m_Edges ? m_Edges->Rewrite(original, false) : Bytes();
    const PacketBytes packet = m_Edges ? PacketBytes(rewritten) : original;
    Bytes compressed(kMaxPacketSize);
    const int size = lzf_compress(packet.data(), packet.size(), &compressed[kHeaderSize], kMaxPacketSize - kHeaderSize);
    // The header holds the compressed size, so it is made last and copied into the room left in
    // front.
    const stTcpHeader header = stTcpHeader::Make(static_cast<int>(packet.size()), kCompressedType, size);
    std::ranges::copy(AsBytes(header), compressed.begin());
    SendBytes(PacketBytes(compressed).first(kHeaderSize + size));
}

void Link::SendDatagram(PacketBytes datagram) const {
    if (!m_GameAddress) return;
    const Bytes rewritten = m_Edges ? m_Edges->Rewrite(datagram, true) : Bytes();
    if (m_Edges) datagram = rewritten;
    sendto(m_Relay.Get(), datagram.data(), datagram.size(), MSG_DONTWAIT,
           reinterpret_cast<const sockaddr*>(&*m_GameAddress), sizeof *m_GameAddress);
}

std::vector<Bytes> Link::ReceivePackets() {
    std::array<std::uint8_t, kMaxPacketSize> chunk;
    // This read blocks, so call it only once poll has reported the stream. A count of 0 means that
    // the game has closed it.
    const ssize_t count = recv(m_Stream.Get(), chunk.data(), chunk.size(), 0);
    if (count <= 0) {
        m_Broken = true;
        return {};
    }
    m_Received.insert(m_Received.end(), chunk.begin(), chunk.begin() + count);

    std::vector<Bytes> packets;
    while (std::ssize(m_Received) >= kHeaderSize) {
        const auto header = ReadRecord<stTcpHeader>(m_Received);
        const bool framed = header.HasValidCheck() && header.nLength >= kHeaderSize && header.nLength <= kMaxPacketSize;
        // With a length of 100 and 60 bytes here, the 60 stay in the buffer until the rest
        // arrives. A bad header does not wait: it falls through and breaks the link, while the
        // packets before it are still returned.
        if (framed && std::ssize(m_Received) < header.nLength) break;
        std::optional<Bytes> plain = framed ? Unwrap(PacketBytes(m_Received).first(header.nLength)) : std::nullopt;
        if (!plain) {
            m_Broken = true;
            break;
        }
        packets.push_back(std::move(*plain));
        // Counts the length as it was sent; the decrypted packet is shorter.
        m_Received.erase(m_Received.begin(), m_Received.begin() + header.nLength);
    }
    return packets;
}

std::optional<Bytes> Link::ReceiveDatagram() {
    std::array<std::uint8_t, kMaxPacketSize> datagram;
    sockaddr_in sender{};
    socklen_t senderSize = sizeof sender;
    const ssize_t size = recvfrom(m_Relay.Get(), datagram.data(), datagram.size(), MSG_DONTWAIT,
                                  reinterpret_cast<sockaddr*>(&sender), &senderSize);
    std::optional<Bytes> plain = size > 0 ? Unwrap(PacketBytes(datagram).first(size)) : std::nullopt;
    // Only a datagram that passes Unwrap sets the address, and the latest one wins. A bad one is
    // dropped without breaking the link.
    if (plain) m_GameAddress = sender;
    return plain;
}

std::optional<Bytes> Link::Unwrap(PacketBytes packet) const {
    if (!m_Cipher) return Bytes(packet.begin(), packet.end());
    const int size = static_cast<int>(packet.size()) - CPacketCryption::kOverhead;
    if (size < 0) return std::nullopt;

    Bytes plain(size);
    m_Cipher->PacketEncryption(size + CPacketCryption::kTrailerSize, packet.subspan(kHeaderSize, size), plain);
    // The checksum is that of the plain bytes, so it can be compared only after decrypting, and a
    // wrong key shows up here too.
    const auto checksum = ReadRecord<std::uint32_t>(packet.last(CPacketCryption::kTrailerSize));
    return checksum == CPacketCryption::crc32c(plain) ? std::optional(std::move(plain)) : std::nullopt;
}

}  // namespace server

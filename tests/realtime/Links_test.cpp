// The TCP and UDP bases against bare loopback sockets.
#include <arpa/inet.h>
#include <gmock/gmock.h>

#include <climits>

#include "engine/base/MainThread.h"
#include "net/realtime/CMyTCP.h"
#include "net/realtime/CMyUDP.h"
#include "net/realtime/wire/stUDPHeader.h"

namespace {

using testing::ElementsAre;

// Only the port needs converting, since inet_addr already returns network byte order.
sockaddr_in Loopback(int port, const char* host = "127.0.0.1") {
    return {AF_INET, htons(port), {inet_addr(host)}};
}

// Binds to port 0 so that the kernel picks a free port, then reads the choice back with
// getsockname. Tests therefore never depend on a fixed port.
struct BoundSocket {
    explicit BoundSocket(int type, const char* host = "127.0.0.1") : descriptor(socket(AF_INET, type, 0)) {
        sockaddr_in address = Loopback(0, host);
        socklen_t size = sizeof address;
        // EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_EQ(bind(descriptor.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(descriptor.Get(), reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    void SendTo(int targetPort, std::uint8_t byte) const {
        const sockaddr_in target = Loopback(targetPort);
        sendto(descriptor.Get(), &byte, 1, 0, reinterpret_cast<const sockaddr*>(&target), sizeof target);
    }

    CDescriptor descriptor;
    int port;
};

struct Client : CMyTCP {
    static constexpr int kKick = 9;

    Client() : CMyTCP({}) {}
    void Parse(int type, PacketBytes) override {
        types.push_back(type);
        // Disconnects from inside the dispatch, while later packets may already be buffered.
        if (type == kKick) DisConnect();
    }
    void OnDisconnectFromServer() override { SetReConnect(); }
    void SendTcpServerInfo() override { ++addressRequests; }

    std::vector<int> types;
    int addressRequests = 0;
};

class Tcp : public testing::Test {
protected:
    // One thread plays both ends: the listen backlog completes the handshake, so Init can succeed
    // before accept is called.
    Tcp() {
        listen(m_Listener.descriptor.Get(), 1);
        m_Client.SetServerInfo("localhost", m_Listener.port);
        EXPECT_TRUE(m_Client.Init());
        m_Peer = CDescriptor(accept(m_Listener.descriptor.Get(), nullptr, nullptr));
    }

    void UpdateUntilClosed() {
        while (m_Client.IsConnected()) m_Client.Update(0);
    }

    BoundSocket m_Listener{SOCK_STREAM};
    Client m_Client;
    CDescriptor m_Peer;
};

TEST_F(Tcp, AHandlerThatDisconnectsEndsTheDispatch) {
    // The headers lie back to back and leave in one send, so type 6 can already be buffered when
    // the kick is handled.
    const std::array packets = {stTcpHeader::Plain(5, 16), stTcpHeader::Plain(Client::kKick, 16),
                                stTcpHeader::Plain(6, 16)};
    send(m_Peer.Get(), &packets, sizeof packets, 0);
    UpdateUntilClosed();
    EXPECT_THAT(m_Client.types, ElementsAre(5, Client::kKick));
}

TEST_F(Tcp, ALostLinkAsksForAnAddressEveryFiveSecondsUntilItHasOne) {
    // The first write after this close may still succeed and merely draw a reset; a later one
    // meets the broken connection, hence several sends.
    m_Peer.Close();
    // Writing to a closed peer must not raise a signal.
    for (int i = 0; i < 3; ++i) m_Client.Send(stTcpHeader::Plain(5, 16));
    UpdateUntilClosed();

    // 4.9 s is short of the interval, 5.1 s passes it for the first request, and another 5.0 s
    // brings the second.
    m_Client.Update(4.9f);
    EXPECT_EQ(m_Client.addressRequests, 0);
    m_Client.Update(0.2f);
    m_Client.Update(5.0f);
    EXPECT_EQ(m_Client.addressRequests, 2);

    m_Client.SetServerInfo("127.0.0.1", m_Listener.port);
    m_Client.Update(5.0f);
    EXPECT_TRUE(m_Client.IsConnected());
    EXPECT_FALSE(m_Client.IsReConnectPending());
}

TEST_F(Tcp, APeerThatReadsLateGetsWholePacketsInOrder) {
    // Far more than the kernel buffers, so that sends are cut short.
    constexpr int kPackets = 250;
    std::vector<std::uint8_t> packet(60001);
    for (int i = 0; i < kPackets; ++i) {
        // Filling packet i with the value i lets its first and last bytes reveal a torn or shifted
        // packet.
        std::ranges::fill(packet, i);
        m_Client.Send(packet);
    }

    int previous = -1;
    while (previous != kPackets) {
        // Reading must not block: the client sends its remaining bytes from Update on this same
        // thread. A recv that finds nothing returns -1, which counts as 0.
        for (std::size_t fill = 0; fill < packet.size(); m_Client.Update(0)) {
            const ssize_t count = recv(m_Peer.Get(), &packet[fill], packet.size() - fill, MSG_DONTWAIT);
            fill += std::max<ssize_t>(count, 0);
        }
        // Greater, not previous + 1: whole packets may be absent, but none may be repeated or out
        // of order.
        ASSERT_GT(packet.front(), previous);
        ASSERT_EQ(packet.back(), packet.front());
        previous = packet.front();
        // Marks the end, once there is room for it.
        m_Client.Send(std::vector<std::uint8_t>(packet.size(), kPackets));
    }
}

struct Endpoint : CMyUDP {
    using CMyUDP::SendToEncrypt;

    void Parse(PacketBytes datagram) override { received.push_back(datagram.front()); }
    // Returns only once that many datagrams have been parsed, so the caller must have sent enough.
    void WaitFor(std::size_t count) {
        while (received.size() < count) engine::DrainMainThreadCalls();
    }

    std::vector<int> received;
};

TEST(Udp, DatagramsOfTheServerAloneAreParsedInOrderThroughManyBinds) {
    const BoundSocket server(SOCK_DGRAM);
    const BoundSocket stranger(SOCK_DGRAM, "127.0.0.2");
    Endpoint endpoint;

    for (int cycle = 0; cycle < 50; ++cycle) {
        // Cleared before the new bind, so a late 4 from the previous cycle would show up as an
        // extra element.
        endpoint.received.clear();
        endpoint.SetServer("127.0.0.1", server.port);
        ASSERT_TRUE(endpoint.Init(server.port));
        ASSERT_GT(endpoint.GetLocalPort(), server.port);

        // Sent first, so if it were accepted the list would begin with 66.
        stranger.SendTo(endpoint.GetLocalPort(), 66);
        for (const std::uint8_t byte : {1, 2, 3}) server.SendTo(endpoint.GetLocalPort(), byte);
        endpoint.WaitFor(3);
        ASSERT_THAT(endpoint.received, ElementsAre(1, 2, 3));

        // Still under way at the disconnect, so it must not turn up in the next cycle.
        server.SendTo(endpoint.GetLocalPort(), 4);
        endpoint.Disconnect();
    }
}

TEST(Udp, TheSequenceRestartsAtABindAndWrapsToOne) {
    const BoundSocket server(SOCK_DGRAM);
    Endpoint endpoint;
    endpoint.SetServer("127.0.0.1", server.port);
    // Any nonzero value will do; it makes the reset by Init visible.
    g_nUdpCount = 7;
    ASSERT_TRUE(endpoint.Init(server.port));
    EXPECT_EQ(g_nUdpCount, 0);

    g_nUdpCount = INT_MAX;
    stUDPHeader record;
    record.SetHeader(1, sizeof record);
    endpoint.SendToEncrypt(AsBytes(record));

    EXPECT_TRUE(record.HasValidCheck());
    EXPECT_EQ(g_nUdpCount, 1);
    std::array<std::int32_t, 16> words;
    // The buffer holds 64 bytes, so a datagram longer than 48 would be noticed.
    ASSERT_EQ(recv(server.descriptor.Get(), &words, sizeof words, 0), 48);
    // The fourth word is the sum of the first three: 28 - 100 + 48 = -24. The third equals the
    // number of bytes received.
    EXPECT_THAT(std::span(words).first(4), ElementsAre(28, -100, 48, -24));
}

}  // namespace

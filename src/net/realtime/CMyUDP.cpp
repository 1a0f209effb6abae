/*
 * Exchanges datagrams with one server through a bound socket. The receive thread runs RecvFrom,
 * which queues a datagram and posts a QueueProc call; on the main thread that call pops one and
 * hands it to Parse if it came from the server's address. SetServer and Init must both have run
 * before a send can reach the server. The queue is shared by the two threads and guarded by its
 * mutex.
 */
#include "net/realtime/CMyUDP.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/MainThread.h"
#include "net/realtime/CMutex.h"
#include "net/realtime/wire/stUDPHeader.h"

namespace {

constexpr int kMaxDatagramSize = 10240;
constexpr int kPortsToTry = 5;
constexpr int kHighestPort = std::numeric_limits<std::uint16_t>::max();

struct stQueueInfo {
    std::vector<std::uint8_t> data;
    std::uint32_t nSenderAddress;
};

// One queue serves both endpoints, since only one real-time mode runs at a time.
class UdpQueue {
public:
    static UdpQueue& Get() {
        static UdpQueue g_UdpQueue;
        return g_UdpQueue;
    }

    void Push(stQueueInfo datagram) {
        const CMutex::Guard guard(m_Mutex);
        m_Datagrams.push_back(std::move(datagram));
    }

    std::optional<stQueueInfo> Pop() {
        const CMutex::Guard guard(m_Mutex);
        if (m_Datagrams.empty()) return std::nullopt;
        stQueueInfo oldest = std::move(m_Datagrams.front());
        m_Datagrams.pop_front();
        return oldest;
    }

    void Clear() {
        const CMutex::Guard guard(m_Mutex);
        m_Datagrams.clear();
    }

private:
    CMutex m_Mutex;
    std::deque<stQueueInfo> m_Datagrams;
};

sockaddr_in MakeAddress(std::uint32_t address, int port) {
    return {AF_INET, htons(static_cast<std::uint16_t>(port)), {address}};
}

}  // namespace

CMyUDP::CMyUDP(int outerType) : m_nOuterType(outerType) {
    // Built first, the queue is destroyed last: at exit the receive thread has ended by then.
    UdpQueue::Get();
}

void CMyUDP::SetServer(const std::string& address, int port) {
    in_addr parsed{};
    // Text that is not a dotted address gives 0, which IsServerKnown reports as unknown.
    m_nServerAddress = inet_pton(AF_INET, address.c_str(), &parsed) == 1 ? parsed.s_addr : 0;
    m_nServerPort = port;
}

bool CMyUDP::Init(int port) {
    if (m_bBound) return true;
    m_bStarted = false;
    g_nUdpCount = 0;
    if (port < 0 || port > kHighestPort || !OpenSocket()) return false;

    // Port 7000 gives 7000 to 7004; 65533 stops at 65535, after three tries.
    const int lastPort = std::min(port + kPortsToTry - 1, kHighestPort);
    for (int candidate = port; candidate <= lastPort && !m_bBound; ++candidate) {
        m_nLocalPort = candidate;
        const sockaddr_in local = MakeAddress(htonl(INADDR_ANY), candidate);
        m_bBound = bind(m_Socket.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
    }
    // A bound socket without its receive thread counts as a failure: CloseSocket clears m_bBound,
    // which is then returned.
    if (!m_bBound || !m_Receiver.Begin(m_Socket.Get(), [this] { RecvFrom(); })) CloseSocket();
    return m_bBound;
}

bool CMyUDP::OpenSocket() {
    m_Socket = CDescriptor(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    const auto setBufferSize = [this](int option) {
        return setsockopt(m_Socket.Get(), SOL_SOCKET, option, &kMaxDatagramSize, sizeof kMaxDatagramSize) == 0;
    };
    return m_Socket.IsOpen() && setBufferSize(SO_SNDBUF) && setBufferSize(SO_RCVBUF);
}

void CMyUDP::CloseSocket() {
    // Joins the thread first, as a closed descriptor number may be given to another file while the
    // thread still polls it.
    m_Receiver.End();
    m_Socket.Close();
    m_bBound = false;
}

void CMyUDP::Disconnect() {
    if (m_Receiver.IsRun()) {
        CloseSocket();
        // The thread has ended, so nothing can be queued after this. QueueProc calls already
        // posted find no running thread or an empty queue.
        UdpQueue::Get().Clear();
    }
    m_nServerAddress = 0;
    m_nServerPort = 0;
    m_bStarted = false;
}

void CMyUDP::SendTo(PacketBytes datagram) {
    if (!m_bBound) return;
    const sockaddr_in server = MakeAddress(m_nServerAddress, m_nServerPort);
    const ssize_t sent = sendto(m_Socket.Get(), datagram.data(), datagram.size(), 0,
                                reinterpret_cast<const sockaddr*>(&server), sizeof server);
    if (sent == std::ssize(datagram)) {
        // Counts complete sends; after 2147483647 comes 1, so it neither overflows nor returns to
        // 0.
        g_nUdpCount = g_nUdpCount == std::numeric_limits<std::int32_t>::max() ? 1 : g_nUdpCount + 1;
    } else {
        // The socket is broken, as after a change of network.
        CloseSocket();
        // Binds again from the last local port, with the server address kept. The failed datagram
        // is not resent, and IsStarted is false until the server acknowledges a new start request.
        Init();
    }
}

void CMyUDP::SendToEncrypt(PacketBytes record) {
    std::array<std::uint8_t, kMaxDatagramSize> area;
    SendTo(m_Cipher.Wrap(m_nOuterType, record, area));
}

// On the receive thread.
void CMyUDP::RecvFrom() {
    std::array<std::uint8_t, kMaxDatagramSize> buffer;
    sockaddr_in sender{};
    socklen_t senderSize = sizeof sender;
    // poll can report input that is gone by the time it is read; without MSG_DONTWAIT the thread
    // would block here, out of reach of the stop signal.
    const ssize_t size = recvfrom(m_Socket.Get(), buffer.data(), buffer.size(), MSG_DONTWAIT,
                                  reinterpret_cast<sockaddr*>(&sender), &senderSize);
    if (size <= 0) return;
    UdpQueue::Get().Push({{buffer.begin(), buffer.begin() + size}, sender.sin_addr.s_addr});
    // Endpoints are singletons, so this one outlives the call.
    engine::RunOnMainThread([this] { QueueProc(); });
}

void CMyUDP::QueueProc() {
    if (!m_Receiver.IsRun()) return;
    const std::optional<stQueueInfo> datagram = UdpQueue::Get().Pop();
    if (datagram && datagram->nSenderAddress == m_nServerAddress) Parse(datagram->data);
}

/*
 * Drives one non-blocking TCP link from Update, which flushes unsent bytes, receives and frames
 * packets for Parse, then counts down to a pending reconnect. SetServerInfo must store an address
 * before Init can open the socket. Packets go out through a buffer, so they can be queued while
 * the handshake is still going on. A lost link ends in DisConnect, while SetReConnect adds the
 * timer that asks for an address and tries again.
 */
#include "net/realtime/CMyTCP.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cerrno>
#include <memory>

#include "core/NIndicator.h"

namespace {

// A server that lets this much pile up has stopped reading.
constexpr std::size_t kMaxUnsentBytes = 16 * kMaxPacketSize;

// An interrupted call is treated like a full or empty socket: the next Update tries again.
bool WouldBlock() {
    return errno == EAGAIN || errno == EINTR;
}

// The last IPv4 address of the host as dotted text; empty when it has none.
std::string Resolve(const std::string& host) {
    const addrinfo wanted = {.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &first) != 0) return {};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(first, freeaddrinfo);

    const addrinfo* last = first;
    while (last->ai_next) last = last->ai_next;
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(last->ai_addr)->sin_addr, text.data(), text.size());
    return text.data();
}

}  // namespace

void CMyTCP::SetServerInfo(const std::string& host, std::uint16_t port) {
    m_Stored = {Resolve(host), port};
}

void CMyTCP::ClearServerInfo() {
    m_Stored = {};
}

bool CMyTCP::Init() {
    m_Current = m_Stored;
    if (!m_Current.IsKnown()) return false;
    if (m_bConnected) return true;

    CloseSocket();
    m_Socket = CDescriptor(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!m_Socket.IsOpen()) return false;
    if (!ConnectNonBlock()) {
        CloseSocket();
        SetReConnect();
        return false;
    }
    // Set while the handshake may still be running, so that Send accepts packets; they wait in the
    // send buffer.
    m_bConnected = true;
    m_bReConnect = false;
    return true;
}

bool CMyTCP::ConnectNonBlock() {
    const sockaddr_in server = {AF_INET, htons(m_Current.port), {inet_addr(m_Current.host.c_str())}};
    return connect(m_Socket.Get(), reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 ||
           errno == EINPROGRESS;
}

void CMyTCP::Update(float dt) {
    FlushSendBuffer();
    Recv();
    UpdateReConnect(dt);
}

void CMyTCP::Recv() {
    if (!m_Socket.IsOpen()) return;
    const std::span<std::uint8_t> space = m_Framer.FreeSpace();
    const ssize_t count = recv(m_Socket.Get(), space.data(), space.size(), 0);
    if (count < 0 && WouldBlock()) return;
    // Zero means that the peer closed the link.
    if (count <= 0) {
        OnDisconnectFromServer();
        return;
    }
    m_Framer.AddReceived(static_cast<int>(count));
    while (const auto packet = m_Framer.Next()) Parse(packet->nType, packet->bytes);
}

void CMyTCP::UpdateReConnect(float dt) {
    if (!m_bReConnect) return;
    m_fReConnectTime -= dt;
    if (m_fReConnectTime > 0) return;

    m_fReConnectTime = kReConnectSeconds;
    if (m_bConnected) DisConnect();
    if (m_Stored.IsKnown()) {
        // The flag is still set during Init, so the SetReConnect in there returns at once and the
        // stored address survives for the next try five seconds later.
        m_bReConnect = !Init();
    } else {
        SendTcpServerInfo();
    }
}

void CMyTCP::Send(PacketBytes packet) {
    // Whole packets are dropped, never a part: the server could not find the start of the next.
    if (!m_bConnected || m_SendBuffer.size() + packet.size() > kMaxUnsentBytes) return;
    m_SendBuffer.insert(m_SendBuffer.end(), packet.begin(), packet.end());
    FlushSendBuffer();
}

void CMyTCP::SendCrypt(PacketBytes packet) {
    Send(m_Cipher.Wrap(m_nCryptType, packet, m_CryptArea));
}

void CMyTCP::FlushSendBuffer() {
    while (!m_SendBuffer.empty()) {
        const ssize_t count = send(m_Socket.Get(), m_SendBuffer.data(), m_SendBuffer.size(), MSG_NOSIGNAL);
        if (count < 0) {
            // The next receive reports a broken link.
            if (!WouldBlock()) m_SendBuffer.clear();
            return;
        }
        // The socket may take only a part: if it accepts 2000 of 3000 bytes, the loop offers the
        // other 1000. What it refuses for now stays for the next Update.
        m_SendBuffer.erase(m_SendBuffer.begin(), m_SendBuffer.begin() + count);
    }
}

void CMyTCP::CloseSocket() {
    // Comes first because Send needs the open socket and the connected flag.
    if (m_Socket.IsOpen()) SendClose();
    m_Socket.Close();
    m_bConnected = false;
    m_Framer.Clear();
    m_SendBuffer.clear();
}

void CMyTCP::BeginWait() {
    // Only the first of several calls starts the indicator, so that one EndWait balances them.
    if (!std::exchange(m_bWaiting, true)) g_pNIndicator->StartIndicator();
}

void CMyTCP::EndWait() {
    if (std::exchange(m_bWaiting, false)) g_pNIndicator->StopIndicator();
}

void CMyTCP::Clear() {
    CloseSocket();
    EndWait();
    m_Current = {};
}

void CMyTCP::DisConnect() {
    CloseSocket();
    EndWait();
    m_bLoggedIn = false;
    m_bReConnect = false;
    ClearServerInfo();
}

void CMyTCP::SetReConnect() {
    // A second request must not restart the countdown.
    if (m_bReConnect) return;
    DisConnect();
    // Set after DisConnect, which clears it.
    m_bReConnect = true;
    m_fReConnectTime = kReConnectSeconds;
}

#include "sandbox/server/realtime/LinkServer.h"

#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <system_error>

namespace server {
namespace {

CDescriptor Accept(const CDescriptor& listener) {
    CDescriptor stream(accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
    const int on = 1;
    setsockopt(stream.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return stream;
}

}  // namespace

LinkServer::LinkServer(std::unique_ptr<Protocol> protocol)
    : m_Protocol(std::move(protocol)), m_Listener(BindLoopback(SOCK_STREAM | SOCK_NONBLOCK)) {
    std::array<int, 2> ends;
    if (listen(m_Listener.Get(), SOMAXCONN) != 0 ||
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start a real-time server");
    }
    m_CommandsIn = CDescriptor(ends[0]);
    m_CommandsOut = CDescriptor(ends[1]);
    m_Thread = std::jthread([this] {
        while (ServeOnce()) {
        }
    });
}

LinkServer::~LinkServer() {
    Tell(Command::Stop);
}

void LinkServer::DropLinks() {
    Tell(Command::Drop);
}

void LinkServer::Settle() const {
    const std::lock_guard lock(m_SettleMutex);
    Tell(Command::Settle);
    char done = 0;
    while (recv(m_CommandsIn.Get(), &done, sizeof done, 0) < 0 && errno == EINTR) {
    }
}

void LinkServer::Tell(Command command) const {
    send(m_CommandsIn.Get(), &command, sizeof command, MSG_NOSIGNAL);
}

bool LinkServer::ServeOnce() {
    constexpr int kNoTimeOut = -1;
    std::vector<pollfd> watched;
    for (const Link& link : m_Links) {
        watched.push_back({link.StreamDescriptor(), POLLIN});
        watched.push_back({link.RelayDescriptor(), POLLIN});
    }
    watched.push_back({m_Listener.Get(), POLLIN});
    watched.push_back({m_CommandsOut.Get(), POLLIN});
    if (poll(watched.data(), watched.size(), kNoTimeOut) < 0) return true;

    auto nextIsReady = [next = watched.begin()]() mutable { return next++->revents != 0; };
    for (Link& link : m_Links) {
        if (nextIsReady()) {
            for (const Bytes& packet : link.ReceivePackets()) m_Protocol->OnPacket(link, packet);
        }
        if (nextIsReady()) {
            if (const auto datagram = link.ReceiveDatagram()) m_Protocol->OnDatagram(link, *datagram);
        }
    }
    if (nextIsReady()) {
        if (CDescriptor stream = Accept(m_Listener); stream.IsOpen())
            m_Protocol->OnConnect(m_Links.emplace_back(std::move(stream)));
    }
    Command command{};
    const bool told = nextIsReady() && recv(m_CommandsOut.Get(), &command, sizeof command, 0) > 0;
    if (told && command == Command::Wake) m_Protocol->OnWake();
    CloseLinks(told && (command == Command::Drop || command == Command::Stop));
    // The links were read before the command, so whatever came before it has been dealt with.
    if (told && command == Command::Settle) send(m_CommandsOut.Get(), &command, sizeof command, MSG_NOSIGNAL);
    return !told || command != Command::Stop;
}

void LinkServer::CloseLinks(bool all) {
    for (auto link = m_Links.begin(); link != m_Links.end();) {
        if (all || link->IsBroken()) {
            m_Protocol->OnClose(*link);
            link = m_Links.erase(link);
        } else {
            ++link;
        }
    }
}

}  // namespace server

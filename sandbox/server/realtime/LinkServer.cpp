/*
 * Runs a protocol on a thread of its own, which polls the listener, the links and a command
 * socket. The thread alone touches the links and calls the protocol, so those need no lock. Other
 * threads steer it by commands sent over a socket pair, or by settings under the dice mutex. Each
 * round serves what is ready, then obeys a command, then closes broken links.
 */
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
    // Small packets go out at once and do not wait for earlier ones to be acknowledged.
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
    // Started last, since the thread uses the listener and the command socket at once.
    m_Thread = std::jthread([this] {
        constexpr int kNoTimeOut = -1;
        while (ServeOnce(kNoTimeOut) != Round::Stopped) {
        }
    });
}

LinkServer::~LinkServer() {
    // The thread may be waiting in poll without a time-out, and joining it would hang unless this
    // woke and ended it.
    Tell(Command::Stop);
}

void LinkServer::DropLinks() {
    Tell(Command::Drop);
}

void LinkServer::Settle() const {
    // One caller at a time, so that each answer reaches the one who asked.
    const std::lock_guard lock(m_SettleMutex);
    Tell(Command::Settle);
    char done = 0;
    while (recv(m_CommandsIn.Get(), &done, sizeof done, 0) < 0 && errno == EINTR) {
    }
}

void LinkServer::DropAtRandom(int oneIn, std::uint32_t seed) {
    const std::scoped_lock lock(m_DiceMutex);
    // 0 or less turns the dropping off. The count of drops so far is kept.
    m_DropOneIn = oneIn;
    m_DropDice.seed(seed);
}

void LinkServer::AnswerAtTheEdges(const EdgeTable& table, std::uint32_t seed) {
    const std::scoped_lock lock(m_DiceMutex);
    m_Edges = std::make_shared<const PacketEdges>(table, seed);
}

int LinkServer::DroppedCount() {
    const std::scoped_lock lock(m_DiceMutex);
    return m_Dropped;
}

bool LinkServer::RollForDrop() {
    const std::scoped_lock lock(m_DiceMutex);
    // With 4, a roll from 1 to 4 drops on a 1, so about a quarter; with 1 everything is dropped.
    if (m_DropOneIn <= 0 || std::uniform_int_distribution(1, m_DropOneIn)(m_DropDice) != 1) return false;
    ++m_Dropped;
    return true;
}

void LinkServer::Tell(Command command) const {
    send(m_CommandsIn.Get(), &command, sizeof command, MSG_NOSIGNAL);
}

LinkServer::Round LinkServer::ServeOnce(int timeOut) {
    // A round inside Settle has no time-out.
    const bool serves = !m_OnlyWhenSettling || timeOut == 0;
    // Two entries for each link, then the listener, then the commands; the results are read back
    // in this order. An entry of -1 is ignored by poll but keeps its place.
    std::vector<pollfd> watched;
    for (const Link& link : m_Links) {
        watched.push_back({serves ? link.StreamDescriptor() : -1, POLLIN});
        watched.push_back({serves ? link.RelayDescriptor() : -1, POLLIN});
    }
    watched.push_back({serves ? m_Listener.Get() : -1, POLLIN});
    watched.push_back({m_CommandsOut.Get(), POLLIN});
    if (poll(watched.data(), watched.size(), timeOut) <= 0) return Round::Idle;
    // Copied out so that the lock is free again before RollForDrop takes it, and so that all links
    // of a round get the same start.
    const std::shared_ptr<const PacketEdges> edges = [this] {
        const std::scoped_lock lock(m_DiceMutex);
        return m_Edges;
    }();
    for (Link& link : m_Links) link.AnswerAtTheEdges(edges);

    // Each call moves on by one entry, so it has to be made exactly once for each entry, ready or
    // not. New links join only after the loop over the links, or the count would slip.
    auto nextIsReady = [next = watched.begin()]() mutable { return next++->revents != 0; };
    for (Link& link : m_Links) {
        if (nextIsReady()) {
            for (const Bytes& packet : link.ReceivePackets()) {
                if (RollForDrop()) {
                    // On the stream a drop loses the connection and the packets left from this
                    // read; below, it loses just the one datagram.
                    link.Break();
                    break;
                }
                m_Protocol->OnPacket(link, packet);
            }
        }
        if (nextIsReady()) {
            if (const auto datagram = link.ReceiveDatagram(); datagram && !RollForDrop())
                m_Protocol->OnDatagram(link, *datagram);
        }
    }
    if (nextIsReady()) {
        if (CDescriptor stream = Accept(m_Listener); stream.IsOpen()) {
            Link& link = m_Links.emplace_back(std::move(stream));
            // Set before OnConnect, so that the greeting is rewritten as well.
            link.AnswerAtTheEdges(edges);
            m_Protocol->OnConnect(link);
        }
    }
    Command command{};
    const bool told = nextIsReady() && recv(m_CommandsOut.Get(), &command, sizeof command, 0) > 0;
    if (told && command == Command::Wake) m_Protocol->OnWake();
    // Broken links are closed in every served round, with or without a command.
    CloseLinks(told && (command == Command::Drop || command == Command::Stop));
    if (told && command == Command::Stop) return Round::Stopped;
    if (!told || command != Command::Settle) return Round::Served;
    // The links were read before the command, so whatever came before it has been dealt with; what is ready still
    // (the rest of a long read, or the servers' own messages) is served too.
    Round round = Round::Served;
    while (round == Round::Served) round = ServeOnce(0);
    // Settle waits at the other end for this. The round is returned because a Stop may have been
    // read while settling, and the thread must still end.
    send(m_CommandsOut.Get(), &command, sizeof command, MSG_NOSIGNAL);
    return round;
}

void LinkServer::CloseLinks(bool all) {
    for (auto link = m_Links.begin(); link != m_Links.end();) {
        if (all || link->IsBroken()) {
            // The protocol hears of it while the link still exists, as it looks its player up by
            // the link's address.
            m_Protocol->OnClose(*link);
            link = m_Links.erase(link);
        } else {
            ++link;
        }
    }
}

}  // namespace server

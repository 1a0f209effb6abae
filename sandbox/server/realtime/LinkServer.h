// Listens on a free loopback port and runs one real-time protocol for every game that connects, on a thread of its own.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "sandbox/server/realtime/Link.h"

namespace server {

// The rules of one server. It is only ever called on its LinkServer's thread.
class Protocol {
public:
    virtual ~Protocol() = default;

    // The server speaks first.
    virtual void OnConnect(Link& link) = 0;
    virtual void OnPacket(Link& link, PacketBytes packet) = 0;
    virtual void OnDatagram(Link& link, PacketBytes datagram) {}
    // Another thread has left something for the server (see LinkServer::Wake).
    virtual void OnWake() {}
    // The link is destroyed after this call.
    virtual void OnClose(Link& link) = 0;
};

class LinkServer {
public:
    explicit LinkServer(std::unique_ptr<Protocol> protocol);
    ~LinkServer();

    int Port() const { return PortOf(m_Listener); }
    // Closes every link, as a restart of the server would.
    void DropLinks();
    // Has the protocol's OnWake run on the server's thread, soon.
    void Wake() const { Tell(Command::Wake); }
    // Returns once the server has dealt with everything that reached it before the call, and sent all it answered.
    // A test that calls it before each frame sees every echo of the frame before.
    void Settle() const;
    // From now on the server serves only inside Settle, so that on a manual clock each frame of a game finds the same
    // bytes waiting, however the threads are scheduled.
    void ServeOnlyWhenSettling() { m_OnlyWhenSettling = true; }
    // From now on each packet from a game breaks its link, and each datagram is lost, with a chance of one in `oneIn`,
    // by dice of that seed. 0 stops it.
    void DropAtRandom(int oneIn, std::uint32_t seed);
    // Packets and datagrams lost so far.
    int DroppedCount();
    // From now on every link, those open included, sends its packets and datagrams with their fields at their
    // limits by `table`, in a rotation of its own that starts at `seed` (PacketEdges.h). Nothing stops it.
    void AnswerAtTheEdges(const EdgeTable& table, std::uint32_t seed);

private:
    enum class Command : char { Drop, Stop, Wake, Settle };
    // What one round of the loop met.
    enum class Round { Idle, Served, Stopped };

    void Tell(Command command) const;
    // Waits that many milliseconds at most, or for ever when negative.
    Round ServeOnce(int timeOut);
    bool RollForDrop();
    void CloseLinks(bool all);

    std::unique_ptr<Protocol> m_Protocol;
    CDescriptor m_Listener;
    std::list<Link> m_Links;
    // A pair of connected sockets, by which other threads reach the server's.
    CDescriptor m_CommandsIn;
    CDescriptor m_CommandsOut;
    // One settling caller at a time waits for the answer.
    mutable std::mutex m_SettleMutex;
    std::atomic<bool> m_OnlyWhenSettling = false;
    std::mutex m_DiceMutex;
    int m_DropOneIn = 0;
    std::mt19937 m_DropDice;
    int m_Dropped = 0;
    // Where every link's rewriting starts. Each link rewrites with a copy of its own, so that what the server sends
    // one game moves no other game's rotation.
    std::shared_ptr<const PacketEdges> m_Edges;
    std::jthread m_Thread;
};

}  // namespace server

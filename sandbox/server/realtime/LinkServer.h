// Listens on a free loopback port and runs one real-time protocol for every game that connects, on a thread of its own.
#pragma once

#include <list>
#include <memory>
#include <mutex>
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

private:
    enum class Command : char { Drop, Stop, Wake, Settle };

    void Tell(Command command) const;
    // False once it is told to stop.
    bool ServeOnce();
    void CloseLinks(bool all);

    std::unique_ptr<Protocol> m_Protocol;
    CDescriptor m_Listener;
    std::list<Link> m_Links;
    // A pair of connected sockets, by which other threads reach the server's.
    CDescriptor m_CommandsIn;
    CDescriptor m_CommandsOut;
    // One settling caller at a time waits for the answer.
    mutable std::mutex m_SettleMutex;
    std::jthread m_Thread;
};

}  // namespace server

// The colosseum: one match without monsters, which everybody joins at once, and the relay of its datagrams.
#pragma once

#include <map>

#include "sandbox/server/realtime/LinkServer.h"
#include "state/records/HeroRecords.h"

enum class FieldMessage;

namespace server {

class FieldServer : public Protocol {
public:
    static constexpr int kStonesPerKill = 5;

    void OnConnect(Link& link) override;
    void OnPacket(Link& link, PacketBytes packet) override;
    void OnDatagram(Link& link, PacketBytes datagram) override;
    void OnClose(Link& link) override;

private:
    struct Player {
        stHeroInfo hero;
        // From the end of their loading until their result.
        bool onField = false;
        int kills = 0;
    };

    void Enter(Link& link);
    void Leave(Link& link);
    void CountKill(int killerUid);
    void SendOthers(Link& link, FieldMessage type) const;
    template <class Record>
    void SendToField(const Record& record) const;

    std::map<Link*, Player> m_Players;
};

}  // namespace server

// The chat: a line goes to everybody in the sender's channel, guild or raid room, the sender included.
#pragma once

#include <map>

#include "sandbox/server/realtime/LinkServer.h"

struct stChat;

namespace server {

class ChatServer : public Protocol {
public:
    // Channels are numbered from 1, where everybody starts.
    static constexpr int kLastChannel = 99;

    void OnConnect(Link& link) override;
    void OnPacket(Link& link, PacketBytes packet) override;
    void OnClose(Link& link) override { m_Members.erase(&link); }

private:
    // 0 for no guild and no raid.
    struct Member {
        int channel = 1;
        int guild = 0;
        int raid = 0;
    };

    void Relay(Link& sender, const stChat& line);
    void SendNews(Link& link);

    std::map<Link*, Member> m_Members;
};

}  // namespace server

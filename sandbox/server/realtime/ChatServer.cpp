#include "sandbox/server/realtime/ChatServer.h"

#include "net/realtime/wire/ChatPackets.h"
#include "state/records/ChatRecords.h"

namespace server {

void ChatServer::OnConnect(Link& link) {
    link.Send(stChatNumber::Make(ChatMessage::ConnectAck, m_Members[&link].channel));
}

void ChatServer::OnPacket(Link& link, PacketBytes packet) {
    constexpr int kRefused = -1;
    Member& member = m_Members[&link];
    const auto [header, number] = ReadRecord<stChatNumber>(packet);
    switch (static_cast<ChatMessage>(header.nType)) {
        case ChatMessage::Chat: Relay(link, ReadRecord<stChat>(packet)); break;
        case ChatMessage::ChangeGuild: member.guild = number; break;
        case ChatMessage::ChangeRaid: member.raid = number; break;
        case ChatMessage::ChangeChannel: {
            const bool exists = number >= 1 && number <= kLastChannel;
            if (exists) member.channel = number;
            link.Send(stChatNumber::Make(ChatMessage::ChangeChannelAck, exists ? number : kRefused));
            break;
        }
        default: break;
    }
}

void ChatServer::Relay(Link& sender, const stChat& line) {
    const auto type = static_cast<ChatType>(line.nChatType);
    const auto room = type == ChatType::Guild  ? &Member::guild
                      : type == ChatType::Raid ? &Member::raid
                                               : &Member::channel;
    const int senderRoom = m_Members[&sender].*room;
    for (const auto& [link, member] : m_Members) {
        if (link == &sender || (senderRoom != 0 && member.*room == senderRoom)) link->Send(line);
    }
}

}  // namespace server

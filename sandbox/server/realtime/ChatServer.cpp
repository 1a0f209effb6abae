/*
 * Keeps a room record for each connected game and passes chat lines on by it. Messages that change
 * channel, guild or raid update the sender's record; a chat line then picks one of the three by
 * its type and goes to the links whose record matches. The table is keyed by the link's address,
 * so a link has to leave it when it closes.
 */
#include "sandbox/server/realtime/ChatServer.h"

#include <vector>

#include "net/realtime/wire/ChatPackets.h"
#include "state/ChatNews.h"
#include "state/records/ChatRecords.h"

namespace server {

void ChatServer::OnConnect(Link& link) {
    // The lookup adds the link with a fresh Member, so the game is told channel 1 and hears that
    // channel's lines from here on.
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
            // 99 is taken and acknowledged as 99; 100 is answered with -1 and the member stays in
            // the old channel.
            const bool exists = number >= 1 && number <= kLastChannel;
            if (exists) member.channel = number;
            link.Send(stChatNumber::Make(ChatMessage::ChangeChannelAck, exists ? number : kRefused));
            break;
        }
        default: break;
    }
}

// What other players' games announce: a line of each kind of news, with a hero, an item and a boss that the charts
// have. At the edges its numbers take their limits (PacketEdges.h), so a player's line there brings them along.
void ChatServer::SendNews(Link& link) {
    constexpr int kHero = 1;
    constexpr int kItem = 1000;
    constexpr int kBoss = 201;
    constexpr int kAnnouncer = 90001;
    struct Announcement {
        ChatType type;
        std::vector<int> values;
    };
    const Announcement announcements[] = {
        {ChatType::HeroEvolved, {kHero}},         {ChatType::ItemEnhanced, {kItem, 7}},
        {ChatType::ItemOverEnhanced, {kItem, 3}}, {ChatType::GachaHero, {kHero, 10}},
        {ChatType::GachaItem, {kItem}},           {ChatType::TicketHero, {11, kHero, 5}},
        {ChatType::TicketItem, {21, kItem}},      {ChatType::RaidCall, {8, kBoss}},
        {ChatType::ItemCrafted, {kItem}},         {ChatType::HeroEnhanced, {kHero, 4}},
    };
    // These go straight to the one link and not through Relay, so no other player sees them.
    for (const Announcement& announcement : announcements) {
        stChat news{.nChatType = static_cast<int>(announcement.type), .nUID = kAnnouncer, .nLevel = 30};
        news.text.Set(WriteChatNews(announcement.type, announcement.values));
        news.nickName.Set("Herald");
        link.Send(news);
    }
}

void ChatServer::Relay(Link& sender, const stChat& line) {
    if (sender.IsAtTheEdges()) SendNews(sender);
    const auto type = static_cast<ChatType>(line.nChatType);
    // Any type other than guild or raid counts as a channel line.
    const auto room = type == ChatType::Guild  ? &Member::guild
                      : type == ChatType::Raid ? &Member::raid
                                               : &Member::channel;
    const int senderRoom = m_Members[&sender].*room;
    for (const auto& [link, member] : m_Members) {
        // Room 0 matches nobody, or all players without a guild would hear each other: a guild
        // line from a sender with guild 0 comes back to him alone.
        if (link == &sender || (senderRoom != 0 && member.*room == senderRoom)) link->Send(line);
    }
}

}  // namespace server

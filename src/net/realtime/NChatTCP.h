// The client of the chat server: joins the public, guild and raid channels, and hands each line to NChatInfo.
// Its sends do nothing while it is not connected.
#pragma once

#include <string_view>

#include "net/realtime/CMyTCP.h"

enum class ChatMessage;
enum class ChatType;

class NChatTCP : public CMyTCP {
public:
    NChatTCP();

    void SendTcpServerInfo() override;
    void OnDisconnectFromServer() override;

    void SendLogin(int argument);
    void SendChat(ChatType type, std::string_view text);
    void SendChangeChannel(int channel);
    // For both, 0 leaves the channel. A raid's channel is its room id + 1.
    void SendChangeGuild(int guildId);
    void SendChangeRaid(int channel);
    // The world map opened or closed.
    void SendInWorld();
    void SendOutWorld();

private:
    void Parse(int type, PacketBytes packet) override;
    void RecvConnectAck(PacketBytes packet);
    void RecvChatAck(PacketBytes packet);
    void RecvChangeChanndelAck(PacketBytes packet);

    void SendNumber(ChatMessage type, int value);
};

extern NChatTCP* const g_ChatTcp;

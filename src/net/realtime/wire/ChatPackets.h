// The messages of the chat server. All of them travel in the clear.
#pragma once

#include "net/realtime/wire/Record.h"
#include "net/realtime/wire/stTcpHeader.h"

enum class ChatMessage {
    ConnectAck = 1,
    Login = 2,
    Chat = 3,
    ChangeChannel = 5,
    ChangeChannelAck = 6,
    ChangeGuild = 7,
    InWorld = 8,
    OutWorld = 9,
    ChangeRaid = 10,
};

// Every message but the log-in and a line of chat.
struct stChatNumber {
    static stChatNumber Make(ChatMessage type, int value) {
        return {stTcpHeader::Plain(type, sizeof(stChatNumber)), value};
    }

    stTcpHeader header;
    std::int32_t nValue = 0;
};
static_assert(sizeof(stChatNumber) == 20);

struct stChatLogin {
    stTcpHeader header = stTcpHeader::Plain(ChatMessage::Login, sizeof(stChatLogin));
    std::int32_t nUID = 0;
    std::int32_t nArgument = 0;
};
static_assert(sizeof(stChatLogin) == 24);

struct stChat {
    stTcpHeader header = stTcpHeader::Plain(ChatMessage::Chat, sizeof(stChat));
    std::int32_t nChatType = 0;
    std::int32_t nUID = 0;
    std::int16_t nAvatarID = 0;
    std::int16_t nLevel = 0;
    std::int16_t nLanguage = 0;
    std::int16_t nNation = 0;
    FixedText<1024> text;
    FixedText<64> nickName;
};
static_assert(sizeof(stChat) == 1120);

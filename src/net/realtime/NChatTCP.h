// The client of the chat server.
#pragma once

#include "core/NSingleton.h"

class NChatTCP {
public:
    // 0 leaves the guild channel.
    void SendChangeGuild(int guildId);
};

extern NChatTCP* const g_ChatTcp;

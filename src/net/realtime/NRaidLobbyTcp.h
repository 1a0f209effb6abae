// The client of the raid lobby server, where rooms are listed, opened and joined.
#pragma once

#include <string_view>

#include "core/NSingleton.h"
#include "net/realtime/CMyTCP.h"

class NRaidLobbyTcp : public CMyTCP {
public:
    void SendGetRoomReq(int page);

    NRaidLobbyTcp();
    void SendCreateRoomReq();
    void SendQuickJoinReq(int raidId);
    void SendJoinRoomReq(int roomNumber, std::string_view password);
    // Its answer lowers the busy indicator.
    void SendChangePassReq(std::string_view password);
};

extern NRaidLobbyTcp* const g_RaidLobbyTcp;

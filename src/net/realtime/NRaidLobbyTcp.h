// The client of the raid lobby server, where rooms are listed, made, found and joined. A made or joined room hands the
// player to the raid battle server whose address the answer carries; this link stays open for the room's password,
// leaving and the next room. There is no reconnect.
#pragma once

#include <string_view>

#include "core/NSingleton.h"
#include "net/realtime/CMyTCP.h"

struct stRoomServer;

class NRaidLobbyTcp : public CMyTCP {
public:
    NRaidLobbyTcp();

    void OnDisconnectFromServer() override;

    // Requests that hold the busy indicator up until their answer send nothing on a closed link, where no answer comes.

    // The rooms of that raid; the boss raid screen pages them itself. Holds the busy indicator up until the answer.
    void SendGetRoomReq(int raidId);
    // From the settings and the raid state. Nothing is sent without a hero in the party's first slot.
    void SendCreateRoomReq();
    // Nothing either without that hero, who would be the member that the room gets.
    void SendJoinRoomReq(int roomNumber, std::string_view password);
    void SendQuickJoinReq(int raidKind);
    void SendOutRoomReq();
    void SendRoomInfoReq(int roomNumber);
    void SendFindRoomReq(int roomNumber);
    void SendGameStartReq();
    void SendGameEndReq();
    // Its answer lowers the host's busy indicator.
    void SendChangePassReq(std::string_view password);

private:
    void Parse(int type, PacketBytes packet) override;
    void RecvConnectAck(PacketBytes packet);
    void RecvGetRoomAck(PacketBytes packet);
    void RecvCreateRoomAck(PacketBytes packet);
    void RecvJoinRoomAck(PacketBytes packet);
    void RecvQuickJoinAck(PacketBytes packet);
    void RecvRoomInfoAck(PacketBytes packet);
    void RecvCreateRoomOtherAck(PacketBytes packet);
    void RecvDestroyRoomOtherAck(PacketBytes packet);
    void RecvFindRoomAck(PacketBytes packet);
    void RecvChangePassAck(PacketBytes packet);
    void RecvChangePassLobby(PacketBytes packet);

    // Connects the raid battle client to the room's server.
    static void EnterRoomServer(const stRoomServer& server, bool host);
};

extern NRaidLobbyTcp* const g_RaidLobbyTcp;

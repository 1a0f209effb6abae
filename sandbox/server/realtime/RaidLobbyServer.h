// The raid lobby: lists, makes, finds and fills the rooms of the raid hall, and hands each player to the raid battle
// server with a relay port of their own.
#pragma once

#include <map>
#include <memory>

#include "sandbox/server/realtime/LinkServer.h"
#include "sandbox/server/realtime/RaidHall.h"

namespace server {

class RaidLobbyServer : public Protocol {
public:
    RaidLobbyServer(std::shared_ptr<RaidHall> hall, int battlePort)
        : m_Hall(std::move(hall)), m_nBattlePort(battlePort) {}

    void OnConnect(Link& link) override;
    void OnPacket(Link& link, PacketBytes packet) override;
    void OnClose(Link& link) override;
    // Announces the rooms that the battle server emptied.
    void OnWake() override;

private:
    struct Visitor {
        int uid = 0;
        int roomNumber = 0;
    };

    void SendRooms(Link& link, int raidId);
    void CreateRoom(Link& link, PacketBytes packet);
    void JoinRoom(Link& link, PacketBytes packet);
    void QuickJoin(Link& link, int raidId);
    void FindRoom(Link& link, int number);
    void SendMembers(Link& link, int number);
    void ChangePassword(Link& link, PacketBytes packet);
    void LeaveRoom(Link& link);
    // The battle server's address, with a relay reserved for the player.
    template <class Answer>
    void Admit(Link& link, Answer& answer, int number, const stHeroInfo& hero);
    template <class Record>
    void SendOthers(const Link& link, const Record& record) const;

    std::shared_ptr<RaidHall> m_Hall;
    const int m_nBattlePort;
    std::map<Link*, Visitor> m_Visitors;
};

}  // namespace server

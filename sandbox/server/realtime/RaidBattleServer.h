// The raid battle: the room phase, the relay of the host's boss to everybody (the host included, whose boss waits for
// the echo), the damage totals and the result, kicks and host changes, and the relay of the room's datagrams.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "net/realtime/wire/RaidGamePackets.h"
#include "sandbox/server/realtime/LinkServer.h"
#include "sandbox/server/realtime/RaidHall.h"

enum class RaidGameMessage;
struct stMobDamage;

namespace server {

class RaidBattleServer : public Protocol {
public:
    // The two cube rewards of a won raid; a lost one pays the first only, halved.
    static constexpr int kWinCubes = 20;
    static constexpr int kDamageCubesPercent = 10;

    explicit RaidBattleServer(std::shared_ptr<RaidHall> hall) : m_Hall(std::move(hall)) {}

    void OnConnect(Link& link) override;
    void OnPacket(Link& link, PacketBytes packet) override;
    void OnDatagram(Link& link, PacketBytes datagram) override;
    void OnClose(Link& link) override;

private:
    struct Player {
        stHeroInfo hero;
        int roomNumber = 0;
        bool host = false;
        bool ready = false;
        // From the end of their loading on.
        bool onMap = false;
        // When their loading ended, counted over all rooms: the order of the room's spots.
        int arrival = 0;
        std::int64_t damage = 0;
        // Their hero has died in the battle.
        bool fallen = false;
    };
    struct Battle {
        bool bossDead = false;
        // The boss's spawn has begun: the room is no longer lined up.
        bool started = false;
        // Who left the room during the fight and what he had dealt: his blows still count in everybody's share.
        std::vector<std::pair<int, std::int64_t>> departed;
    };

    void Enter(Link& link, PacketBytes packet);
    // Gives each member of the room a spot of the waiting room of his own, in the order in which they came.
    void LineUp(int roomNumber);
    void SpreadStart(int roomNumber, st_rtInitPos spots) const;
    void SendRoom(Link& link, RaidGameMessage type) const;
    void StartSpawn(Link& link);
    void CountDamage(Link& link, const stMobDamage& report);
    void Kick(Link& link, int uid);
    void SendResult(Link& link);
    bool BossHasFallen(int roomNumber) const;
    // Drops the player from the room, and hands the room to another host when it was theirs.
    void Leave(Link& link);
    // Once everybody left is ready, the host hears it again, so that it may start.
    void RepeatReady(int roomNumber) const;

    template <class Record>
    void SendRoomMates(int roomNumber, const Record& record, const Link* except = nullptr) const;
    // The message as it came, to everybody in the sender's room.
    template <class Record>
    void Relay(const Link& link, PacketBytes packet) const;

    std::shared_ptr<RaidHall> m_Hall;
    std::map<Link*, Player> m_Players;
    std::map<int, Battle> m_Battles;
    int m_nArrivals = 0;
};

}  // namespace server

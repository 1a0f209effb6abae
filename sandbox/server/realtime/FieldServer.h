// The colosseum: one match, which everybody joins at once, with a few of the server's monsters, and the relay of its
// datagrams.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include "battle/objects/ObjectKinds.h"
#include "sandbox/server/realtime/LinkServer.h"
#include "state/records/HeroRecords.h"

enum class FieldMessage;

namespace server {

class FieldServer : public Protocol {
public:
    static constexpr int kStonesPerKill = 5;

    // While `holdResults` is set, a request for the result goes unanswered.
    explicit FieldServer(std::shared_ptr<const std::atomic<bool>> holdResults)
        : m_HoldResults(std::move(holdResults)) {}

    void OnConnect(Link& link) override;
    void OnPacket(Link& link, PacketBytes packet) override;
    void OnDatagram(Link& link, PacketBytes datagram) override;
    void OnClose(Link& link) override;

private:
    struct Player {
        stHeroInfo hero;
        // From the end of their loading until their result.
        bool onField = false;
        int kills = 0;
        // Where their hero stood at their last sync, once there has been one.
        float x = 0;
        bool synced = false;
    };

    struct Monster {
        int heroId;
        int maxHp;
        float x;
        int hp;
        float speed;
        bool walking = false;
        Facing facing = Facing::Left;
    };

    void Enter(Link& link);
    bool AllMonstersFallen() const;
    void BringMonstersBack();
    void MoveMonsters(float seconds);
    void HitMonster(const Player& attacker, PacketBytes packet);
    void SendMonsters(Link& link) const;
    void Leave(Link& link);
    void CountKill(int killerUid);
    void SendOthers(Link& link, FieldMessage type) const;
    template <class Record>
    void SendToField(const Record& record) const;

    const std::shared_ptr<const std::atomic<bool>> m_HoldResults;
    std::map<Link*, Player> m_Players;
    std::vector<Monster> m_Monsters;
    // Counts down once all have fallen; they come back at 0.
    int m_nSyncsUntilComeback = 0;
};

}  // namespace server

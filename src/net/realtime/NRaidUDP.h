// The datagram endpoint of the boss raid.
#pragma once

#include "net/realtime/CBattleUDP.h"

struct ruDamageChar_t;
struct ruDamageMob_t;

class NRaidUDP : public CBattleUDP {
public:
    NRaidUDP();

    // Both fill in the record's sender.
    void SendUdpDamageChar(ruDamageChar_t* record);
    void SendUdpDamageMob(ruDamageMob_t* record);
    void SendUdpHealHp(int uid, int amount);
    void SendUdpHealSp(int uid, int amount);
    void SendUdpDrGuideMissile(int targetUid, engine::Vec2 position, float rotation, bool ended, float rangeLeft);

private:
    template <class Record>
    void SendHeal(int uid, int amount);
    // Tells a player who has just come which buffs the main player is under.
    static void ReportBuffs();

    void ParseOwn(int type, PacketBytes datagram) override;
    void OnProbed() override;
    void OnProbeAnswered(int uid) override;
    static void RecvUdpDamageChar(PacketBytes datagram);
    static void RecvUdpDamageMob(PacketBytes datagram);
    static void RecvUdpHealHp(PacketBytes datagram);
    static void RecvUdpHealSp(PacketBytes datagram);
    static void RecvUdpDrGuideMissile(PacketBytes datagram);
};

extern NRaidUDP* const g_RaidUdp;

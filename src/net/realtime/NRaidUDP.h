// The datagram endpoint of the boss raid.
#pragma once

#include "core/NSingleton.h"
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
};

extern NRaidUDP* const g_RaidUdp;

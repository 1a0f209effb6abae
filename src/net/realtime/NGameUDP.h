// The datagram endpoint of the colosseum.
#pragma once

#include "core/NSingleton.h"
#include "net/realtime/CBattleUDP.h"

struct udpDamageFromMob_t;
struct udpSetTargetEffect_t;
struct udpTryAttack_t;

class NGameUDP : public CBattleUDP {
public:
    // These fill in the record's sender.
    void SendUdpSetTargeteffect(udpSetTargetEffect_t* record);
    void SendUdpTryAttack(udpTryAttack_t* record);
    void SendUdpDamageFromMob(udpDamageFromMob_t* record);
};

extern NGameUDP* const g_GameUdp;

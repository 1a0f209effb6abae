// The datagram endpoint of the colosseum.
#pragma once

#include "net/realtime/CBattleUDP.h"

// Declared only, since the class uses these records by pointer and reference alone.
struct udpDamageFromMob_t;
struct udpGetDamage_t;
struct udpSetTargetEffect_t;
struct udpTryAttack_t;

class NGameUDP : public CBattleUDP {
public:
    NGameUDP();

    // These fill in the record's sender.
    void SendUdpSetTargeteffect(udpSetTargetEffect_t* record);
    void SendUdpTryAttack(udpTryAttack_t* record);
    void SendUdpDamageFromMob(udpDamageFromMob_t* record);

private:
    // Private, because it is the answer to a hit taken and not something for the battle code to
    // call.
    void SendUdpGetDamage();

    void ParseOwn(int type, PacketBytes datagram) override;
    void OnProbeAnswered(int uid) override;
    static void RecvUdpSetTargeteffect(const udpSetTargetEffect_t& effect);
    // Not static like the other three: it may have to answer through SendUdpGetDamage.
    void RecvUdpTryAttack(const udpTryAttack_t& hit);
    static void RecvUdpGetDamage(const udpGetDamage_t& report);
    static void RecvUdpDamageFromMob(const udpDamageFromMob_t& hit);
};

extern NGameUDP* const g_GameUdp;

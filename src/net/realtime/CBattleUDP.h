// What the datagram endpoints of the colosseum and the raid have in common: telling the other players what the main
// player does. A direction is 0 for right and 1 for left.
#pragma once

#include "engine/base/Geometry.h"
#include "net/realtime/CMyUDP.h"

class CBattleUDP : public CMyUDP {
public:
    // Registers with the server.
    void SendUdpStartReq();
    // `answeredUid` is 0 for a sync that nobody asked for.
    void SendUdpSync(int answeredUid);

    void SendUdpPushLeft(bool pressed);
    void SendUdpPushRight(bool pressed);
    void SendUdpFireJump(int speed, short count, int direction, engine::Vec2 position);
    void SendUdpFireAttack(int skillId, int direction, engine::Vec2 position);
    void SendUdpFireSKill(int skillId, int direction, engine::Vec2 position);
    void SendUdpFireItem(int itemId, int direction, engine::Vec2 position);
    void SendUdpDotDamage(int damage, int direction, engine::Vec2 position);

protected:
    using CMyUDP::CMyUDP;
};

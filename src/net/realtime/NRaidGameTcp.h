// The client of the raid battle server, which runs one room of the boss raid.
#pragma once

#include <array>

#include "core/NSingleton.h"
#include "engine/base/Geometry.h"
#include "net/realtime/CBattleTCP.h"
#include "state/records/HeroRecords.h"

class NRaidGameTcp : public CBattleTCP {
public:
    NRaidGameTcp();

    // The battle scene has been entered.
    void SendLoadEndReq();
    void SendReadyReq(bool ready);
    void SendStartMobRegenReq();
    void SendStartMobRegenEndReq();
    void SendInitPos(const std::array<int, kRaidPartySize>& uids,
                     const std::array<engine::Vec2, kRaidPartySize>& positions);
    void SendKickReq(int uid);
    void SendResultReq();

    void SendMobDamage(int monsterId, int damage, int attackerUid);
    void SendCharDie(int uid);
    void SendUseHpReq();
    void SendUseSpReq();
    void SendAddBuff(int casterUid, int ownerUid, int buffId, int value);
    void SendRemoveBuff(int buffId, bool quiet, int ownerUid);
    void SendBuffInfo(int casterUid, int buffId, float seconds, int ownerUid);

private:
    CBattleUDP& GetEndpoint() const override;
};

extern NRaidGameTcp* const g_RaidGameTcp;

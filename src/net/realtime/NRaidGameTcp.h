// The client of the raid battle server, which runs one room of the boss raid: the room phase inside the battle scene
// (members come, mark themselves ready, the host starts), the spawn, the boss that the host's device runs and the
// server echoes to everybody, deaths, buffs, kicks, host changes and the result. There is no reconnect.
#pragma once

#include <array>

#include "core/NSingleton.h"
#include "engine/base/Geometry.h"
#include "net/realtime/CBattleTCP.h"
#include "state/records/HeroRecords.h"

struct stHeroInfo;
class NObject_Character_Boss;

class NRaidGameTcp : public CBattleTCP {
public:
    NRaidGameTcp();

    void OnDisconnectFromServer() override;

    void SendEnterZoneReq();
    // Also makes the room's party the player alone.
    void SendHeroInfoReq();
    // The battle scene has been entered.
    void SendLoadEndReq();
    void SendReadyReq(bool ready);
    void SendStartMobRegenReq();
    void SendStartMobRegenEndReq();
    void SendStartBattleReq();
    void SendInitPos(const std::array<int, kRaidPartySize>& uids,
                     const std::array<engine::Vec2, kRaidPartySize>& positions);
    void SendKickReq(int uid);
    void SendResultReq();
    // Leaves the room and every raid link, as a kicked player, a lost link or the end of the raid does.
    static void LeaveRoom();

    // The host's boss. A direction is 0 for right and 1 for left.
    void SendMobMove(int monsterId, int direction, engine::Vec2 position, engine::Vec2 goal);
    void SendMobPhase(int monsterId, int direction, engine::Vec2 position, int phase, int value);
    void SendMakeDoctorMissile(int monsterId, engine::Vec2 offset);
    void SendGolemSpecialTarget(int monsterId, int uid);
    void SendGolemSpecialFire(int monsterId, int uid, bool drain);
    void SendGolemMakeMeteo(int monsterId, engine::Vec2 offset);
    void SendGolemHpHeal(int monsterId, int heal, int hp);

    void SendMobDamage(int monsterId, int damage, int attackerUid);
    void SendCharDie(int uid);
    void SendUseHpReq();
    void SendUseSpReq();
    void SendAddBuff(int casterUid, int ownerUid, int buffId, int value);
    void SendRemoveBuff(int buffId, bool quiet, int ownerUid);
    void SendBuffInfo(int casterUid, int buffId, float seconds, int ownerUid);

private:
    CBattleUDP& GetEndpoint() const override;

    void Parse(int type, PacketBytes packet) override;
    void RecvConnectAck(PacketBytes packet);
    void RecvMapUserInfoAck(PacketBytes packet);
    void RecvInHeroInfoAck(PacketBytes packet);
    void RecvOutHeroInfoAck(PacketBytes packet);
    void RecvMapUserListAck(PacketBytes packet);
    void RecvReadyAck(PacketBytes packet);
    void RecvStartMobRegenAck(PacketBytes packet);
    void RecvStartMobRegenEndAck(PacketBytes packet);
    void RecvStartBattleAck(PacketBytes packet);
    void RecvMobMove(PacketBytes packet);
    void RecvMobPhase(PacketBytes packet);
    void RecvMobDieAck(PacketBytes packet);
    void RecvCharDie(PacketBytes packet);
    void RecvInitPos(PacketBytes packet);
    void RecvResultAck(PacketBytes packet);
    void RecvChangeHostAck(PacketBytes packet);
    void RecvKickAck(PacketBytes packet);
    void RecvMakeDoctorMissile(PacketBytes packet);
    void RecvGolemSpecialTarget(PacketBytes packet);
    void RecvGolemSpecialFire(PacketBytes packet);
    void RecvGolemMakeMeteo(PacketBytes packet);
    void RecvGolemHpHeal(PacketBytes packet);

    // Tells whether the member is new. Their character is made when the hero is known here.
    bool AddMember(const stHeroInfo& hero, bool ready, bool host);
    // Before the start a member who goes is forgotten; afterwards they stay listed as gone.
    void RemoveMember(int uid);
};

extern NRaidGameTcp* const g_RaidGameTcp;

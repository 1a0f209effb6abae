// The client of the field server, which runs the colosseum. Its sends do nothing while it is not connected.
#pragma once

#include "net/realtime/CBattleTCP.h"

struct stAttackReq;
struct stHeroInfo;
struct stMobRezen;
enum class ServerMobState;

class NGameTCP : public CBattleTCP {
public:
    NGameTCP();

    void SendTcpServerInfo() override;
    void OnDisconnectFromServer() override;

    // The battle scene has been entered.
    void SendLoadEndReq();
    void SendDieReq(int killerUid);
    void SendMobAttakReq(const stAttackReq& request);
    // Holds the busy indicator up until the answer.
    void SendGetResultReq();
    void SendReviveReq();
    void SendUseHpPotionReq();
    void SendUseSpPotionReq();
    void SendAddBuff(int casterUid, int ownerUid, int buffId, int value);
    // Of the player's own character.
    void SendRemoveBuff(int buffId, bool quiet);

private:
    CBattleUDP& GetEndpoint() const override;
    // Tells whether the player has that hero.
    bool SendHeroInfoReq(int heroId, int argument);

    void Parse(int type, PacketBytes packet) override;
    void RecvConnectAck(PacketBytes packet);
    void RecvMapUserInfoAck(PacketBytes packet);
    void RecvMapUserListAck(PacketBytes packet);
    void RecvInHeroInfoAck(PacketBytes packet);
    void RecvOutHeroInfoAck(PacketBytes packet);
    void RecvDieAck(PacketBytes packet);
    void RecvMobRezenAck(PacketBytes packet);
    void RecvMobSyncAck(PacketBytes packet);
    void RecvAttackAck(PacketBytes packet);
    void RecvGetResultAck(PacketBytes packet);
    void RecvReviveAck(PacketBytes packet);
    void RecvKillCountAck(PacketBytes packet);

    void GiveUpUnbound();
    void AddPeer(const stHeroInfo& hero);
    void RemovePeer(int uid);
    static void SpawnMonster(const stMobRezen& mob, ServerMobState state, bool announce);
};

extern NGameTCP* const g_Tcp;

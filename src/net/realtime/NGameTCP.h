// The client of the field server, which runs the colosseum.
#pragma once

#include "core/NSingleton.h"
#include "net/realtime/CMyTCP.h"

struct stAttackReq;

class NGameTCP : public CMyTCP {
public:
    NGameTCP();

    // The battle scene has been entered.
    void SendLoadEndReq();
    void SendDieReq(int killerUid);
    void SendMobAttakReq(const stAttackReq& request);
    void SendGetResultReq();
    void SendReviveReq();
    void SendUseHpPotionReq();
    void SendUseSpPotionReq();
    void SendAddBuff(int casterUid, int ownerUid, int buffId, int value);
    // Of the player's own character.
    void SendRemoveBuff(int buffId, bool quiet);
};

extern NGameTCP* const g_Tcp;

// The messages of the field server, which runs the colosseum.
#pragma once

#include "net/realtime/wire/stHitResult.h"
#include "net/realtime/wire/stTcpHeader.h"

enum class FieldMessage {
    Crypt = 0,
    Compressed = 1,
    ConnectAck = 2,
    HeroInfoReq = 3,
    MapUserInfoAck = 4,
    LoadEndReq = 5,
    InHeroInfoAck = 6,
    OutHeroInfoAck = 7,
    DieReq = 8,
    DieAck = 9,
    MobRezenAck = 10,
    MobSyncAck = 11,
    AttackReq = 12,
    AttackAck = 13,
    GetResultReq = 14,
    GetResultAck = 15,
    ReviveReq = 16,
    ReviveAck = 17,
    KillCountAck = 18,
    UseHpPotionReq = 19,
    UseSpPotionReq = 20,
    MapUserListAck = 21,
    AddBuff = 24,
    RemoveBuff = 25,
    BuffInfo = 26,
};

// The player hit one of the server's monsters.
struct stAttackReq {
    stTcpHeader header = stTcpHeader::Plain(FieldMessage::AttackReq, sizeof(stAttackReq));
    std::int32_t nDamage = 0;
    std::int32_t nSkillID = 0;
    stHitResult result;
    std::int32_t nMobID = 0;
};
static_assert(sizeof(stAttackReq) == 40);

// Somebody did.
struct stAttackAck {
    stTcpHeader header = stTcpHeader::Plain(FieldMessage::AttackAck, sizeof(stAttackAck));
    std::int32_t nDamage = 0;
    std::int32_t nSkillID = 0;
    stHitResult result;
    std::int32_t nAttackerUID = 0;
    std::int32_t nHp = 0;  // after the hit
    std::int32_t nMobID = 0;
};
static_assert(sizeof(stAttackAck) == 48);

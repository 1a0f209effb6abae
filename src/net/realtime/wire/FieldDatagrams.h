// The datagrams of the colosseum. A new record takes the next sequence number; its sender is filled in when it is sent.
#pragma once

#include "core/ToInt.h"
#include "net/realtime/wire/PlayerDatagrams.h"
#include "net/realtime/wire/Record.h"
#include "net/realtime/wire/stHitResult.h"
#include "net/realtime/wire/stUDPHeader.h"

enum class FieldDatagram {
    StartReq = 1,
    StartAck = 2,
    Sync = 3,
    PushLeft = 4,
    PushRight = 5,
    SetTargetEffect = 6,
    TryAttack = 7,
    GetDamage = 8,
    DamageFromMob = 9,
    FireAttack = 10,
    FireJump = 11,
    FireItem = 12,
    FireSkill = 13,
    ArriveGameReq = 17,
    ArriveGameAck = 18,
    DotDamage = 19,
};

// The sender's skill puts an effect on a target.
struct udpSetTargetEffect_t {
    udpSetTargetEffect_t() { header.SetHeader(ToInt(FieldDatagram::SetTargetEffect), sizeof(*this)); }

    stUDPHeader header;
    std::int32_t nTargetUID = 0;
    // From the target's feet.
    float fX = 0;
    float fY = 0;
    std::int16_t nEventType = 0;  // an eACTION_EVENT_TYPE
    std::int16_t nMotionIndex = 0;
    FixedText<32> fileName;
};
static_assert(sizeof(udpSetTargetEffect_t) == 76);

// The sender hit another player.
struct udpTryAttack_t {
    udpTryAttack_t() { header.SetHeader(ToInt(FieldDatagram::TryAttack), sizeof(*this)); }

    stUDPHeader header;
    std::int32_t nDamage = 0;
    std::int32_t nTargetUID = 0;
    std::int32_t nSkillID = 0;
    stHitResult result;
};
static_assert(sizeof(udpTryAttack_t) == 52);

// A monster hit the sender.
struct udpDamageFromMob_t {
    udpDamageFromMob_t() { header.SetHeader(ToInt(FieldDatagram::DamageFromMob), sizeof(*this)); }

    stUDPHeader header;
    std::int32_t nDamage = 0;
    std::int32_t nMobID = 0;
    std::int32_t nSkillID = 0;
    std::int32_t nHp = 0;  // after the hit
    stHitResult result;
};
static_assert(sizeof(udpDamageFromMob_t) == 56);

// The sender's HP after another player's hit.
struct udpGetDamage_t {
    udpGetDamage_t() { header.SetHeader(ToInt(FieldDatagram::GetDamage), sizeof(*this)); }

    stUDPHeader header;
    stUdpPose pose;
    std::int32_t nHp = 0;
};
static_assert(sizeof(udpGetDamage_t) == 44);

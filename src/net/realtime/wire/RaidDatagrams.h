// The datagrams of the boss raid. A new record takes the next sequence number; its sender is filled in when it is sent.
#pragma once

#include "core/ToInt.h"
#include "net/realtime/wire/stHitResult.h"
#include "net/realtime/wire/stUDPHeader.h"

enum class RaidDatagram {
    Crypt = 1,
    StartReq = 2,
    StartAck = 3,
    Sync = 4,
    PushLeft = 5,
    PushRight = 6,
    FireAttack = 7,
    FireJump = 8,
    FireItem = 9,
    FireSkill = 10,
    ArriveGameReq = 11,
    ArriveGameAck = 12,
    DamageChar = 13,
    DamageMob = 14,
    HealHp = 15,
    HealSp = 16,
    DotDamage = 17,
    DrGuideMissile = 18,
};

// A hit that the host decided.
template <RaidDatagram Type>
struct ruDamage_t {
    ruDamage_t() { header.SetHeader(ToInt(Type), sizeof(*this)); }

    stUDPHeader header;
    std::int32_t nDamage = 0;
    std::int32_t nTargetUID = 0;
    std::int32_t nSkillID = 0;
    stHitResult result;
};

struct ruDamageChar_t : ruDamage_t<RaidDatagram::DamageChar> {};
struct ruDamageMob_t : ruDamage_t<RaidDatagram::DamageMob> {};
static_assert(sizeof(ruDamageChar_t) == 52 && sizeof(ruDamageMob_t) == 52);

// HP or SP that an attack drained for a character.
template <RaidDatagram Type>
struct ruHeal_t {
    ruHeal_t() { header.SetHeader(ToInt(Type), sizeof(*this)); }

    stUDPHeader header;
    std::int32_t nAmount = 0;
    std::int32_t nTargetUID = 0;
};

using ruHpHealChar_t = ruHeal_t<RaidDatagram::HealHp>;
using ruSpHealChar_t = ruHeal_t<RaidDatagram::HealSp>;
static_assert(sizeof(ruHpHealChar_t) == 36);

// Where the host has the Doctor's missile that is after one player.
struct ruDrGuideMissile_t {
    ruDrGuideMissile_t() { header.SetHeader(ToInt(RaidDatagram::DrGuideMissile), sizeof(*this)); }

    stUDPHeader header;
    std::int32_t nTargetUID = 0;
    float fX = 0;
    float fY = 0;
    float fRotation = 0;
    float fRangeLeft = 0;
    std::uint8_t bEnded = 0;
    std::array<std::uint8_t, 3> padding{};
};
static_assert(sizeof(ruDrGuideMissile_t) == 52);

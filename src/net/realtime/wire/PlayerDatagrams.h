// What a player tells the others about their own character. The colosseum and the raid use the same records under
// different type numbers, so the endpoint that sends one fills in its header. A direction is 0 for right, 1 for left.
#pragma once

#include "net/realtime/wire/stUDPHeader.h"

struct stUdpPose {
    std::int32_t nDir = 0;
    float fX = 0;
    float fY = 0;
};

// The header's argument is the user id that this sync answers, or 0.
struct udpSync_t {
    stUDPHeader header;
    float fX = 0;
    float fY = 0;
    float fGroundY = 0;
    std::uint16_t nHp = 0;
    std::uint16_t nSp = 0;
    std::uint16_t nMotState = 0;
    std::uint16_t nDir = 0;
};
static_assert(sizeof(udpSync_t) == 48);

// A move button, left or right.
struct udpPush_t {
    stUDPHeader header;
    std::int32_t bPressed = 0;
};
static_assert(sizeof(udpPush_t) == 32);

// An attack, a skill or an item.
struct udpFire_t {
    stUDPHeader header;
    std::int32_t nID = 0;
    stUdpPose pose;
};
static_assert(sizeof(udpFire_t) == 44);

struct udpFireJump_t {
    stUDPHeader header;
    stUdpPose pose;
    std::int16_t nSpeed = 0;
    std::int16_t nJumpCount = 0;
};
static_assert(sizeof(udpFireJump_t) == 44);

// One tick of damage over time.
struct udpDotDamage_t {
    stUDPHeader header;
    std::int32_t nDamage = 0;
    std::int32_t nAttackerUID = 0;
    stUdpPose pose;
};
static_assert(sizeof(udpDotDamage_t) == 48);

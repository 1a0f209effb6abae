// The messages of the raid battle server, which runs one room of up to six players and relays the host's boss.
#pragma once

#include <algorithm>
#include <span>

#include "core/Containers.h"
#include "net/realtime/wire/BattlePackets.h"
#include "state/records/RaidRecords.h"

// Crypt is 2 here and not 0 as in FieldMessage, and the types run up to 39. A framer for this
// server therefore needs its own stTcpFormat: the default upper bound of 27 would refuse InitPos
// and everything after it. The three buff messages have the same numbers in both enums.
enum class RaidGameMessage {
    Compressed = 1,
    Crypt = 2,
    ConnectAck = 3,
    EnterZoneReq = 4,
    HeroInfoReq = 5,
    MapUserInfoAck = 6,
    LoadEndReq = 7,
    InHeroInfoAck = 8,
    OutHeroInfoAck = 9,
    MapUserListAck = 10,
    ReadyReq = 11,
    ReadyAck = 12,
    StartMobRegenReq = 13,
    StartMobRegenAck = 14,
    StartMobRegenEndReq = 15,
    StartMobRegenEndAck = 16,
    StartBattleReq = 17,
    StartBattleAck = 18,
    MobMove = 19,
    MobPhase = 20,
    MobDamage = 21,
    MobDieAck = 22,
    CharDie = 23,
    AddBuff = 24,
    RemoveBuff = 25,
    BuffInfo = 26,
    InitPos = 27,
    ResultReq = 28,
    ResultAck = 29,
    ChangeHostAck = 30,
    UseHpReq = 31,
    UseSpReq = 32,
    KickReq = 33,
    KickAck = 34,
    MakeDoctorMissile = 35,
    GolemSpecialTarget = 36,
    GolemSpecialFire = 37,
    GolemMakeMeteo = 38,
    GolemHpHeal = 39,
};

struct stEnterZoneReq {
    stTcpHeader header;
    std::int32_t nRaidID = 0;
    // Key 2 and id 5 make 2 * 65536 + 5 = 131077. The id has to be cut to 16 bits before the two
    // are joined, or the sign bits of a negative one would spill into the key.
    std::int32_t nRoom = 0;  // the room key in the high half, the room id in the low
    std::uint8_t bHost = 0;
    // Names the bytes that alignment would add anyway, so that they start as zeros.
    std::array<std::uint8_t, 3> padding{};
};
static_assert(sizeof(stEnterZoneReq) == 28);

// The members of the room, for the one who has just entered (6) and for everybody once they are on the map (10).
struct stRaidUserInfo {
    static constexpr std::int32_t kOk = 1;

    std::span<const stHeroInfo> Listed() const {
        // A count of -1 gives an empty list and one of 9 gives six heroes, so a reader can loop
        // over the result without a check of its own.
        return std::span(heroes).first(std::clamp(nCount, 0, SizeOf(heroes)));
    }

    stTcpHeader header;
    std::int32_t nResult = 0;
    std::int32_t nCount = 0;
    std::array<stHeroInfo, kRaidPartySize> heroes{};
    // The flags go by the same index as the heroes. Listed does not cover them, so a reader has to
    // keep to its length here as well.
    std::array<std::uint8_t, kRaidPartySize> bReady{};
    std::array<std::uint8_t, kRaidPartySize> bHost{};
};
static_assert(sizeof(stRaidUserInfo) == 1668);

struct stReadyAck {
    stTcpHeader header;
    std::int32_t nUID = 0;
    std::int32_t nReady = 0;
};
static_assert(sizeof(stReadyAck) == 24);

struct stMobMove {
    stTcpHeader header;
    std::int32_t nMobID = 0;
    float fX = 0;
    float fY = 0;
    std::int32_t nDir = 0;
    float fTargetX = 0;
    float fTargetY = 0;
};
static_assert(sizeof(stMobMove) == 40);

struct stMobPhase {
    stTcpHeader header;
    std::int32_t nMobID = 0;
    float fX = 0;
    float fY = 0;
    // The direction has 16 bits here against 32 in stMobMove. It shares four bytes with the phase,
    // so widening either would shift nValue and break the size of 36.
    std::uint16_t nDir = 0;
    std::uint16_t nPhase = 0;
    std::int32_t nValue = 0;
};
static_assert(sizeof(stMobPhase) == 36);

struct stMobDamage {
    stTcpHeader header;
    std::int32_t nAttackerUID = 0;
    std::int32_t nMobID = 0;
    std::int32_t nDamage = 0;
};
static_assert(sizeof(stMobDamage) == 28);

struct st_rtInitPos {
    st_rtInitPos() : header(stTcpHeader::Plain(RaidGameMessage::InitPos, sizeof(st_rtInitPos))) {}

    stTcpHeader header;
    // Slot i of the three arrays belongs to one player; slots left unfilled stay 0.
    std::array<std::int32_t, kRaidPartySize> nUID{};
    std::array<float, kRaidPartySize> fX{};
    std::array<float, kRaidPartySize> fY{};
};
static_assert(sizeof(st_rtInitPos) == 88);

struct stRaidResultAck {
    stTcpHeader header;
    // Six entries of 8 bytes, which with the header and the 8 bytes below make 72. Another party
    // size would change the layout and fail the size check.
    std::array<stDamage, kRaidPartySize> damages{};
    std::int16_t nCube1 = 0;
    std::int16_t nCube2 = 0;
    std::int32_t nWin = 0;  // 1 = won
};
static_assert(sizeof(stRaidResultAck) == 72);

struct stKickAck {
    stTcpHeader header;
    std::int32_t nResult = 0;
    std::int32_t nUID = 0;
};
static_assert(sizeof(stKickAck) == 24);

// A point that a boss aims at: the Doctor's barrage missile, the Golem's meteor.
struct stMobPoint {
    stTcpHeader header;
    std::int32_t nMobID = 0;
    float fX = 0;
    float fY = 0;
};
// stMobDamage, stMobRelease and stMobHeal are 28 bytes long too, so a length check cannot tell
// these records apart; only the type in the header can.
static_assert(sizeof(stMobPoint) == 28);

struct stMobTarget {
    stTcpHeader header;
    std::int32_t nMobID = 0;
    std::int32_t nUID = 0;
};
static_assert(sizeof(stMobTarget) == 24);

struct stMobRelease {
    stTcpHeader header;
    std::int32_t nMobID = 0;
    std::int32_t nUID = 0;
    std::uint8_t bDrain = 0;
    std::array<std::uint8_t, 3> padding{};
};
static_assert(sizeof(stMobRelease) == 28);

struct stMobHeal {
    stTcpHeader header;
    std::int32_t nMobID = 0;
    std::int32_t nHeal = 0;
    std::int32_t nHp = 0;
};
static_assert(sizeof(stMobHeal) == 28);

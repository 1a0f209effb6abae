// The messages of the field server, which runs the colosseum.
#pragma once

#include <algorithm>
#include <span>

#include "net/realtime/wire/BattlePackets.h"
#include "net/realtime/wire/stHitResult.h"
#include "net/realtime/wire/stTcpHeader.h"

// The numbers travel in the header, so they must stay as they are; 22 and 23 have no name here.
// Crypt, Compressed and the highest number, 26, fit the defaults of stTcpFormat, which accept
// types 0 to 26.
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
    // A new request already carries its type and its length of 40, so only the fields below need
    // filling.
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

struct stFieldConnectAck {
    stTcpHeader header;
    std::int32_t nUdpPort = 0;
    std::int32_t nUnused = 0;
    // Belongs in CPacketCryption::m_ConnectionKey, one half of the key; packets enciphered before
    // it is there use a different key.
    std::array<std::uint32_t, 2> connectionKey{};
};
static_assert(sizeof(stFieldConnectAck) == 32);

struct stHeroInfoReq {
    // No type is set here, so the sender has to fill in the header, as AsMessage does.
    stTcpHeader header;
    std::int32_t nArgument = 0;
    stHeroInfo hero;
};
static_assert(sizeof(stHeroInfoReq) == 292);

// The other players of the match.
struct stMapUserInfo {
    static constexpr std::int32_t kOk = 1;

    std::span<const stHeroInfo> Listed() const {
        // The count comes from the server, so it is clamped to the array: -1 lists nobody, 250
        // lists 100.
        return std::span(heroes).first(std::clamp(nCount, 0, SizeOf(heroes)));
    }

    stTcpHeader header;
    std::int32_t nResult = 0;
    std::int32_t nCount = 0;
    std::array<stHeroInfo, 100> heroes;
};
// The array has a fixed size, so the record takes 16 + 8 + 100 * 272 = 27224 bytes however few
// heroes nCount announces.
static_assert(sizeof(stMapUserInfo) == 27224);

struct stMobRezen {
    stTcpHeader header;
    std::int32_t nMobID = 0;
    std::int32_t nHp = 0;
    std::int32_t nDir = 0;
    std::int32_t nBuffID = 0;
    float fX = 0;
    float fY = 0;
};
static_assert(sizeof(stMobRezen) == 40);

struct stMobSync {
    // The whole spawn record comes first, header included, so the state lies at offset 40 and code
    // for stMobRezen can take this part as it is.
    stMobRezen mob;
    std::int32_t nState = 0;  // a ServerMobState
};
static_assert(sizeof(stMobSync) == 44);

struct stGetResultAck {
    stTcpHeader header;
    std::int32_t nStones = 0;
    std::int32_t nKills = 0;
    std::int32_t nRoom = 0;
};
static_assert(sizeof(stGetResultAck) == 28);

struct stReviveAck {
    stTcpHeader header;
    std::int32_t nUID = 0;
    float fX = 0;
    float fY = 0;
};
static_assert(sizeof(stReviveAck) == 28);

// The messages of the raid lobby server, which keeps the rooms of the boss raids. Rooms go by their room number.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#include "core/Containers.h"
#include "net/realtime/wire/BattlePackets.h"
#include "net/realtime/wire/Record.h"

enum class RaidLobbyMessage {
    Compressed = 1,
    Crypt = 2,
    ConnectAck = 3,
    GetRoomReq = 4,
    GetRoomAck = 5,
    CreateRoomReq = 6,
    CreateRoomAck = 7,
    JoinRoomReq = 8,
    JoinRoomAck = 9,
    QuickJoinReq = 10,
    QuickJoinAck = 11,
    OutRoomReq = 12,
    RoomInfoReq = 13,
    RoomInfoAck = 14,
    CreateRoomOtherAck = 15,
    DestroyRoomOtherAck = 16,
    FindRoomReq = 20,
    FindRoomAck = 21,
    GameStartReq = 22,
    GameEndReq = 23,
    ChangePassReq = 24,
    ChangePassAck = 25,
    ChangePassLobby = 26,
};

using RoomText = FixedText<64>;

// A room's id is its number less 1, and the create and join answers and the raid battle server carry that id in 16
// bits. A room number from the server is held to what such an id allows, so that no step between the two overflows.
constexpr int kLowestRoomNumber = std::numeric_limits<std::int16_t>::min() + 1;
constexpr int kHighestRoomNumber = std::numeric_limits<std::int16_t>::max() + 1;

constexpr int RoomNumberFromServer(std::int32_t number) {
    return std::clamp(number, kLowestRoomNumber, kHighestRoomNumber);
}

struct stConnectKeyAck {
    stTcpHeader header;
    std::array<std::uint32_t, 2> connectionKey{};
};
static_assert(sizeof(stConnectKeyAck) == 24);

// One room of the list. The number is -1 for an empty slot.
struct stRoomInfo {
    void Init() { *this = {.nRoomNumber = -1}; }

    std::int32_t nRoomNumber = -1;
    std::int32_t nValue = 0;
    RoomText name;
    RoomText password;
    std::uint8_t bLock = 0;
    std::array<std::uint8_t, 3> padding{};
};
static_assert(sizeof(stRoomInfo) == 140);

struct stGetRoomReq {
    stTcpHeader header;
    // The boss raid whose rooms are asked for, from 1; the server sends every room of it at once.
    std::int32_t nRaidID = 1;
    std::int32_t nUID = 0;
};
static_assert(sizeof(stGetRoomReq) == 24);

struct stGetRoomAck {
    std::span<const stRoomInfo> Listed() const { return std::span(rooms).first(std::clamp(nCount, 0, SizeOf(rooms))); }

    stTcpHeader header;
    std::int32_t nRaidID = 0;
    std::int32_t nCount = 0;
    std::array<stRoomInfo, 320> rooms{};
};
static_assert(sizeof(stGetRoomAck) == 44824);

struct stCreateRoomReq {
    stTcpHeader header;
    std::int16_t nLanguage = 0;
    std::int16_t nRaidID = 0;
    RoomText name;
    RoomText password;  // empty for an open room
    stHeroInfo hero;
};
static_assert(sizeof(stCreateRoomReq) == 420);

// Where the raid battle server of the room listens. A negative room id is a refusal.
struct stRoomServer {
    std::uint32_t nAddress = 0;  // its first byte is the first number of the dotted text
    std::uint16_t nTcpPort = 0;
    std::uint16_t nUnused = 0;
    std::int32_t nUdpPort = 0;
    std::int16_t nRoomID = -1;
    std::int16_t nRoomKey = 0;
};
static_assert(sizeof(stRoomServer) == 16);

struct stCreateRoomAck {
    stTcpHeader header;
    stRoomServer server;
};
static_assert(sizeof(stCreateRoomAck) == 32);

struct stJoinRoomReq {
    stTcpHeader header;
    std::int32_t nRoomNumber = 0;
    RoomText password;
    stHeroInfo hero;
};
static_assert(sizeof(stJoinRoomReq) == 356);

struct stJoinRoomAck {
    static constexpr std::int32_t kOk = 1;

    stTcpHeader header;
    std::int32_t nResult = 0;
    stRoomServer server;
};
static_assert(sizeof(stJoinRoomAck) == 36);

struct stRoomNumberAck {
    stTcpHeader header;
    std::int32_t nResult = 0;
    std::int32_t nRoomNumber = 0;
};
static_assert(sizeof(stRoomNumberAck) == 24);

struct stRoomMembersAck {
    stTcpHeader header;
    std::array<std::int32_t, 2> unused{};
    std::array<stHeroInfo, 6> members{};
};
static_assert(sizeof(stRoomMembersAck) == 1656);

struct stRoomMadeAck {
    stTcpHeader header;
    std::int32_t nRaidID = 0;
    stRoomInfo room;
};
static_assert(sizeof(stRoomMadeAck) == 160);

struct stFindRoomAck {
    enum Result { kOpen = 1, kLocked = 2 };

    stTcpHeader header;
    std::int32_t nResult = 0;
    std::int32_t nRoomNumber = 0;
    std::int32_t nRaidID = 0;
    RoomText name;
};
static_assert(sizeof(stFindRoomAck) == 92);

struct stPasswordMessage {
    stTcpHeader header;
    RoomText password;
};
static_assert(sizeof(stPasswordMessage) == 80);

struct stRoomLockAck {
    stTcpHeader header;
    std::int16_t nRoomNumber = 0;
    std::int16_t nLock = 0;
    RoomText password;
};
static_assert(sizeof(stRoomLockAck) == 84);

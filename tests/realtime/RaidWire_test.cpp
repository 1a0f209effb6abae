// The raid lobby and raid battle records, pinned by bytes worked out by hand.
#include <gmock/gmock.h>

#include "net/realtime/wire/RaidGamePackets.h"
#include "net/realtime/wire/RaidLobbyPackets.h"

namespace {

// Reads one byte of a record as it lies in memory. Numbers are stored low byte first, so 0x0102 at
// offset 0 reads 02 and then 01.
template <class Record>
std::uint8_t ByteAt(const Record& record, std::size_t offset) {
    return AsBytes(record)[offset];
}

TEST(RaidWire, ARoomOfTheListHasItsNumberNameAndLockWhereTheServerPutsThem) {
    stRoomInfo room{.nRoomNumber = 0x0102, .nValue = 3};
    room.name.Set("Lab");
    room.bLock = 1;
    EXPECT_EQ(ByteAt(room, 0), 0x02);
    EXPECT_EQ(ByteAt(room, 1), 0x01);
    EXPECT_EQ(ByteAt(room, 4), 3);
    EXPECT_EQ(ByteAt(room, 8), 'L');
    EXPECT_EQ(ByteAt(room, 10), 'b');
    EXPECT_EQ(ByteAt(room, 11), 0);
    EXPECT_EQ(ByteAt(room, 136), 1);

    // Listed() cuts the count to 320 rooms and turns a negative one into an empty list, so callers
    // need not check nCount.
    stGetRoomAck page{.nCount = 1000};
    EXPECT_EQ(page.Listed().size(), 320u);
    page.nCount = -5;
    EXPECT_TRUE(page.Listed().empty());
}

TEST(RaidWire, TheRoomServerCarriesThePortsAndTheRoomAfterTheAddress) {
    const stCreateRoomAck answer{
        .server = {.nAddress = 0x0100007F, .nTcpPort = 0x1234, .nUdpPort = 0x5678, .nRoomID = -1, .nRoomKey = 9}};
    // The address's first byte is the first number of "127.0.0.1".
    EXPECT_EQ(ByteAt(answer, 16), 127);
    EXPECT_EQ(ByteAt(answer, 19), 1);
    EXPECT_EQ(ByteAt(answer, 20), 0x34);
    EXPECT_EQ(ByteAt(answer, 24), 0x78);
    // The room ID has just two bytes, 28 and 29, before the key at 30, while the ports start four
    // bytes apart.
    EXPECT_EQ(ByteAt(answer, 28), 0xFF);
    EXPECT_EQ(ByteAt(answer, 30), 9);
}

TEST(RaidWire, TheMemberMessageKeepsTheFlagsBehindTheSixHeroes) {
    stRaidUserInfo members{.nResult = 1, .nCount = 2};
    members.bReady[1] = 1;
    members.bHost[0] = 1;
    // Ready flags take one byte per hero from 1656, so six of them put the first host flag at 1656
    // + 6 = 1662.
    EXPECT_EQ(ByteAt(members, 1656 + 1), 1);
    EXPECT_EQ(ByteAt(members, 1662), 1);
    members.nCount = 7;
    EXPECT_EQ(members.Listed().size(), 6u);
}

TEST(RaidWire, APhaseHasItsDirectionAndPhaseInSixteenBitsEach) {
    const stMobPhase phase{.nMobID = 201, .nDir = 1, .nPhase = 100, .nValue = -1};
    EXPECT_EQ(ByteAt(phase, 16), 201);
    EXPECT_EQ(ByteAt(phase, 28), 1);
    EXPECT_EQ(ByteAt(phase, 30), 100);
    EXPECT_EQ(ByteAt(phase, 32), 0xFF);
    // A default record already carries its header: 17, type 27, length 88, and the check, 17 + 27
    // + 88 = 132.
    const st_rtInitPos start;
    EXPECT_EQ(ByteAt(start, 0), 17);
    EXPECT_EQ(ByteAt(start, 4), 27);
    EXPECT_EQ(ByteAt(start, 8), 88);
    EXPECT_EQ(ByteAt(start, 12), 132);
}

}  // namespace

#include <gmock/gmock.h>
#include <lzf.h>

#include <climits>

#include "core/BuildSettings.h"
#include "net/realtime/wire/CPacketCryption.h"
#include "net/realtime/wire/CPacketFramer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Bytes = std::vector<std::uint8_t>;

Bytes operator+(Bytes left, const Bytes& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

Bytes Header(int first, int type, int length) {
    const stTcpHeader header = stTcpHeader::Make(first, type, length);
    return {AsBytes(header).begin(), AsBytes(header).end()};
}

Bytes Plain(int type, int bodySize) {
    return Header(17, type, 16 + bodySize) + Bytes(bodySize, static_cast<std::uint8_t>(type));
}

Bytes Compressed(const Bytes& plain, int claimedSize) {
    Bytes payload(plain.size() + 16);
    payload.resize(lzf_compress(plain.data(), plain.size(), payload.data(), payload.size()));
    return Header(claimedSize, 1, payload.size()) + payload;
}

std::vector<Bytes> Feed(CPacketFramer& framer, PacketBytes bytes) {
    std::ranges::copy(bytes, framer.FreeSpace().begin());
    framer.AddReceived(bytes.size());
    std::vector<Bytes> packets;
    while (const auto packet = framer.Next()) packets.emplace_back(packet->bytes.begin(), packet->bytes.end());
    return packets;
}

TEST(PacketCipher, MatchesBytesWorkedOutByHand) {
    EditBuildSettings().packetCipher = {.sequenceStart = 0x4000, .sequenceMultiplier = 3, .lengthMultiplier = -2};
    const CPacketCryption cipher{.m_ConnectionKey = {0x00030201, 0}, .m_BuiltInKey = {0x00101010, 0}};
    std::array<std::uint8_t, 23> area;

    const PacketBytes packet = cipher.Wrap(2, Bytes{'a', 'b', 'c'}, area);

    // Key 11 12 13; length byte 7 * -2 = F2; sequence 40 C0 40.
    const Bytes header = {3, 0, 0, 0, 2, 0, 0, 0, 23, 0, 0, 0, 28, 0, 0, 0};
    const Bytes checksum = {0xD0, 0x98, 0x65, 0xCA};
    EXPECT_EQ(Bytes(packet.begin(), packet.end()), (header + Bytes{0xC2, 0x42, 0xC2} + checksum));
    EXPECT_TRUE(cipher.Wrap(2, Bytes(4), area).empty());
}

TEST(PacketFramer, AStreamSplitAtAnyOffsetGivesTheSamePackets) {
    const std::vector<Bytes> packets = {Plain(5, 0), Plain(4, 900), Plain(7, 4)};
    const Bytes stream = packets[0] + Compressed(packets[1], packets[1].size()) + packets[2];
    CPacketFramer framer({});

    for (std::size_t split = 0; split <= stream.size(); ++split) {
        std::vector<Bytes> received = Feed(framer, PacketBytes(stream).first(split));
        std::ranges::move(Feed(framer, PacketBytes(stream).subspan(split)), std::back_inserter(received));
        ASSERT_EQ(received, packets) << "split at " << split;
    }
}

TEST(PacketFramer, AHostileHeaderDropsWhatIsBufferedAndTheLinkGoesOn) {
    Bytes wrongCheck = Plain(5, 0);
    ++wrongCheck[12];
    const std::map<std::string, Bytes> cases = {
        {"wrong check", wrongCheck},
        {"type too high", Plain(27, 0)},
        {"type too low", Plain(0, 0)},
        {"shorter than its header", Header(17, 5, 15)},
        {"negative length", Header(17, 5, -16)},
        {"longer than the buffer", Header(17, 5, 65536)},
        {"sums that overflow", Header(INT_MAX, 1, INT_MAX)},
        {"negative payload", Header(20, 1, -4)},
        {"empty payload", Header(20, 1, 0)},
        {"bad inner header", Compressed(Plain(27, 100), 116)},
        {"inflates to more than it claims", Compressed(Plain(4, 100), 60)},
    };
    CPacketFramer framer({.nLowestType = 0});
    for (const auto& [name, bytes] : cases) {
        EXPECT_THAT(Feed(framer, bytes + Plain(6, 4)), IsEmpty()) << name;
        EXPECT_THAT(Feed(framer, Plain(7, 4)), ElementsAre(Plain(7, 4))) << name;
    }
}

TEST(PacketFramer, WithoutCompressionTypeOneIsAnOrdinaryMessage) {
    CPacketFramer framer({.bCompression = false});
    EXPECT_THAT(Feed(framer, Plain(1, 4)), ElementsAre(Plain(1, 4)));
}

TEST(WireRecord, ShortPacketsAreZeroExtendedAndTextsStayInTheirField) {
    EXPECT_THAT((ReadRecord<std::array<std::int32_t, 2>>(Bytes{1, 0, 0, 0, 2})), ElementsAre(1, 2));

    EXPECT_EQ(ReadRecord<FixedText<4>>(Bytes{'a', 'b', 'c', 'd', 'e'}).Get(), "abc");
    FixedText<6> text;
    text.Set("가나");
    EXPECT_EQ(text.Get(), "가");
}

}  // namespace

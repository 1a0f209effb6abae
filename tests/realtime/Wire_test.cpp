/*
 * Checks the encryption, framing and record layouts of the realtime link against bytes built by
 * small helpers. Header, Plain and Compressed make the input, Feed passes it through a framer's
 * buffer and collects the packets that come out, and BytesOf and Words turn records and expected
 * numbers into comparable bytes. A header is four 32-bit words stored low byte first, the fourth
 * being the sum of the other three.
 */
#include <gmock/gmock.h>
#include <lzf.h>

#include <climits>

#include "core/BuildSettings.h"
#include "net/realtime/wire/CPacketCryption.h"
#include "net/realtime/wire/CPacketFramer.h"
#include "net/realtime/wire/ChatPackets.h"
#include "net/realtime/wire/FieldDatagrams.h"
#include "net/realtime/wire/FieldPackets.h"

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
    // Begin and end come from two separate calls, which works only because AsBytes gives a view of
    // the record and not a copy.
    return {AsBytes(header).begin(), AsBytes(header).end()};
}

// The length counts the 16 header bytes too, and the body repeats the type, so a mixed-up packet
// shows in a comparison.
Bytes Plain(int type, int bodySize) {
    return Header(17, type, 16 + bodySize) + Bytes(bodySize, static_cast<std::uint8_t>(type));
}

// Wraps a whole packet, its own header included, in a type 1 packet. Here the first word holds the
// claimed inflated size and the length counts the payload alone, without the 16 header bytes.
Bytes Compressed(const Bytes& plain, int claimedSize) {
    Bytes payload(plain.size() + 16);
    payload.resize(lzf_compress(plain.data(), plain.size(), payload.data(), payload.size()));
    return Header(claimedSize, 1, payload.size()) + payload;
}

// The bytes must fit in the framer's free space, as nothing here checks it. Packets are copied out
// so that they outlast later feeding.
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
    // Exactly enough for 16 header bytes, 3 of body and 4 of checksum.
    std::array<std::uint8_t, 23> area;

    const PacketBytes packet = cipher.Wrap(2, Bytes{'a', 'b', 'c'}, area);

    // Key 11 12 13; length byte 7 * -2 = F2; sequence 40 C0 40.
    const Bytes header = {3, 0, 0, 0, 2, 0, 0, 0, 23, 0, 0, 0, 28, 0, 0, 0};
    const Bytes checksum = {0xD0, 0x98, 0x65, 0xCA};
    // The first byte is 61 ^ 11 ^ F2 ^ 40 = C2. The sequence triples in 16 bits: 4000, C000, then
    // 24000 cut to 4000, of which the high byte is used.
    EXPECT_EQ(Bytes(packet.begin(), packet.end()), (header + Bytes{0xC2, 0x42, 0xC2} + checksum));
    // Four bytes of body need 24, one more than the area holds, so the result is empty.
    EXPECT_TRUE(cipher.Wrap(2, Bytes(4), area).empty());
}

TEST(PacketFramer, AStreamSplitAtAnyOffsetGivesTheSamePackets) {
    const std::vector<Bytes> packets = {Plain(5, 0), Plain(4, 900), Plain(7, 4)};
    const Bytes stream = packets[0] + Compressed(packets[1], packets[1].size()) + packets[2];
    CPacketFramer framer({});

    // Both ends are included, so one of the two parts is empty there. The framer is shared by all
    // splits, so bytes left over from one would spoil the next.
    for (std::size_t split = 0; split <= stream.size(); ++split) {
        std::vector<Bytes> received = Feed(framer, PacketBytes(stream).first(split));
        std::ranges::move(Feed(framer, PacketBytes(stream).subspan(split)), std::back_inserter(received));
        ASSERT_EQ(received, packets) << "split at " << split;
    }
}

TEST(PacketFramer, AHostileHeaderDropsWhatIsBufferedAndTheLinkGoesOn) {
    Bytes wrongCheck = Plain(5, 0);
    // Byte 12 is the lowest byte of the header's check.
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
    // Type 0 is refused even with this setting, so a type has to lie above nLowestType.
    CPacketFramer framer({.nLowestType = 0});
    for (const auto& [name, bytes] : cases) {
        // The good packet behind the bad one is lost with it, but the one fed afterwards arrives
        // alone.
        EXPECT_THAT(Feed(framer, bytes + Plain(6, 4)), IsEmpty()) << name;
        EXPECT_THAT(Feed(framer, Plain(7, 4)), ElementsAre(Plain(7, 4))) << name;
    }
}

TEST(PacketFramer, WithoutCompressionTypeOneIsAnOrdinaryMessage) {
    CPacketFramer framer({.bCompression = false});
    EXPECT_THAT(Feed(framer, Plain(1, 4)), ElementsAre(Plain(1, 4)));
}

template <WireRecord Record>
Bytes BytesOf(const Record& record) {
    return {AsBytes(record).begin(), AsBytes(record).end()};
}

// Little-endian words.
Bytes Words(std::initializer_list<std::int32_t> words) {
    Bytes bytes;
    for (const std::int32_t word : words) std::ranges::copy(AsBytes(word), std::back_inserter(bytes));
    return bytes;
}

TEST(WireRecord, ChatAndFieldRecordsLieWhereTheServersReadThem) {
    EXPECT_EQ(BytesOf(stChatNumber::Make(ChatMessage::ChangeChannel, 7)), Words({17, 5, 20, 42, 7}));
    EXPECT_EQ(BytesOf(stChatLogin{.nUID = 3}), Words({17, 2, 24, 43, 3, 0}));

    stChat chat{.nChatType = 2, .nUID = 9, .nAvatarID = 0x0102, .nLevel = 0x0304, .nLanguage = 6, .nNation = 0x0708};
    chat.text.Set("hi");
    chat.nickName.Set("Al");
    const Bytes line = BytesOf(chat);
    EXPECT_EQ(Bytes(line.begin(), line.begin() + 24), Words({17, 3, 1120, 1140, 2, 9}));
    // Four 16-bit numbers fill offsets 24 to 31, and the text follows at 32.
    EXPECT_EQ(Bytes(line.begin() + 24, line.begin() + 35), (Bytes{2, 1, 4, 3, 6, 0, 8, 7, 'h', 'i', 0}));
    EXPECT_EQ(Bytes(line.begin() + 1056, line.begin() + 1059), (Bytes{'A', 'l', 0}));

    const stAttackReq attack{.nDamage = 5, .nSkillID = 6, .result = {.eKind = HitKind::Critical}, .nMobID = 101};
    const Bytes attackBytes = BytesOf(attack);
    EXPECT_EQ(Bytes(attackBytes.begin(), attackBytes.begin() + 28), Words({17, 12, 40, 69, 5, 6, 2}));
    // The monster's number is the last word of the 40 bytes.
    EXPECT_EQ(Bytes(attackBytes.end() - 4, attackBytes.end()), Words({101}));

    stHeroInfo hero{.nUID = 1, .nID = 2, .nLevel = 3};
    hero.SetNickName("Bo");
    const Bytes heroBytes = BytesOf(hero);
    EXPECT_EQ(Bytes(heroBytes.begin(), heroBytes.begin() + 20), Words({1, 2, 0, 0, 3}));
    EXPECT_EQ(Bytes(heroBytes.begin() + 208, heroBytes.begin() + 211), (Bytes{'B', 'o', 0}));

    // A list of the match says how many of its hundred places it fills; a count beyond them is cut to them.
    stMapUserInfo list{.nCount = 1000};
    EXPECT_EQ(list.Listed().size(), 100u);
    list.nCount = -5;
    EXPECT_TRUE(list.Listed().empty());

    // The health of a sync travels in 16 bits.
    const udpSync_t sync{.nHp = 0x1234, .nSp = 0x5678, .nMotState = 8, .nDir = 1};
    const Bytes syncBytes = BytesOf(sync);
    EXPECT_EQ(Bytes(syncBytes.begin() + 40, syncBytes.end()), (Bytes{0x34, 0x12, 0x78, 0x56, 8, 0, 1, 0}));
}

TEST(WireRecord, ShortPacketsAreZeroExtendedAndTextsStayInTheirField) {
    // The fifth byte becomes the low byte of the second number, and its three absent bytes read as
    // zero.
    EXPECT_THAT((ReadRecord<std::array<std::int32_t, 2>>(Bytes{1, 0, 0, 0, 2})), ElementsAre(1, 2));

    // One of the four places is kept for the end of the text, so three letters remain.
    EXPECT_EQ(ReadRecord<FixedText<4>>(Bytes{'a', 'b', 'c', 'd', 'e'}).Get(), "abc");
    FixedText<6> text;
    // Each syllable takes three bytes in UTF-8. Both would fill all six and leave no room for the
    // terminator, so the second is dropped whole, not cut in the middle.
    text.Set("가나");
    EXPECT_EQ(text.Get(), "가");
}

}  // namespace

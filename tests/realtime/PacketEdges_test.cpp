// The stand-ins' packets at their limits: which value each field takes.
#include "sandbox/server/realtime/PacketEdges.h"

#include <gmock/gmock.h>
#include <json/json.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "net/realtime/wire/ChatPackets.h"
#include "net/realtime/wire/FieldDatagrams.h"
#include "net/realtime/wire/FieldPackets.h"
#include "state/records/ChatRecords.h"

namespace {

using testing::ElementsAre;

template <class Record>
Record Rewritten(server::PacketEdges& edges, const Record& record, bool datagram = false) {
    const std::vector<std::uint8_t> bytes = edges.Rewrite(AsBytes(record), datagram);
    Record result;
    std::memcpy(&result, bytes.data(), sizeof result);
    return result;
}

std::vector<std::int32_t> Result(const stGetResultAck& ack) {
    return {ack.nStones, ack.nKills, ack.nRoom};
}

// The answer to a start request, whose one word after the header is not used.
struct StartAck {
    std::int32_t sequence = 0;
    std::int32_t type = ToInt(FieldDatagram::StartAck);
    std::int32_t length = 32;
    std::int32_t check = ToInt(FieldDatagram::StartAck) + 32;
    std::int32_t sender = 0;
    std::int32_t argument = 0;
    std::int32_t random = 0;
    std::int32_t unused = 0;
};

const stGetResultAck kResult = AsMessage(FieldMessage::GetResultAck, stGetResultAck{.nStones = 5, .nKills = 1});

// A start request is repeated every frame until it is answered, so how many answers go before the result depends on
// the timing of the threads. The result's fields take the same values however many they are.
TEST(PacketEdges, AMessageTakesTheSameValuesHoweverManyOfOtherTypesWentBefore) {
    std::vector<std::vector<std::int32_t>> results;
    for (const int answers : {0, 1, 5}) {
        server::PacketEdges edges(server::FieldEdges(), 0);
        for (int answer = 0; answer < answers; ++answer) Rewritten(edges, StartAck{}, true);
        results.push_back(Result(Rewritten(edges, kResult)));
    }
    EXPECT_THAT(results, ElementsAre(ElementsAre(INT_MAX, INT_MIN, -1), ElementsAre(INT_MAX, INT_MIN, -1),
                                     ElementsAre(INT_MAX, INT_MIN, -1)));
}

// Each message of a type starts one value further, so that each field meets every value; what a row keeps stays.
TEST(PacketEdges, EachMessageOfATypeStartsOneValueFurther) {
    server::PacketEdges edges(server::FieldEdges(), 0);
    EXPECT_THAT(Result(Rewritten(edges, kResult)), ElementsAre(INT_MAX, INT_MIN, -1));
    EXPECT_THAT(Result(Rewritten(edges, kResult)), ElementsAre(INT_MIN, -1, 0));

    const auto mob = AsMessage(FieldMessage::MobRezenAck, stMobRezen{.nMobID = 101, .nBuffID = 7, .fX = 900});
    const stMobRezen first = Rewritten(edges, mob);
    EXPECT_EQ(first.nMobID, 101);
    EXPECT_EQ(first.nBuffID, 7);
    EXPECT_EQ(first.nHp, INT_MAX);
    EXPECT_EQ(first.nDir, INT_MIN);
    EXPECT_EQ(first.fX, 0.0f);
    EXPECT_EQ(first.fY, 1e30f);
    EXPECT_EQ(Rewritten(edges, mob).fY, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(Rewritten(edges, mob).fY));
}

// A seed one further puts the next value into every field: runs whose seeds differ by 1 to 5 put all six into a
// message that goes once a run.
TEST(PacketEdges, SixSeedsInARowPutEveryValueIntoAMessageSentOnce) {
    std::vector<std::int32_t> stones;
    for (std::uint32_t seed = 40; seed < 46; ++seed) {
        server::PacketEdges edges(server::FieldEdges(), seed);
        stones.push_back(Rewritten(edges, kResult).nStones);
    }
    EXPECT_THAT(stones,
                testing::UnorderedElementsAre(INT_MAX, INT_MIN, -1, 0, std::bit_cast<std::int32_t>(2147483648.0f),
                                              std::bit_cast<std::int32_t>(1e30f)));
}

// A narrow field takes its own width's limits, and a hit's kind goes with its damage: its limits land, as a plain and
// as a critical hit.
TEST(PacketEdges, NarrowFieldsTakeTheirOwnLimitsAndAHitAtItsLimitsLands) {
    server::PacketEdges edges(server::FieldEdges(), 0);
    udpTryAttack_t hit;
    hit.nTargetUID = 8;
    hit.nSkillID = 96;
    std::vector<std::pair<std::int32_t, HitKind>> hits;
    std::vector<int> interrupts;
    for (int message = 0; message < 6; ++message) {
        const udpTryAttack_t rewritten = Rewritten(edges, hit, true);
        EXPECT_EQ(rewritten.nTargetUID, 8);
        EXPECT_EQ(rewritten.nSkillID, 96);
        hits.emplace_back(rewritten.nDamage, rewritten.result.eKind);
        interrupts.push_back(rewritten.result.bInterrupted);
    }
    EXPECT_THAT(hits, testing::IsSupersetOf({std::pair(INT_MAX, HitKind::Hit), std::pair(INT_MIN, HitKind::Critical)}));
    EXPECT_THAT(interrupts, testing::IsSupersetOf({0xFF, 0x00, 0x7F, 0x80}));

    udpSync_t sync{.fX = 900};
    sync.header.SetHeader(ToInt(FieldDatagram::Sync), sizeof sync);
    std::vector<int> directions;
    for (int message = 0; message < 4; ++message) directions.push_back(Rewritten(edges, sync, true).nDir);
    EXPECT_THAT(directions, testing::UnorderedElementsAre(32767, 32768, 65535, 0));
}

// A news line keeps its kind and the ids that tie it to the charts; its counts and levels take the limits.
TEST(PacketEdges, ANewsLineKeepsItsKindAndIdsAndItsNumbersTakeTheirLimits) {
    server::PacketEdges edges(server::ChatEdges(), 0);
    stChat line{.nChatType = ToInt(ChatType::ItemEnhanced), .nUID = 9};
    line.text.Set(R"({"nItemID":1000,"nEnLevel":7})");
    std::vector<std::int32_t> levels;
    for (int message = 0; message < 6; ++message) {
        const stChat rewritten = Rewritten(edges, line);
        EXPECT_EQ(rewritten.nChatType, ToInt(ChatType::ItemEnhanced));
        EXPECT_EQ(rewritten.nUID, 9);
        Json::Value payload;
        ASSERT_TRUE(Json::Reader().parse(rewritten.text.Get(), payload)) << rewritten.text.Get();
        EXPECT_EQ(payload["nItemID"].asInt(), 1000);
        levels.push_back(payload["nEnLevel"].asInt());
    }
    EXPECT_THAT(levels,
                testing::UnorderedElementsAre(INT_MAX, INT_MIN, -1, 0, std::bit_cast<std::int32_t>(2147483648.0f),
                                              std::bit_cast<std::int32_t>(1e30f)));

    // A line that is no news takes kinds that none is.
    line.nChatType = ToInt(ChatType::Normal);
    std::vector<std::int32_t> kinds;
    for (int message = 0; message < 6; ++message) kinds.push_back(Rewritten(edges, line).nChatType);
    EXPECT_THAT(kinds, testing::Contains(0));
    EXPECT_THAT(kinds, testing::Contains(INT_MAX));
}

}  // namespace

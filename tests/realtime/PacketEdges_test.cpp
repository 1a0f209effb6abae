// The stand-ins' packets at their limits: which value each field takes.
#include "sandbox/server/realtime/PacketEdges.h"

#include <gmock/gmock.h>

#include <bit>
#include <climits>
#include <cstring>

#include "net/realtime/wire/FieldDatagrams.h"
#include "net/realtime/wire/FieldPackets.h"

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
    EXPECT_EQ(first.fX, -1.0f);
    EXPECT_EQ(first.fY, 0.0f);
    EXPECT_EQ(Rewritten(edges, mob).fY, 2147483648.0f);
}

}  // namespace

// The stand-ins' packets at their limits: which value each field takes.
#include "sandbox/server/realtime/PacketEdges.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <json/json.h>
#include <sys/socket.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>

#include "net/realtime/CDescriptor.h"
#include "net/realtime/wire/ChatPackets.h"
#include "net/realtime/wire/FieldDatagrams.h"
#include "net/realtime/wire/FieldPackets.h"
#include "net/realtime/wire/PlayerDatagrams.h"
#include "sandbox/server/realtime/LinkServer.h"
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

// Answers each game's connect and each of its packets with a result.
struct Results : server::Protocol {
    void OnConnect(server::Link& link) override { link.Send(kResult); }
    void OnPacket(server::Link& link, PacketBytes) override { link.Send(kResult); }
    void OnClose(server::Link&) override {}
};

struct Game {
    explicit Game(int port) {
        const sockaddr_in server = {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket.Get(), reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    }
    std::int32_t NextStones() const {
        stGetResultAck ack;
        EXPECT_EQ(recv(socket.Get(), &ack, sizeof ack, MSG_WAITALL), std::ssize(AsBytes(ack)));
        return ack.nStones;
    }
    void Ask() const {
        const stTcpHeader ask = stTcpHeader::Plain(FieldMessage::GetResultReq, sizeof(stTcpHeader));
        send(socket.Get(), &ask, sizeof ask, MSG_NOSIGNAL);
    }

    CDescriptor socket{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
};

// Each game's link turns on its own: what the server sends one player, or the harness's own members, moves no other
// game's rotation, so the n-th message of a type that a game gets takes the same values in every run.
TEST(PacketEdges, EachLinkOfAServerTurnsOnItsOwn) {
    server::LinkServer server(std::make_unique<Results>());
    server.AnswerAtTheEdges(server::FieldEdges(), 0);
    const Game first(server.Port());
    EXPECT_EQ(first.NextStones(), INT_MAX);
    const Game second(server.Port());
    EXPECT_EQ(second.NextStones(), INT_MAX);
    first.Ask();
    EXPECT_EQ(first.NextStones(), INT_MIN);
    second.Ask();
    second.Ask();
    EXPECT_EQ(second.NextStones(), INT_MIN);
    EXPECT_EQ(second.NextStones(), -1);
    first.Ask();
    EXPECT_EQ(first.NextStones(), -1);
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

// A narrow field takes its own width's limits, and a hit's kind turns on its own: over six seeds in a row, or over
// thirty-six hits of one run, each damage value meets each kind, so that damage at its limits lands as a plain and as
// a critical hit, and the kind byte meets its own limits.
TEST(PacketEdges, NarrowFieldsTakeTheirOwnLimitsAndEachHitKindMeetsEachDamage) {
    udpTryAttack_t hit;
    hit.nTargetUID = 8;
    hit.nSkillID = 96;
    const auto hits = [&hit](server::PacketEdges& edges, int count) {
        std::set<std::pair<std::int32_t, int>> met;
        for (int message = 0; message < count; ++message) {
            const udpTryAttack_t rewritten = Rewritten(edges, hit, true);
            EXPECT_EQ(rewritten.nTargetUID, 8);
            EXPECT_EQ(rewritten.nSkillID, 96);
            met.emplace(rewritten.nDamage, static_cast<int>(rewritten.result.eKind));
        }
        return met;
    };
    std::set<std::pair<std::int32_t, int>> overSeeds;
    for (std::uint32_t seed = 40; seed < 46; ++seed) {
        server::PacketEdges edges(server::FieldEdges(), seed);
        overSeeds.merge(hits(edges, 6));
    }
    server::PacketEdges oneRun(server::FieldEdges(), 0);
    const std::set<std::pair<std::int32_t, int>> overARun = hits(oneRun, 36);
    for (const auto& met : {overSeeds, overARun}) {
        EXPECT_EQ(met.size(), 36u);
        EXPECT_THAT(met, testing::IsSupersetOf({std::pair(INT_MAX, 1), std::pair(INT_MAX, 2), std::pair(INT_MIN, 1),
                                                std::pair(INT_MIN, 2), std::pair(0, 0x7F), std::pair(-1, 0x80)}));
    }

    server::PacketEdges edges(server::FieldEdges(), 0);
    std::vector<int> interrupts;
    for (int message = 0; message < 6; ++message) interrupts.push_back(Rewritten(edges, hit, true).result.bInterrupted);
    EXPECT_THAT(interrupts, testing::IsSupersetOf({0xFF, 0x00, 0x7F, 0x80}));

    udpSync_t sync{.fX = 900};
    sync.header.SetHeader(ToInt(FieldDatagram::Sync), sizeof sync);
    std::vector<int> directions;
    for (int message = 0; message < 4; ++message) directions.push_back(Rewritten(edges, sync, true).nDir);
    EXPECT_THAT(directions, testing::UnorderedElementsAre(32767, 32768, 65535, 0));
}

// A peer's datagrams count on from an edge of the sender's own, one by one, and past the largest int at 1 as a sender's
// endpoint counts; a repeated one stays repeated, and the check follows the sequence, a bad one included.
TEST(PacketEdges, APeersSequenceCountsOnFromAnEdgeAndWrapsAsASendersDoes) {
    constexpr int kSender = 8;
    const auto sync = [](int sender, std::int32_t sequence, std::int32_t checkAmiss = 0) {
        udpSync_t record{.fX = 900};
        const int type = ToInt(FieldDatagram::Sync);
        record.header = {.nSequence = sequence,
                         .nType = type,
                         .nLength = sizeof record,
                         .nCheck = HeaderCheck(sequence, type, sizeof record) + checkAmiss,
                         .nSenderUID = sender};
        return record;
    };
    struct Case {
        std::uint32_t seed;
        std::vector<std::int32_t> sequences;
    };
    const Case cases[] = {
        {0, {INT_MAX - 2, INT_MAX - 1, INT_MAX, 1, 1, 2}},
        {1, {-1, 0, 1, 2, 2, 3}},
        {2, {0, 1, 2, 3, 3, 4}},
        {3, {INT_MIN, INT_MIN + 1, INT_MIN + 2, INT_MIN + 3, INT_MIN + 3, INT_MIN + 4}},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& shape = cases[index];
        server::PacketEdges edges(server::FieldEdges(), shape.seed);
        std::vector<std::int32_t> sequences;
        for (const std::int32_t sent : {41, 42, 43, 44, 44, 45}) {
            const stUDPHeader header = Rewritten(edges, sync(kSender, sent), true).header;
            EXPECT_TRUE(header.HasValidCheck()) << shape.seed;
            EXPECT_EQ(header.nSenderUID, kSender);
            sequences.push_back(header.nSequence);
            // Another sender between them starts elsewhere, and its repeated datagram stays at its start.
            EXPECT_EQ(Rewritten(edges, sync(kSender + 1, 7), true).header.nSequence,
                      cases[(index + 1) % std::size(cases)].sequences.front());
        }
        EXPECT_EQ(sequences, shape.sequences) << shape.seed;
        EXPECT_FALSE(Rewritten(edges, sync(kSender, 46, 1), true).header.HasValidCheck());
    }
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

// The stand-in's answers at their limits: which fields a thinned rotation rewrites.
#include "sandbox/server/web/Edges.h"

#include <gmock/gmock.h>
#include <json/value.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// Six numbers, a name and a text that is neither, which no rotation touches.
Json::Value Reply() {
    Json::Value reply(Json::objectValue);
    for (int field = 1; field <= 6; ++field) reply["n" + std::to_string(field)] = std::to_string(field * 10);
    reply["szNick"] = "Ann";
    reply["szWord"] = "hello";
    return reply;
}

std::vector<std::string> Numbers(const Json::Value& reply) {
    std::vector<std::string> numbers;
    for (int field = 1; field <= 6; ++field) numbers.push_back(reply["n" + std::to_string(field)].asString());
    return numbers;
}

// Every field in turn, or only every third, the others keeping what the server holds; the rotation goes on from
// where it was, so that the fields that it reaches still meet every value.
TEST(Edges, AThinnedRotationRewritesOnlyEverySoManyFields) {
    Json::Value every = Reply();
    server::Edges(0).Rewrite(enWEBProtocol::MailPresentList, every);
    EXPECT_THAT(Numbers(every), ElementsAre("2147483647", "-2147483648", "-1", "0", "2147483647", "-2147483648"));
    EXPECT_EQ(every["szNick"].asString(), "");
    EXPECT_EQ(every["szWord"].asString(), "hello");

    Json::Value thinned = Reply();
    server::Edges(0, 3).Rewrite(enWEBProtocol::MailPresentList, thinned);
    EXPECT_THAT(Numbers(thinned), ElementsAre("10", "20", "2147483647", "40", "50", "-2147483648"));
    EXPECT_EQ(thinned["szNick"].asString(), "Ann");
    EXPECT_EQ(thinned["szWord"].asString(), "hello");
}

// The raid key names the kind of entry that was asked for: varied, a room made would be a room joined.
TEST(Edges, TheRaidKeyKeepsTheKindOfEntry) {
    Json::Value key(Json::objectValue);
    key["Result"] = "1";
    key["nType"] = "15";
    key["nCount"] = "3";
    server::Edges(0).Rewrite(enWEBProtocol::GetRaidKey, key);
    EXPECT_EQ(key["nType"].asString(), "15");
    EXPECT_EQ(key["Result"].asString(), "1");
    EXPECT_EQ(key["nCount"].asString(), "2147483647");
}

// Ids tie records together and keep their values: a name that ends in ID or Id, or the bare S, before any digits.
TEST(Edges, IdsAreKeptByTheEndOfTheirNames) {
    struct Key {
        const char* name;
        bool kept;
    };
    constexpr Key kKeys[] = {
        {"nID", true},    {"SID1", true},  {"GuildID", true}, {"TUID", true},  {"nHeroId2", true}, {"ID5ID", true},
        {"S", true},      {"S12", true},   {"Result", true},  {"IDx", false},  {"Sx", false},      {"UIDs", false},
        {"Valid", false}, {"nUid", false}, {"12", false},     {"Id3x", false}, {"", false},        {"nCount", false},
    };
    for (const Key& key : kKeys) EXPECT_EQ(server::Edges::IsKept(key.name), key.kept) << key.name;
}

}  // namespace

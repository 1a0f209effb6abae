// The stand-in's answers at their limits: what it varies, what it keeps, how a long list grows, and which fields a
// thinned rotation rewrites.
#include "sandbox/server/web/Edges.h"

#include <gmock/gmock.h>
#include <json/value.h>

#include <set>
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

    // Another seed rewrites other fields, so that no field is rewritten at every try.
    Json::Value another = Reply();
    server::Edges(1, 3).Rewrite(enWEBProtocol::MailPresentList, another);
    EXPECT_THAT(Numbers(another), ElementsAre("10", "-2147483648", "30", "40", "-1", "60"));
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

// Ids tie records together and keep their values: a name that ends in ID or Id, before any digits and the underscore
// before them.
TEST(Edges, IdsAreKeptByTheEndOfTheirNames) {
    struct Key {
        const char* name;
        bool kept;
    };
    constexpr Key kKeys[] = {
        {"nID", true},   {"SID1", true}, {"GuildID", true}, {"TUID", true},   {"nHeroId2", true}, {"ID5ID", true},
        {"S", false},    {"S12", false}, {"CID", false},    {"nID_0", true},  {"nID_", false},    {"Result", true},
        {"IDx", false},  {"Sx", false},  {"UIDs", false},   {"Valid", false}, {"nUid", false},    {"12", false},
        {"Id3x", false}, {"", false},    {"nCount", false},
    };
    for (const Key& key : kKeys) EXPECT_EQ(server::Edges::IsKept(key.name), key.kept) << key.name;
}

Json::Value Rewritten(enWEBProtocol id, const Json::Value& reply, std::uint32_t seed) {
    Json::Value rewritten = reply;
    server::Edges(seed).Rewrite(id, rewritten);
    return rewritten;
}

// The raid lobby's entries and the server's weekday vary, and so do the stamina's seconds, an avatar, a store price,
// the potions on a friend's card and the texts of a sanction; the raid lobby's address, a package's goods, the event
// shop's offers and the potions' items keep the ids by which they are named.
TEST(Edges, WhatTheGameCountsVariesAndWhatNamesARecordIsKept) {
    struct Case {
        enWEBProtocol id;
        const char* key;
        bool kept;
    };
    const Case cases[] = {
        {enWEBProtocol::GetRaidLobbyServerInfo, "nCount", false},
        {enWEBProtocol::GetRaidLobbyServerInfo, "nMaxCount", false},
        {enWEBProtocol::GetRaidLobbyServerInfo, "port", true},
        {enWEBProtocol::GetServerDay, "nWeek", false},
        {enWEBProtocol::GetUserInfo, "S", false},
        {enWEBProtocol::GetUserInfo, "CID", false},
        {enWEBProtocol::GetPackageList, "nID_0", true},
        {enWEBProtocol::GetPackageList, "nID_6", true},
        {enWEBProtocol::GetEventShopList, "i", true},
        {enWEBProtocol::GetEventShopList, "nItemID", true},
        {enWEBProtocol::LoginInfo, "nCount", true},
        {enWEBProtocol::MailPresentList, "i", true},
        {enWEBProtocol::RecvMailPresent, "index", true},
        {enWEBProtocol::MailPresentList, "nDay", false},
        {enWEBProtocol::MailPresentList, "msgID", true},
        // The tile won names the tile whose reward the draw paid; past the board, the draw reveals nothing.
        {enWEBProtocol::GetTreasureHuntReward, "ID", true},
        {enWEBProtocol::GetTreasureHuntReward, "nID", true},
        {enWEBProtocol::GetShopList, "nPriceAND", false},
        {enWEBProtocol::GetShopList, "szProductIDAND", true},
        {enWEBProtocol::GetFriendInfo, "PID1", true},
        {enWEBProtocol::GetFriendInfo, "nCount2", false},
        // Texts of the sanction chart, which answers for an id that it does not hold.
        {enWEBProtocol::GuestLogin, "TitleID", false},
        {enWEBProtocol::GuestLogin, "MsgID", false},
        {enWEBProtocol::GuestLogin, "OTP", true},
    };
    for (const Case& row : cases) {
        Json::Value reply(Json::objectValue);
        reply[row.key] = "7";
        // Two seeds, lest the value taken be the one that the field had.
        const bool kept = Rewritten(row.id, reply, 0)[row.key] == "7" && Rewritten(row.id, reply, 1)[row.key] == "7";
        EXPECT_EQ(kept, row.kept) << row.key;
    }
}

// The copies that grow a list take keys that no row holds, and keep what ties them to other records.
TEST(Edges, ALongListsRowsAreToldApartByTheirKeys) {
    Json::Value reply(Json::objectValue);
    for (int row = 1; row <= 2; ++row) {
        Json::Value offer(Json::objectValue);
        offer["nID"] = std::to_string(row * 10);
        offer["i"] = std::to_string(row);
        offer["nItemID"] = "5001";
        reply["LIST"].append(offer);
    }
    // The first list of a rotation started at 2 grows.
    const Json::Value grown = Rewritten(enWEBProtocol::GetEventShopList, reply, 2);
    const Json::Value& list = grown["LIST"];
    ASSERT_EQ(list.size(), static_cast<Json::ArrayIndex>(server::Edges::kLongList));
    std::set<std::string> ids;
    std::set<std::string> keys;
    for (const Json::Value& row : list) {
        ids.insert(row["nID"].asString());
        keys.insert(row["i"].asString());
        EXPECT_EQ(row["nItemID"], "5001");
    }
    EXPECT_EQ(ids.size(), list.size());
    EXPECT_EQ(keys.size(), list.size());
    EXPECT_EQ(list[0]["nID"], "10");
    EXPECT_EQ(list[2]["nID"], "21");
}

// A row's place among its own, named like an id, meets its limits where the game checks it; the same key elsewhere,
// and an id that ties the row to another record, keeps its value.
TEST(Edges, APlaceNamedLikeAnIdVariesInItsOwnListOnly) {
    struct Case {
        enWEBProtocol id;
        const char* list;
        const char* key;
        bool kept;
    };
    const Case cases[] = {
        {enWEBProtocol::GetSingleModeInfo, "LIST", "nID", false},
        {enWEBProtocol::GetSingleModeInfo, "MISSIONLIST", "MissionID", false},
        {enWEBProtocol::GetSingleModeInfo, "MISSIONLIST", "nID", true},
        {enWEBProtocol::GetSingleModeInfo, "MISSIONLIST", "MapID", true},
        {enWEBProtocol::GetTreasureHuntInfo, "LIST", "nID", false},
        {enWEBProtocol::RefreshTreasureHunt, "LIST", "nID", false},
        {enWEBProtocol::GetTreasureHuntInfo, "LIST", "nItemID", true},
        {enWEBProtocol::GetEventShopList, "LIST", "nID", true},
    };
    for (const Case& row : cases) {
        Json::Value reply(Json::objectValue);
        Json::Value entry(Json::objectValue);
        entry[row.key] = "7";
        reply[row.list].append(entry);
        bool kept = true;
        // Seeds that keep the list as it is, lest it be emptied or grown, and take two values.
        for (const std::uint32_t seed : {0u, 3u}) {
            const Json::Value rewritten = Rewritten(row.id, reply, seed);
            kept = kept && rewritten[row.list].size() == 1 && rewritten[row.list][0][row.key] == "7";
        }
        EXPECT_EQ(kept, row.kept) << row.list << " " << row.key;
    }
}

// The running events name their kind, which picks their words: a long list's copies keep it.
TEST(Edges, ALongListOfEventsKeepsTheirKinds) {
    Json::Value reply(Json::objectValue);
    for (const char* kind : {"4", "6"}) {
        Json::Value event(Json::objectValue);
        event["nID"] = kind;
        reply["LIST"].append(event);
    }
    const Json::Value grown = Rewritten(enWEBProtocol::GetEventInfo, reply, 2);
    ASSERT_EQ(grown["LIST"].size(), static_cast<Json::ArrayIndex>(server::Edges::kLongList));
    std::set<std::string> kinds;
    for (const Json::Value& event : grown["LIST"]) kinds.insert(event["nID"].asString());
    EXPECT_THAT(kinds, ElementsAre("4", "6"));
}

// Seconds meet what no int holds, written as the floats that the game reads.
TEST(Edges, SecondsMeetValuesPastAnInt) {
    for (const char* key : {"WaitSec", "UpdateDate", "nTimeGold"}) {
        Json::Value reply(Json::objectValue);
        reply[key] = "60";
        std::set<std::string> values;
        for (std::uint32_t seed = 0; seed < 6; ++seed) {
            values.insert(Rewritten(enWEBProtocol::GetDayPvPRank, reply, seed)[key].asString());
        }
        EXPECT_THAT(values, testing::IsSupersetOf({"2147483648", "1e30", "-1", "0"})) << key;
    }
}

// Fields that look like ids or like no name and still meet the edges: a product's picture and the days that an event
// shows as texts; the ids beside them keep their values.
TEST(Edges, PicturesAndShownDaysMeetTheEdgesAndIdsStay) {
    Json::Value reply(Json::objectValue);
    reply["M"] = "4";
    reply["nResID"] = "2";
    reply["SID"] = "77";
    reply["StartDay"] = "2026-12-01";
    reply["EndTime"] = "2027-01-31";
    server::Edges(0).Rewrite(enWEBProtocol::GetUserInfo, reply);
    // Members go in the order of their names: EndTime, M, SID, StartDay, nResID.
    EXPECT_EQ(reply["EndTime"].asString(), "");
    EXPECT_EQ(reply["M"].asString(), "-2147483648");
    EXPECT_EQ(reply["SID"].asString(), "77");
    EXPECT_EQ(reply["StartDay"].asString(), "");
    EXPECT_EQ(reply["nResID"].asString(), "0");
}

// A reply that comes again and again, with an even number of fields before a name and a number: each of them meets
// every value over as many replies as there are values, as a log-in that asks for a name again needs.
TEST(Edges, AReplyThatComesAgainMovesEachFieldOnToTheNextValue) {
    std::vector<std::string> names;
    std::vector<std::string> numbers;
    for (int reply = 0; reply < 4; ++reply) {
        Json::Value account(Json::objectValue);
        account["a1"] = "1";
        account["a2"] = "2";
        account["b"] = "5";
        account["szNick"] = "Ann";
        server::Edges edges(0);
        for (int before = 0; before < reply; ++before) {
            Json::Value earlier = account;
            edges.Rewrite(enWEBProtocol::GetUserInfo, earlier);
        }
        edges.Rewrite(enWEBProtocol::GetUserInfo, account);
        names.push_back(account["szNick"].asString().empty() ? "empty" : "long");
        numbers.push_back(account["b"].asString());
    }
    EXPECT_THAT(names, ElementsAre("long", "empty", "long", "empty"));
    EXPECT_THAT(numbers, ElementsAre("-1", "0", "2147483647", "-2147483648"));
}

}  // namespace

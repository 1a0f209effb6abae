/*
 * Fills the tables from JSON replies written in the tests and checks which rows come out, in what
 * order, under which key and with which defaults. List turns bare elements into the array that
 * FillTable takes; lookups by key and by position then show whether a row was kept, repeated or
 * refused. Apart from one local chart, the tables are globals that outlive a test, so a test fills
 * a table before it reads rows from it. Numbers arrive as strings, as the replies here have them.
 */
#include "data/ServerTables.h"

#include <gmock/gmock.h>
#include <json/value.h>

#include "data/ItemTables.h"
#include "net/web/JsonView.h"
#include "tests/support/SampleCharts.h"

namespace {
using testing::FieldsAre;

// The parser takes an object, so the elements are wrapped in one and the array is taken out again.
Json::Value List(const std::string& elements) {
    return ParseJsonObject(R"({"LIST": [)" + elements + "]}").value()["LIST"];
}

TEST(ServerTables, KeepTheRepliesOrderRepeatsIncluded) {
    NTblFBReward& rewards = *g_pNTblFBReward;
    // All four elements become rows, even the bare string. The key 5 leads to the first of its two
    // rows, and the second is reached by position 2 alone. The row with -2 keeps position 1 but
    // cannot be found by its key.
    FillTable(rewards, List(R"({"nID": "5", "ItemType": "4", "ItemCount": "3", "ItemID": "5001"}, {"nID": "-2"},
                               {"nID": "5", "ItemCount": "9"}, "no object")"));

    ASSERT_EQ(rewards.GetCount(), 4);
    EXPECT_THAT(*rewards.GetRecord(5), FieldsAre(5, eREWARD_TYPE::Item, 3, 5001));
    EXPECT_EQ(rewards.GetRecordOrder(2)->itemCount, 9);
    EXPECT_EQ(rewards.GetRecordOrder(1)->rewardId, -2);
    EXPECT_EQ(rewards.GetRecord(-2), nullptr);

    // A null list still counts as a reply: it empties the table rather than leaving the old rows.
    FillTable(rewards, Json::Value());
    EXPECT_EQ(rewards.GetCount(), 0);
}

TEST(ServerTables, AnswerOnlyOnceLoadedAndThenRefuseAKnownKey) {
    NTblChart<TblFBReward> rewards;
    rewards.AddTable({.rewardId = 1, .itemCount = 10});
    EXPECT_EQ(rewards.GetRecord(1), nullptr);
    EXPECT_EQ(rewards.GetRecordOrder(0), nullptr);

    rewards.SetLoaded();
    const TblFBReward* first = rewards.GetRecord(1);
    // Id 1 is already there and is refused, so the count ends at 100 and not at 101, and the first
    // row keeps its 10. Reading through the pointer taken before the loop also requires that rows
    // stay in place while the table grows.
    for (int id = 1; id <= 100; ++id) rewards.AddTable({.rewardId = id});
    EXPECT_EQ(rewards.GetCount(), 100);
    EXPECT_EQ(first->itemCount, 10);
}

TEST(ServerTables, AFloorDefaultsToMapAndZoneOne) {
    FillTable(*g_pNTblHellGateHell,
              List(R"({"nID": "1"}, {"nID": "2", "szName": "Pit", "eMainType": "3", "eSubType": "4",
        "nNeedHeart": "5", "nHeroCount": "6", "eRewardType": "1", "nRewardID": "8", "nRewardCount": "9", "nMapID": "10",
        "nZoneID": "11"})"));

    // Absent numbers read as 0, which as a reward type is Gold, and an absent name reads as "0".
    // Map and zone alone fall back to 1.
    EXPECT_THAT(*g_pNTblHellGateHell->GetRecord(1), FieldsAre(1, "0", 0, 0, 0, 0, eREWARD_TYPE::Gold, 0, 0, 1, 1));
    EXPECT_THAT(*g_pNTblHellGateHell->GetRecord(2), FieldsAre(2, "Pit", 3, 4, 5, 6, eREWARD_TYPE::Cash, 8, 9, 10, 11));
    // No earlier test here fills this table, so it shows that loading one of the two leaves the
    // other unloaded.
    EXPECT_FALSE(g_pNTblHellGate->IsLoaded());
}

TEST(ServerTables, AFloorWithANegativeOrRepeatedIdIsLeftOut) {
    // Four elements leave two rows, so position 1 holds floor 2 and position 2 is past the end.
    // The reward table above would have kept all four.
    FillTable(*g_pNTblHellGate, List(R"({"nID": "1"}, {"nID": "-1"}, {"nID": "1"}, {"nID": "2"})"));

    EXPECT_EQ(g_pNTblHellGate->GetRecordOrder(1)->floorId, 2);
    EXPECT_EQ(g_pNTblHellGate->GetRecordOrder(2), nullptr);
}

TEST(ServerTables, OnlyTheEventShopKeysItsOffersByI) {
    const Json::Value list = List(R"({"i": "1", "nID": "2", "szName": "Axe", "nItemID": "1000", "nItemType": "4",
                                      "nCount": "5", "nBuyType": "6", "nPrice": "70", "bBuy": "2"})");
    FillTable(*g_pNTblEventShop, list);
    FillTable(*g_pNTblRaidShop, list);
    // The same offer has the key 1 in the event shop and 2 in the raid shop, so marking 1 changes
    // the first and finds nothing in the second. The raid offer then also shows that a bBuy of "2"
    // reads as not bought.
    g_pNTblEventShop->MarkBought(1);
    g_pNTblRaidShop->MarkBought(1);

    EXPECT_THAT(*g_pNTblEventShop->GetRecordOrder(0), FieldsAre(1, "Axe", 1000, eREWARD_TYPE::Item, 5, 6, 70, true));
    EXPECT_THAT(*g_pNTblRaidShop->GetRecordOrder(0), FieldsAre(2, "Axe", 1000, eREWARD_TYPE::Item, 5, 6, 70, false));
}

TEST(ServerTables, APackageIsFoundByItsIdNotItsIndex) {
    // The fields of a package's contents carry their slot as a suffix. Slot 0 has the type -1,
    // which becomes None, and slot 6 is filled although the slots between are absent, so a gap
    // does not end the reading.
    FillTable(*g_pNTblPackage, List(R"({"idx": "1", "nID": "1011", "eType_0": "-1",
                                        "eType_6": "8", "nID_6": "3", "nCount_6": "1", "eGrade_6": "4"})"));

    EXPECT_EQ(g_pNTblPackage->GetRecord(1), nullptr);
    const TblPackage* package = g_pNTblPackage->GetRecord(1011);
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->contents[0].type, eREWARD_TYPE::None);
    EXPECT_THAT(package->contents[6], FieldsAre(eREWARD_TYPE::Hero, 3, 1, 4));
}

// A price or count that a server sends below 0 is none, in each of the shops' tables.
TEST(ServerTables, APriceOrCountBelowNoneIsNone) {
    // The first row goes below 0 by one and by the smallest int, and the second holds the largest
    // int, which has to come through unchanged.
    const Json::Value list = List(R"({"nID": "1", "i": "1", "nPrice": "-1", "nCount": "-2147483648", "nCount_0": "-1"},
                                     {"nID": "2", "i": "2", "nPrice": "2147483647", "nCount": "3", "nCount_0": "4"})");
    FillTable(*g_pNTblPackage, list);
    FillTable(*g_pNTblShop, list);
    FillTable(*g_pNTblEventShop, list);
    EXPECT_EQ(g_pNTblPackage->GetRecord(1)->price, 0);
    EXPECT_EQ(g_pNTblPackage->GetRecord(2)->price, 2147483647);
    EXPECT_EQ(g_pNTblPackage->GetRecord(1)->contents[0].count, 0) << "a package's goods";
    EXPECT_EQ(g_pNTblPackage->GetRecord(2)->contents[0].count, 4);
    EXPECT_THAT((std::array{g_pNTblShop->GetRecord(1)->price, g_pNTblShop->GetRecord(1)->count}), testing::Each(0));
    EXPECT_EQ(g_pNTblShop->GetRecord(2)->count, 3);
    EXPECT_THAT((std::array{g_pNTblEventShop->GetRecord(1)->price, g_pNTblEventShop->GetRecord(1)->count}),
                testing::Each(0));
}

TEST(ServerTables, TheShopTellsWingsFromItemsAndForgetsItsCountsOnARefill) {
    // The shop looks up an offer's item to tell a wing from other items, so the item table has to
    // be set before the shop is filled.
    test::SetRows(g_pNTblItem, {{60, 0, ItemKind::Wing}, {50, 0, ItemKind::Consumable}});
    NTblShop& shop = *g_pNTblShop;
    FillTable(shop, List(R"({"nID": "1", "eType": "1"}, {"nID": "2", "eType": "1"},
                            {"nID": "3", "eType": "4", "ItemID": "60"},
                            {"nID": "4", "eType": "4", "ItemID": "99"}, {"nID": "5", "eType": "4", "ItemID": "50"},
                            {"nID": "6", "eType": "9"})"));

    // Positions 0 and 1 are cash, 2 is the wing, 4 the plain item and 5 the city defence. Item 99
    // has no row, so position 3 counts for neither items nor wings and the counts add up to 5 of 6
    // offers. A kind without offers starts at -1.
    EXPECT_THAT((std::array{shop.GetMoneyStartIdx(), shop.GetCashStartIdx(), shop.GetStaminaStartIdx(),
                            shop.GetCityDefStartIdx(), shop.GetItemStartIdx(), shop.GetWingStartIdx()}),
                testing::ElementsAre(-1, 0, -1, 5, 4, 2));
    EXPECT_THAT((std::array{shop.GetMoneyCount(), shop.GetCashCount(), shop.GetStaminaCount(), shop.GetCityDefCount(),
                            shop.GetItemCount(), shop.GetWingCount()}),
                testing::ElementsAre(0, 2, 0, 1, 1, 1));

    // Counts carried over from the first fill would give 3 for cash here, and its start would
    // still be 0.
    FillTable(shop, List(R"({"nID": "7", "eType": "0"}, {"nID": "8", "eType": "1"})"));
    EXPECT_EQ(shop.GetMoneyCount(), 1);
    EXPECT_EQ(shop.GetCashStartIdx(), 1);
    EXPECT_EQ(shop.GetCashCount(), 1);
}

}  // namespace

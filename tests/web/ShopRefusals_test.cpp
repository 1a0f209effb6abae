// What the player is shown when the server turns down a request about heroes, items, shops or gifts.
#include "data/GameText.h"
#include "data/TextTables.h"
#include "tests/web/PossessionsTest.h"

namespace {

using PopUp = ePOPUP_TYPE;
using ShopRefusals = PossessionsTest;

// Server answers are fed in through Receive, each holding only a negative Result, and the tests
// read back what the player would see. Plain refusals are compared with the string table by id,
// composed ones with literal text, and offers of help with the custom data of their pop-up. Each
// case takes its message or pop-up away, so the next one starts without it.
TEST_F(ShopRefusals, EachResultHasItsMessageAndChangesNothing) {
    // By result, the string ids.
    const std::pair<Id, std::map<int, int>> cases[] = {
        {Id::SkillUp, {{-1, 247}, {-2, 247}, {-3, 290}, {-6, 691}, {-7, 693}, {-8, 693}}},
        {Id::AttrLevelUp, {{-3, 290}}},
        {Id::UpgradeHero, {{-1, 302}, {-2, 303}}},
        {Id::EquipItem, {{-1, 247}, {-2, 248}, {-3, 249}, {-4, 328}}},
        {Id::SetPotion, {{-1, 336}, {-2, 337}}},
        {Id::BuyItemSlot, {{-2, 644}}},
        {Id::EnhanceItemEquip, {{-3, 611}}},
        {Id::OverEnhanceItemInven, {{-3, 315}, {-4, 315}, {-5, 316}, {-7, 317}}},
        {Id::ItemCraftEquip,
         {{-1, 1946}, {-2, 1947}, {-4, 1948}, {-5, 720}, {-6, 1737}, {-7, 721}, {-8, 762}, {-9, 291}}},
        {Id::BuyShopItem, {{-1, 299}}},
        {Id::BuyPackage, {{-1, 1182}, {-2, 1182}, {-5, 1181}, {-6, 1865}}},
        {Id::BuyEventShopSlot, {{-2, 743}}},
        {Id::BuyEventShopItem, {{-1, 299}, {-2, 300}, {-5, 744}}},
        {Id::BuyPvPShopItem, {{-3, 721}}},
        {Id::BuyGuildShopItem, {{-3, 1737}}},
        {Id::BuyColloseumShopItem, {{-3, 720}}},
        {Id::BuySoulStoneShopItem, {{-3, 762}}},
        {Id::BuyRaidShopItem, {{-3, 1927}}},
        {Id::GotChaCash, {{-1, 388}}},
        {Id::GotchaWing, {{-1, 1957}}},
        {Id::Coupon, {{-1, 1106}, {-2, 1105}, {-3, 1116}, {-4, 1117}, {-5, 1130}, {-6, 1131}}},
        {Id::RecvEventLoginReward, {{-1, 1848}, {-2, 1849}, {-3, 1850}}},
    };
    for (const auto& [id, messages] : cases) {
        for (const auto& [result, stringId] : messages) {
            // The expected text below comes from the same id, so an absent id must stop the test
            // here. Otherwise both sides could be wrong in the same way and still match.
            ASSERT_TRUE(g_pNTblString->GetRecord(stringId)) << stringId;
            Receive(id, {{"Result", result}});
            // The meaning of a code depends on the request: -3 expects string 721 from
            // BuyPvPShopItem but 1737 from BuyGuildShopItem.
            EXPECT_EQ(TakeMessage(), GameText(stringId)) << testing::PrintToString(id) << result;
        }
    }
    // One comparison after the whole table is enough, as a charge or delivery made by a refusal
    // would still show here.
    ExpectServerAgrees();
}

TEST_F(ShopRefusals, SomeMessagesAreComposedAndUnknownResultsHaveNone) {
    // Part of a composed text can be the result itself, so crafting with -10 ends in "[-10]". The
    // text "(no message)" stands for a refusal that showed nothing.
    const std::tuple<Id, int, const char*> cases[] = {
        {Id::AttrLevelUp, -5, "RecvSkillUpAck Wrong Index"},
        {Id::HeroEnhance, -2, "You do not have enough Gems."},
        {Id::HeroEnhance, -10, "Already +10"},
        {Id::EnhanceItemEquip, -2, "RecvEnhanceItemInvenAck -2"},
        {Id::OverEnhanceItemEquip, -1, "RecvOverEnhanceItemEquipAck -1"},
        {Id::ItemCraftInven, -10, "The item could not be crafted.[-10]"},
        {Id::BuyPvPShopItem, -5, "(no message)"},
        {Id::MissionReward, -1, "(no message)"},
    };
    for (const auto& [id, result, message] : cases) {
        Receive(id, {{"Result", result}});
        EXPECT_EQ(TakeMessage(), message);
    }
}

TEST_F(ShopRefusals, AnOfferOfHelpKnowsWhereToGoAndTheWayBack) {
    // For AskGoShop the last two columns are the destination and the way back: BuyEventShopItem
    // goes to "2" on -3 and to "1" on -4, but returns to "5" both times. InventoryFull has the
    // place first and a finer number second, "5" and "2" for the guild shop.
    const std::tuple<Id, int, PopUp, std::string, std::string> cases[] = {
        {Id::SkillUp, -4, PopUp::AskGoShop, "2", "2"},
        {Id::UpgradeHero, -3, PopUp::AskGoShop, "2", "2"},
        {Id::EquipItemRestore, -1, PopUp::AskGoShop, "1", "2"},
        {Id::BuyItemSlot, -1, PopUp::AskGoShop, "1", "2"},
        {Id::EnhanceItemInven, -1, PopUp::AskGoShop, "2", "2"},
        {Id::OverEnhanceItemEquip, -6, PopUp::AskGoShop, "2", "2"},
        {Id::BuyShopItem, -2, PopUp::AskGoShop, "1", ""},
        {Id::BuyPackage, -4, PopUp::AskGoShop, "1", "17"},
        {Id::BuyPackage, -7, PopUp::AskGoShop, "1", "17"},
        {Id::UpdateRaidShopList, -1, PopUp::AskGoShop, "1", "5"},
        {Id::BuyEventShopSlot, -1, PopUp::AskGoShop, "1", "5"},
        {Id::BuyEventShopItem, -3, PopUp::AskGoShop, "2", "5"},
        {Id::BuyEventShopItem, -4, PopUp::AskGoShop, "1", "5"},
        {Id::BuyGuildShopItem, -99, PopUp::InventoryFull, "5", "2"},
        {Id::BuyColloseumShopItem, -99, PopUp::InventoryFull, "5", "3"},
        {Id::GotChaGold, -2, PopUp::AskGoShop, "2", "12"},
        {Id::GotChaCash, -2, PopUp::AskGoShop, "1", "12"},
        {Id::GotChaGold, -99, PopUp::InventoryFull, "12", "0"},
        {Id::ItemGotcha, -99, PopUp::InventoryFull, "12", "1"},
        {Id::GotchaWing, -2, PopUp::AskGoShop, "1", "12"},
        {Id::RefreshTreasureHunt, -1, PopUp::AskGoShop, "1", "21"},
    };
    for (const auto& [id, result, type, data, data2] : cases) {
        SCOPED_TRACE(testing::PrintToString(id) + std::to_string(result));
        Receive(id, {{"Result", result}});
        const NUiGamePopUpBase* popup = g_pNPopUpMgr->GetPopUp(type);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetCustomData(), data);
        EXPECT_EQ(popup->GetCustomData2(), data2);
        // Clear the pop-up only after its data is read. Left open, it could be found again by the
        // next row of the same type and hide that nothing new had opened.
        TakePopUps();
    }
}

}  // namespace

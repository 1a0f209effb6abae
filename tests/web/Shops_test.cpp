// The main shop, the rotating shops and the gacha, played against the stand-in server.
#include <limits>

#include "core/NLobby.h"
#include "core/ToInt.h"
#include "data/GameText.h"
#include "data/ShopTables.h"
#include "tests/web/PossessionsTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using enum server::item::Id;
using Http = NHttpConnector;

using Shops = PossessionsTest;

// Most tests send a request through g_Http, call Settle so that the answer is handled, and then
// check the player's state in me and the shop tables; ExpectServerAgrees finally compares both
// sides. The others hand a made-up answer to Receive, to reach cases such as repeated rows or
// missing fields. A list has to arrive before anything is bought from it, because names, prices
// and bought marks are looked up in the table it fills. Amounts are checked as differences from a
// value read just before the purchase.
TEST_F(Shops, AProductIsPaidDeliveredAndRememberedAsBought) {
    g_Http->SendGetShopListReq();
    Settle();
    const NTblShop& shop = *g_pNTblShop;
    const int potions = Item(kHealthPotion).nCount;
    const int itemsEnd = shop.GetItemStartIdx() + shop.GetItemCount();
    // The items' first index plus their count must be the first index of the next tab. With a
    // start of 3 and 4 items, that tab would have to begin at 7.
    EXPECT_EQ(itemsEnd, shop.GetCityDefStartIdx()) << "the products of a tab stay together";

    int bought = 0;
    for (const TblShop& product : shop) {
        if (product.priceType == PriceType::Store) continue;
        g_Http->SendBuyShopItemReq(product.productId);
        Settle();
        // Only part of the text is matched, because a bonus may follow the product's name.
        EXPECT_THAT(TakeMessage(), testing::HasSubstr(product.name));
        ++bought;
    }
    EXPECT_EQ(Item(kHealthPotion).nCount, potions + 10);
    EXPECT_GT(me.m_fCityShieldSec, server::kDay);
    EXPECT_EQ(SizeOf(me.m_vecBuyShopNID), bought);
    ExpectServerAgrees();
}

TEST_F(Shops, OfTwoRowsWithOneIdTheFirstStays) {
    JsonBuilder list;
    // Both i and nID are 7, so the same list serves tables that take their id from either field.
    for (const char* name : {"First", "Second"}) list.Append("LIST", {{"i", 7}, {"nID", 7}, {"szName", name}});
    const auto expectOnlyFirst = [&](Id id, const auto& table) {
        Receive(id, list);
        // A fatal failure leaves only the lambda, so the remaining tables are still tested.
        ASSERT_EQ(table.GetCount(), 1);
        EXPECT_EQ(table.GetRecord(7)->name, "First");
    };
    expectOnlyFirst(Id::GetPackageList, *g_pNTblPackage);
    expectOnlyFirst(Id::GetEventShopList, *g_pNTblEventShop);
    expectOnlyFirst(Id::GetRaidShopList, *g_pNTblRaidShop);
}

TEST_F(Shops, ThePurchaseMessageNamesTheBonus) {
    constexpr int kBought = 1129;
    Receive(Id::GetShopList, JsonBuilder()
                                 .Append("LIST", {{"nID", 1}, {"szName", "Gems"}, {"nFirstBonus", 9}})
                                 .Append("LIST", {{"nID", 2}, {"szName", "100%s"}, {"nBonus", 5}})
                                 .Append("LIST", {{"nID", 2}, {"szName", "Repeated"}}));
    EXPECT_EQ(g_pNTblShop->GetCount(), 2);

    // The order matters: the two messages for product 1 differ, while product 2 names its bonus of
    // 5 both times. The "%s" in its name must come out as plain text and not be taken for a
    // placeholder.
    const std::pair<int, const char*> purchases[] = {{1, "Gems + 0"}, {1, "Gems"}, {2, "100%s + 5"}, {2, "100%s + 5"}};
    for (const auto& [productId, goods] : purchases) {
        Receive(Id::BuyShopItem, {{"Result", 1}, {"nID", productId}});
        EXPECT_EQ(TakeMessage(), GameText(kBought, goods));
    }
    // Product 3 is not in the list, so even a successful answer shows nothing and is not
    // remembered. The ids bought twice above are kept once each.
    Receive(Id::BuyShopItem, {{"Result", 1}, {"nID", 3}});
    EXPECT_THAT(TakePopUps(), IsEmpty());
    EXPECT_THAT(me.m_vecBuyShopNID, ElementsAre(1, 2));
}

TEST_F(Shops, APackageComesByMailUntilItsLimit) {
    constexpr int kTwiceOnly = 1001;
    const int presents = me.GetMailCountForType(MailKind::Present);
    const int cash = me.m_nCash;
    // The third attempt goes over the limit and must change nothing: two purchases take 400 in all
    // and bring 6 presents, which is 200 and 3 apiece.
    for (int attempt = 0; attempt < 3; ++attempt) {
        g_Http->SendBuyPackageReq(kTwiceOnly);
        Settle();
    }
    EXPECT_EQ(me.GetBuyPackageCount(kTwiceOnly), 2);
    EXPECT_EQ(me.m_nCash, cash - 400);
    EXPECT_EQ(me.GetMailCountForType(MailKind::Present), presents + 6);
    ExpectServerAgrees();
    EXPECT_EQ(me.GetBuyPackageCount(kTwiceOnly), 2);
}

TEST_F(Shops, TheTwoOffersOfTheDayAreKeptApart) {
    // Both flags start as true, so that NoDayPopup2 can be seen to clear the second and leave the
    // first.
    me.m_bDayPackagePopUp = me.m_bDayPackagePopUp2 = true;
    Receive(Id::GetDayPackageList2, {{"Result", 1}, {"nID", 7}, {"eType_1", 1}, {"nCount_1", 50}, {"nPriceAND", 99}});
    Receive(Id::NoDayPopup2, {{"Result", 1}});

    EXPECT_THAT(TakePopUps(), ElementsAre(ePOPUP_TYPE::DayPackage));
    // The number at the end of a key is the reward's place: eType_1 and nCount_1 fill Reward[1],
    // and fields the answer lacks stay 0.
    EXPECT_THAT(me.m_DayPackageInfo2.Reward[1], FieldsAre(Type::Cash, 0, 50, 0));
    EXPECT_THAT((std::array{me.m_DayPackageInfo2.nStorePrice, me.m_DayPackageInfo.nID}), ElementsAre(99, 0));
    EXPECT_THAT((std::array{me.m_bDayPackagePopUp, me.m_bDayPackagePopUp2}), ElementsAre(true, false));
}

// The server's reward kind and weekday are not checked: at the lowest int they are a kind without a picture and the
// week's last day.
TEST_F(Shops, AnOfferOfTheDayOfTheLowestKindAndDayOpens) {
    me.m_bDayPackagePopUp2 = true;
    // The lowest int has no positive counterpart, so negating it would overflow, and as an index
    // it would be out of range. Reaching the pop-up is the whole check.
    Receive(Id::GetDayPackageList2, {{"Result", 1},
                                     {"nID", 7},
                                     {"nWeek", std::numeric_limits<int>::min()},
                                     {"eType_0", std::numeric_limits<int>::min()}});
    EXPECT_THAT(TakePopUps(), ElementsAre(ePOPUP_TYPE::DayPackage));
}

TEST_F(Shops, EachRotatingShopSellsOutForItsOwnCurrencyAndRefreshesForGems) {
    const std::tuple<ShopKind, void (Http::*)(int), void (Http::*)(), int*> shops[] = {
        {ShopKind::Event, &Http::SendBuyEventShopItemReq, &Http::SendUpdateEventShopListReq, &me.m_nMoney},
        {ShopKind::PvP, &Http::SendBuyPvPShopItemReq, &Http::SendUpdatePvPShopListReq, &me.m_nPvPPoint},
        {ShopKind::Guild, &Http::SendBuyGuildShopItemReq, &Http::SendUpdateGuildListReq, &me.m_nHonor},
        {ShopKind::Colloseum, &Http::SendBuyColloseumShopItemReq, &Http::SendUpdateColloseumShopListReq,
         &me.m_nGolemStone},
        {ShopKind::SoulStone, &Http::SendBuySoulStoneShopItemReq, &Http::SendUpdateSoulStoneShopListReq,
         &me.m_nSoulStoneCount},
        {ShopKind::Raid, &Http::SendBuyRaidShopItemReq, &Http::SendUpdateRaidShopListReq, &me.m_nCube},
    };
    g_Http->SendEvShopPacket();
    Settle();

    for (const auto& [kind, buy, refresh, currency] : shops) {
        SCOPED_TRACE(ToInt(kind));
        const RotatingShopTable& offers = GetRotatingShopTable(kind);
        const int before = *currency;
        // Offers 1 and 3 are bought and the second try for 1 is refused, so the currency falls by
        // each price once.
        for (const int offerId : {1, 3, 1}) {
            (g_Http->*buy)(offerId);
            Settle();
        }
        EXPECT_EQ(TakeMessage(), "That is sold out.");
        EXPECT_EQ(*currency, before - offers.GetRecord(1)->price - offers.GetRecord(3)->price);
        EXPECT_TRUE(offers.GetRecord(1)->bought);
        EXPECT_FALSE(offers.GetRecord(2)->bought);

        // Read after the purchases, so that the difference below is the refresh price alone.
        const int cash = me.m_nCash;
        (g_Http->*refresh)();
        Settle();
        EXPECT_FALSE(offers.GetRecord(1)->bought);
        EXPECT_EQ(me.m_nCash, cash - me.m_nEventShopRefreshPrice[kind]);
        EXPECT_GT(me.m_fEventShopRemainSec[kind], 0);
        ExpectServerAgrees();
    }
    EXPECT_EQ(me.GetMissionInfoSubType(MissionSubType::EventShopBuy, MissionList::Achievement)->nCount, 10 + 2);
}

TEST_F(Shops, OnlyTheRaidShopOpensTickets) {
    const JsonBuilder ticket{
        {"Result", 1}, {"nID", 99}, {"nItemType", Type::AnyHeroTicket}, {"nItemID", 12}, {"nPiece", 5}};
    Receive(Id::BuyGuildShopItem, ticket);
    // This must be checked before the raid shop gets the same answer, which creates hero 12 with 5
    // pieces.
    EXPECT_EQ(me.GetCharInfoNID(12), nullptr);

    Receive(Id::BuyRaidShopItem, ticket);
    EXPECT_EQ(Hero(12).nPiece, 5);
    EXPECT_THAT(TakePopUps(), ElementsAre(ePOPUP_TYPE::ClassPieceOpen));
}

TEST_F(Shops, SlotsComeByPlaceAndAreKeptByOfferId) {
    // The repeated 30 takes no place of its own, so place 0 is offer 30 and place 1 is offer 10.
    // That is why Price1 ends up with offer 10.
    Receive(Id::GetEventShopList,
            JsonBuilder().Append("LIST", {{"i", 30}}).Append("LIST", {{"i", 30}}).Append("LIST", {{"i", 10}}));
    Receive(Id::GetEventShopSlot, {{"s0", 1}, {"Price1", 40}});
    EXPECT_THAT(me.m_vecEventShopSlotInfo, ElementsAre(FieldsAre(30, 0, true), FieldsAre(10, 40, false)));

    // Unlike the keys above, Slot holds the offer id, not the place.
    Receive(Id::BuyEventShopSlot, {{"Result", 1}, {"Slot", 10}, {"Cash", 3}});
    EXPECT_FALSE(me.GetEventShopSlotLock(10));

    // A list without rows empties the table but still sets the remaining time. The slot answer
    // after it then finds no offer at place 0 and adds nothing.
    Receive(Id::GetEventShopList, {{"ShopEndSec", 60}});
    Receive(Id::GetEventShopSlot, {{"s0", 1}});
    EXPECT_FALSE(g_pNTblEventShop->IsLoaded());
    EXPECT_EQ(me.m_fEventShopRemainSec[ShopKind::Event], 60);
    EXPECT_THAT(me.m_vecEventShopSlotInfo, IsEmpty());
}

TEST_F(Shops, EachFreeDrawIsFreeOnceAndThenCostsItsPrice) {
    // Single and ten-fold gold draws each have their own free turn, so the second row still starts
    // at 0 after the first has used its own. Ten at once cost a tenth less: 45'000 instead of
    // 50'000, and 270 instead of 300. The ten-fold cash draw is never free here.
    const std::tuple<void (Http::*)(int), int, int*, int, int> draws[] = {
        {&Http::SendGotChaGoldReq, 1, &me.m_nMoney, 0, 5'000},
        {&Http::SendGotChaGoldReq, 10, &me.m_nMoney, 0, 45'000},
        {&Http::SendGotChaCashReq, 1, &me.m_nCash, 0, 30},
        {&Http::SendGotChaCashReq, 10, &me.m_nCash, 270, 270},
    };
    for (const auto& [draw, count, currency, firstPrice, secondPrice] : draws) {
        for (const int price : {firstPrice, secondPrice}) {
            const int before = *currency;
            (g_Http->*draw)(count);
            Settle();
            EXPECT_EQ(before - *currency, price);
            EXPECT_EQ(g_pNLobby->GetGotchaResultCount(), count);
        }
    }
    // The last cash request is the paid ten-fold draw, which must leave bFree out altogether.
    EXPECT_FALSE(LastRequest(Id::GotChaCash).Has("bFree"));
    EXPECT_THAT(TakeRequests(), testing::Contains(Id::MailPresentList)) << "for the ten-draw's gift";
    ExpectServerAgrees();
}

TEST_F(Shops, EquipmentAndWingsAreDrawnIntoTheBag) {
    const int cash = me.m_nCash;
    // Drops the steps reported so far, so that only the two draws are compared below.
    TakeReportedSteps();
    g_Http->SendItemGotchaReq(ItemKind::Armor);
    Settle();
    g_Http->SendGotchaWingReq(false);
    Settle();
    // A draw replaces the results of the one before, so index 0 belongs to the wing draw.
    EXPECT_THAT(*g_pNLobby->GetGotchaResult(0), FieldsAre(6001, 1, Type::Item));
    EXPECT_EQ(me.m_nCash, cash - 250);
    EXPECT_THAT(TakeReportedSteps(), ElementsAre("Buy GotCha EquipItem ARMOR", "Buy GotCha Wing 1"));
    ExpectServerAgrees();

    // Successful answers that name no goods must still clear the earlier results, or the last wing
    // would be shown again.
    Receive(Id::ItemGotcha, {{"Result", 1}, {"SlotType", -1}});
    Receive(Id::GotchaWing, {{"Result", 1}});
    EXPECT_THAT(TakeReportedSteps(), ElementsAre(""));
    EXPECT_EQ(g_pNLobby->GetGotchaResultCount(), 0);
}

}  // namespace

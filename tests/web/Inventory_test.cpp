// Heroes, items and the forge, played against the stand-in server.
#include "core/NLobby.h"
#include "core/ToInt.h"
#include "tests/web/PossessionsTest.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using enum server::item::Id;

constexpr int kKnight = 1;
// These are ids of kinds in the chart. Requests name an item by its serial instead, which the
// tests read from Item(id).nSID.
enum Gear { kWornSword = 1010, kRoyalSwordPlus5 = 1014, kDragonSwordPlus7 = 1015, kCelestialSword = 1016 };

class Inventory : public PossessionsTest {
protected:
    // Requests such as SendHeroEnhanceReq take no hero, so the selected one decides whom they
    // concern.
    Inventory() { me.m_nSelectHeroNID = kKnight; }

    void Pick(std::initializer_list<int> itemIds) {
        // The lobby keeps its picks by serial. A failed ASSERT in this helper ends the helper and
        // not the test that called it.
        for (const int itemId : itemIds) ASSERT_TRUE(g_pNLobby->AddSelectItemSID(Item(itemId).nSID));
    }
    void Wear(int itemId) {
        g_Http->SendEquipItemReq(kKnight, Item(itemId).nSID);
        Settle();
        // The enhance requests for worn items take no slot as an argument, so the lobby must have
        // the weapon slot selected before they are sent.
        g_pNLobby->SetSelectEquipItemSlot(ToInt(EquipSlot::Weapon));
    }
    // A worn item is kept with its hero and is gone from the bag, so it has to be read here and
    // not through Item.
    stItemInfo& Weapon() const { return Hero(kKnight).EquipItem[EquipSlot::Weapon]; }
};

TEST_F(Inventory, AReplyWithoutAListKeepsTheOldOneAndAnEmptyListDoesNot) {
    // The size check below needs something in all three lists, so a package is put in first.
    me.AddPackageInfo({});
    for (const Id id : {Id::GetHeroList, Id::GetItemList, Id::GetUserBonus}) Receive(id, {});
    const auto sizes = [&] {
        return std::array{me.m_vecCharInfo.size(), me.m_vecItemInfo.size(), me.m_vecPackageInfo.size()};
    };
    EXPECT_THAT(sizes(), Each(testing::Gt(0u)));

    // LIST is present this time but empty, which means that there is nothing to hold, whereas a
    // missing LIST says nothing about the contents.
    for (const Id id : {Id::GetHeroList, Id::GetItemList, Id::GetUserBonus})
        Receive(id, JsonBuilder().SetEmptyList("LIST"));
    EXPECT_THAT(sizes(), Each(0u));
}

TEST_F(Inventory, ASkillAndItsAttributeRiseApartAndCountForTheMission) {
    const int gold = me.m_nMoney;
    g_Http->SendSkillUpReq(kKnight, 1, 2201);
    Settle();
    // The call counts the skill's place from 0 and the request from 1, so place 1 goes out as 2.
    EXPECT_EQ(LastRequest(Id::SkillUp).Int("Index"), 2);
    EXPECT_THAT(Hero(kKnight).SkillInfo[1], FieldsAre(2202, 21));

    g_Http->SendAttrLevelUpReq(kKnight, 1, 21);
    Settle();
    EXPECT_THAT(Hero(kKnight).SkillInfo[1], FieldsAre(2202, 22));
    // The two upgrades cost 500 and 800, 1300 together.
    EXPECT_EQ(me.m_nMoney, gold - 500 - 800);
    EXPECT_EQ(me.GetMissionInfoSubType(MissionSubType::SkillUp, MissionList::Daily)->eState, MissionState::RewardReady);
    ExpectServerAgrees();
}

TEST_F(Inventory, AHeroEvolvesAndIsEnhancedForEitherCurrency) {
    const int grade = Hero(kKnight).nGrade;
    const int cash = me.m_nCash;
    g_Http->SendUpgradeHeroReq(kKnight);
    Settle();
    // One round pays with gold and the other with cash. Together they bring the plus to 2, while
    // cash falls by 10 just once.
    for (const bool withCash : {false, true}) {
        g_Http->SendHeroEnhanceReq(withCash);
        Settle();
    }
    EXPECT_EQ(Hero(kKnight).nGrade, grade + 1);
    EXPECT_EQ(Hero(kKnight).nPlus, 2);
    EXPECT_EQ(me.m_nCash, cash - 10);
    ExpectServerAgrees();

    // Even with a Result of 0 the reply's values are stored, as new totals and not as differences:
    // the plus goes from 2 back to 1, gold becomes 7 and the crests 3.
    Receive(Id::HeroEnhance,
            {{"Result", 0}, {"NewPlus", 1}, {"Gold", 7}, {"NeedItemID", kKnightCrest}, {"NewItemCount", 3}});
    EXPECT_THAT((std::array{Hero(kKnight).nPlus, me.m_nMoney, Item(kKnightCrest).nCount}), ElementsAre(1, 7, 3));
}

TEST_F(Inventory, ExperiencePotionsStopAtThePlayersLevelAndTheEmptyStackGoes) {
    // The serial is noted now, because the stack is gone by the end and can then be looked for
    // only by this number.
    const int serial = Item(kGreatExpPotion).nSID;
    // With no heroes to feed, no request may go out.
    g_Http->SendUseExpPotionReq(serial, {});
    EXPECT_THAT(TakeRequests(), IsEmpty());

    // The limit is the level of the player's account, which is set here on the server's side.
    WithAccount([](server::Account& account) { account.level = 21; });
    // Asks for 9 + 1 + 1 potions, served in the order given: the knight stops at level 21, hero 2
    // gets 1000 experience and hero 3 finds the stack used up.
    g_Http->SendUseExpPotionReq(serial, {{kKnight, 9}, {2, 1}, {3, 1}});
    Settle();
    EXPECT_THAT((std::array{Hero(kKnight).nLevel, Hero(2).nExp}), ElementsAre(21, 1000));
    EXPECT_EQ(Hero(3).nLevel, 20) << "no potion was left for this one";
    EXPECT_EQ(me.GetItemInfoSID(serial), nullptr);
    ExpectServerAgrees();
}

TEST_F(Inventory, EquippingNamesTheKindAndUnequippingTheSlot) {
    constexpr int kRoyalPlate = 4004;
    const int cash = me.m_nCash;
    Wear(kRoyalPlate);
    const stItemInfo armor = Hero(kKnight).EquipItem[EquipSlot::Armor];
    // Once worn, the item has no serial of its own: nSID is 0, and the bag no longer finds it by
    // its id.
    EXPECT_THAT((std::array{armor.nID, armor.nSID}), ElementsAre(kRoyalPlate, 0));
    EXPECT_EQ(me.GetItemInfoNID(kRoyalPlate), nullptr);
    ExpectServerAgrees();

    g_Http->SendEquipItemRestoreReq(kKnight, EquipSlot::Armor);
    Settle();
    EXPECT_EQ(Hero(kKnight).EquipItem[EquipSlot::Armor].nID, 0);
    // Back in the bag the item needs a serial again. Taking it off costs 150 cash.
    EXPECT_GT(Item(kRoyalPlate).nSID, 0);
    EXPECT_EQ(me.m_nCash, cash - 150);
    ExpectServerAgrees();
}

TEST_F(Inventory, AKindThatNoSlotTakesIsWornNowhereEvenWhenItsLowByteNamesOne) {
    // Compares the whole hero as the server writes it, so that a change to any field written there
    // shows, not just one in the slot expected.
    const auto heroBefore = server::WriteHero(Hero(kKnight)).Object();
    // Cut to one byte, 256 plus a kind becomes that kind again, and -252 becomes 4. The range must
    // therefore be checked on the full number, before any narrowing.
    for (const int kind : {6, 255, 256 + ToInt(ItemKind::Armor), 256 + ToInt(ItemKind::Wing), -252}) {
        Receive(Id::EquipItem, {{"Result", 1}, {"HeroID", kKnight}, {"eMainType", kind}, {"ItemID", kWornSword}});
        EXPECT_EQ(server::WriteHero(Hero(kKnight)).Object(), heroBefore) << kind;
    }
}

TEST_F(Inventory, ASaleTakesThePickedItemsOrElseTheSelectedStack) {
    const int gold = me.m_nMoney;
    // A stack is selected and two items are picked as well. The picks win, which brings 50 + 450,
    // and the potions stay.
    g_pNLobby->SetSelectItemSID(Item(kManaPotion).nSID);
    Pick({1000, 2002});
    g_Http->SendSellItemReq();
    Settle();
    EXPECT_EQ(me.m_nMoney, gold + 50 + 450);
    EXPECT_THAT(g_pNLobby->GetSelectItemSIDs(), IsEmpty());

    g_Http->SendSellItemReq();
    Settle();
    EXPECT_FALSE(LastRequest(Id::SellItem).Has("LIST")) << "the sale cleared the selection";

    // With nothing picked the selected stack is sold whole, for 30 * 20 = 600 on top of the first
    // sale's 500.
    g_pNLobby->SetSelectItemSID(Item(kManaPotion).nSID);
    g_Http->SendSellItemReq();
    Settle();
    EXPECT_EQ(me.m_nMoney, gold + 500 + 30 * 20);
    ExpectServerAgrees();
}

TEST_F(Inventory, SlotsPotionsCharmsAndNewMarksAreKeptByTheServer) {
    const int slots = me.m_nItemMaxSlot;
    g_Http->SendSetItemNewReq(ItemTab::All);
    EXPECT_THAT(TakeRequests(), IsEmpty());

    // Both requests are sent before either is settled, so their replies must not disturb each
    // other.
    g_Http->SendBuyItemSlotReq();
    g_Http->SendSetPotionReq(kSpPotionSlot, Item(5006).nSID);
    Settle();
    EXPECT_EQ(me.m_nItemMaxSlot, slots + 5);
    // Compares addresses: the slot must lead to the bag's own record and not to a copy, which
    // would miss later changes.
    EXPECT_EQ(me.GetItemSlotInfo(kSpPotionSlot), &Item(5006));

    Item(kWornSword).bNew = true;
    g_Http->SendSetItemNewReq(ItemTab::Weapon);
    Settle();
    EXPECT_FALSE(Item(kWornSword).bNew);

    TakeReportedSteps();
    g_Http->SendUseBonusItemReq(Item(kExpCharm).nSID);
    Settle();
    EXPECT_THAT(TakeReportedSteps(), testing::Contains("Use Green Potion"));
    // Stops the test if there is no such bonus, since the next line reads through the pointer.
    ASSERT_TRUE(me.GetPackageInfo(PackageBonus::Exp));
    EXPECT_EQ(me.GetPackageInfo(PackageBonus::Exp)->nValue, 20);
    ExpectServerAgrees();
}

TEST_F(Inventory, AnItemInTheBagIsEnhancedOverEnhancedAndCrafted) {
    const int sword = Item(kWornSword).nSID;
    g_pNLobby->SetSelectItemSID(sword);
    Pick({1044, 1074, 2004, 3004});
    g_Http->SendEnhanceItemInvenReq();
    Settle();
    // Four materials were picked, so the request has no key for a fifth.
    EXPECT_FALSE(LastRequest(Id::EnhanceItemInven).Has("SID5"));
    EXPECT_EQ(me.GetItemInfoSID(sword)->nPlus, 5);
    EXPECT_THAT(g_pNLobby->GetSelectItemSIDs(), IsEmpty());

    // The enhancement emptied the picks, so this item is the only material for the step from 5 to
    // 6.
    Pick({1000});
    g_Http->SendOverEnhanceItemInvenReq();
    Settle();
    EXPECT_EQ(me.GetItemInfoSID(sword)->nPlus, 6);

    const int honor = me.m_nHonor;
    const int dragon = Item(kDragonSwordPlus7).nSID;
    g_Http->SendItemCraftInvenReq(dragon);
    Settle();
    // Crafting changes the item where it stands: the serial stays the dragon sword's, while the
    // kind becomes the celestial sword and plus and experience start again at 0.
    EXPECT_THAT(Item(kCelestialSword), FieldsAre(dragon, kCelestialSword, 0, 0, 1, Each(0), Each(0), true));
    EXPECT_EQ(me.m_nHonor, honor - 50);
    ExpectServerAgrees();
}

TEST_F(Inventory, SoIsAWornItem) {
    Pick({1044});
    g_pNLobby->SetSelectEquipItemSlot(ToInt(EquipSlot::Weapon));
    g_Http->SendEnhanceItemEquipReq();
    Settle();
    EXPECT_THAT((std::array{Weapon().nPlus, Weapon().nExp}), ElementsAre(2, 50));

    // Over-enhancing is tried on a sword that starts at plus 5 and must reach 6.
    Wear(kRoyalSwordPlus5);
    Pick({1074});
    g_Http->SendOverEnhanceItemEquipReq();
    Settle();
    EXPECT_EQ(Weapon().nPlus, 6);
    ExpectServerAgrees();

    Wear(kDragonSwordPlus7);
    g_Http->SendItemCraftEquipReq(kKnight, EquipSlot::Weapon);
    Settle();
    // The plus of the dragon sword does not carry over to the crafted one.
    EXPECT_THAT((std::array{Weapon().nID, Weapon().nPlus}), ElementsAre(kCelestialSword, 0));
    ExpectServerAgrees();
}

TEST_F(Inventory, AnEnhanceThatGainsNoLevelKeepsTheOptionsButEatsTheMaterials) {
    // Gives the sword an option of 3, so that the 8 in the reply would be seen if it were taken
    // over.
    Item(kWornSword).nOption = {3, 0, 0};
    const int sword = Item(kWornSword).nSID;
    // The reply names no new plus. Its experience of 9 is stored and the material under SID2 is
    // used up, but op1 is ignored.
    Receive(Id::EnhanceItemInven, {{"Result", 1}, {"SID", sword}, {"nExp", 9}, {"op1", 8}, {"SID2", Item(1000).nSID}});

    EXPECT_THAT(*me.GetItemInfoSID(sword), FieldsAre(sword, kWornSword, 0, 9, 1, ElementsAre(3, 0, 0), Each(0), false));
    EXPECT_EQ(me.GetItemInfoNID(1000), nullptr);
}

TEST_F(Inventory, APlaceThatDoesNotExistIsSkippedAndTheRestIsStored) {
    const auto heroBefore = server::WriteHero(Hero(kKnight)).Object();
    int gold = 0;
    for (const Id id : {Id::SkillUp, Id::AttrLevelUp, Id::EnhanceItemInven, Id::EnhanceItemEquip,
                        Id::OverEnhanceItemInven, Id::OverEnhanceItemEquip, Id::ItemCraftInven, Id::ItemCraftEquip}) {
        // A negative place, one past the end and both limits of an int, the last two to catch sums
        // that overflow.
        for (const int place : {-1, 5, INT_MIN, INT_MAX}) {
            // One reply carries the keys of all eight kinds. Gold differs each time, which proves
            // that the rest of the reply is still stored. SID takes the place only when it is
            // negative, as a positive number might be the serial of an item in the bag.
            Receive(id, {{"Result", 1},
                         {"Gold", ++gold},
                         {"HID", kKnight},
                         {"nID", kKnight},
                         {"SID", place < 0 ? place : 0},
                         {"Index", place},
                         {"eMainType", place},
                         {"NextID", 7},
                         {"nDestID", 7}});
            EXPECT_EQ(me.m_nMoney, gold) << testing::PrintToString(id);
        }
    }
    EXPECT_EQ(server::WriteHero(Hero(kKnight)).Object(), heroBefore);
    EXPECT_THAT(TakePopUps(), IsEmpty());
}

TEST_F(Inventory, ACitysClearsAreUpdatedOnlyForKnownCities) {
    Receive(Id::GetWorldHeroPieceList, JsonBuilder()
                                           .Append("LIST", {{"nID", 1}, {"nCount", 4}, {"nMaxCount", 9}})
                                           .Append("LIST", {{"nID", 999}, {"nMaxCount", 1}}));
    // The row for city 999 is dropped whole: its maximum of 1 must not replace the 9 that came
    // with city 1.
    EXPECT_THAT((std::array{me.GetCityInfo(1)->nCount, me.m_nCityMaxBattleCount}), ElementsAre(4, 9));
}

}  // namespace

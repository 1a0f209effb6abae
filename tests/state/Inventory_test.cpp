/*
 * Covers the item list of the global player: replacing and deleting items, the filtered lists, new
 * marks, hero material and equipping. SetUp loads an item chart and adds one stack of seven for
 * each enumerator, all marked as new. As serial and item id are equal, a single constant names an
 * item in either role. The last item has no chart row, which shows where an entry the charts do
 * not know is kept and where it is left out.
 */
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "tests/state/PlayerFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The inventory holds one of each, with the item id as its serial.
enum Item { kSword = 1, kBow, kArmor, kHpPotion, kMaterial, kUnknown };

class Inventory : public PlayerFixture {
protected:
    void SetUp() override {
        FillChart<TblItem>(g_pNTblItem, {{.itemId = kSword, .kind = ItemKind::Weapon, .subKind = 1},
                                         {.itemId = kBow, .kind = ItemKind::Weapon, .subKind = 3},
                                         {.itemId = kArmor, .kind = ItemKind::Armor},
                                         {.itemId = kHpPotion, .kind = ItemKind::Consumable},
                                         {.itemId = kMaterial,
                                          .kind = ItemKind::Consumable,
                                          .subKind = static_cast<int>(ConsumableKind::HeroMaterial),
                                          .statType = StatType::LastHeroMaterial}});
        // The loop relies on the enumerators being consecutive and on kUnknown staying last.
        for (int id = kSword; id <= kUnknown; ++id) {
            player.AddItemInfo({.nSID = id, .nID = id, .nCount = 7, .bNew = true});
        }
    }

    // The serials that a list shows, checked against its count.
    std::vector<int> Listed(ItemKind kind, ItemListMode mode) {
        // The index grows with each item found until the method returns null, so an index past the
        // last match has to give null for the loop to end.
        std::vector<int> serials;
        while (auto* item = player.GetItemInfoIdxWithType(SizeOf(serials), kind, mode)) serials.push_back(item->nSID);
        EXPECT_EQ(player.GetItemInfoCountWithType(kind, mode), SizeOf(serials));
        return serials;
    }

    std::vector<int> NewOn(ItemTab tab) const {
        std::vector<int> serials;
        // The vector is handed over to be filled with the serials; the method's own result is not
        // needed here.
        player.GetIsItemNew(tab, &serials);
        return serials;
    }
};

TEST_F(Inventory, AChangedItemKeepsItsPlaceAndADeletedOneLeavesItsQuickSlot) {
    player.SetItemSlotItem(kHpPotionSlot, kHpPotion);
    // The slot count is one past the last slot, so this call must have no effect; the -1 at the
    // end confirms it.
    player.SetItemSlotItem(kPotionSlotCount, kMaterial);
    EXPECT_EQ(player.GetItemSlotInfo(kHpPotionSlot), player.GetItemInfoSID(kHpPotion));

    // A serial that is already held replaces its entry where it stands, so the bow is still at
    // index 1.
    player.AddItemInfo({.nSID = kBow, .nID = kBow, .nPlus = 3});
    player.DeleteItemInfo(kHpPotion);

    EXPECT_THAT(Column(player.m_vecItemInfo, &stItemInfo::nSID),
                ElementsAre(kSword, kBow, kArmor, kMaterial, kUnknown));
    EXPECT_EQ(player.GetItemInfoIdx(1)->nPlus, 3);
    // The slot no longer yields an item once its potion is deleted, so callers have to expect
    // null.
    EXPECT_EQ(player.GetItemSlotInfo(kHpPotionSlot), nullptr);
    EXPECT_EQ(player.GetItemSlotItemIdx(kPotionSlotCount), -1);
}

TEST_F(Inventory, EachListShowsTheItemsThatSuitIt) {
    // The sell list is the one that also shows the item without a chart row.
    EXPECT_EQ(Listed(ItemKind::Any, ItemListMode::Sell).size(), player.m_vecItemInfo.size());
    EXPECT_THAT(Listed(ItemKind::Consumable, ItemListMode::Items), ElementsAre(kHpPotion, kMaterial));
    EXPECT_THAT(Listed(ItemKind::Any, ItemListMode::Enhance), ElementsAre(kSword, kBow, kArmor));
    EXPECT_THAT(Listed(ItemKind::Consumable, ItemListMode::Enhance), IsEmpty());
    // The quick potion list ignores the kind it is given: asked for weapons, it shows the potion
    // and leaves out the material, though both are consumables.
    EXPECT_THAT(Listed(ItemKind::Weapon, ItemListMode::QuickPotion), ElementsAre(kHpPotion));
    EXPECT_THAT(Listed(ItemKind::Any, ItemListMode::OverEnhance), IsEmpty());
}

TEST_F(Inventory, NewMarksAreCollectedByTab) {
    player.SetItemNew(kBow, false);

    EXPECT_THAT(NewOn(ItemTab::Weapon), ElementsAre(kSword));
    EXPECT_THAT(NewOn(ItemTab::Armor), ElementsAre(kArmor));
    EXPECT_THAT(NewOn(ItemTab::None), IsEmpty());
    // The bow is missing because its mark was taken off, and the unknown item because no chart row
    // places it on a tab.
    EXPECT_THAT(NewOn(ItemTab::All), ElementsAre(kSword, kArmor, kHpPotion, kMaterial));
}

TEST_F(Inventory, HeroMaterialIsCountedByClass) {
    EXPECT_EQ(player.GetHeroEnItem(4), 7);
    EXPECT_EQ(player.GetHeroEnItem(0), 0);
    // Class 5 is out of range and gives -1, unlike class 0, which is valid but has no material in
    // the inventory.
    EXPECT_EQ(player.GetHeroEnItem(5), -1);
}

TEST_F(Inventory, AHeroWearsOnlyWhatSuitsItAndTheSlot) {
    FillChart<TblHero>(g_pNTblHero, {{.heroId = 1, .weaponKind = 1}});
    player.AddCharInfo({.nID = 1, .nGrade = 0});
    // SetEquipSlot takes no hero, it works on the selected one, so the selection has to come
    // first.
    player.SetSelectHeroNID(1);

    player.SetEquipSlot(EquipSlot::Weapon, kSword);
    // The hero's weapon kind is 1 and the bow's is 3. Coming after the sword, the refused call
    // also shows that a refusal leaves the slot as it was.
    player.SetEquipSlot(EquipSlot::Weapon, kBow);
    player.SetEquipSlot(EquipSlot::Armor, kArmor);
    player.SetEquipSlot(EquipSlot::Armor, kHpPotion);
    player.SetEquipSlot(EquipSlot::Wing, kArmor);

    EXPECT_EQ(player.GetEquipItemInfo(1, EquipSlot::Weapon)->nID, kSword);
    EXPECT_EQ(player.GetEquipItemInfo(1, EquipSlot::Armor)->nID, kArmor);
    // An empty slot still yields an entry, with id 0; null is kept for a slot that does not exist.
    EXPECT_EQ(player.GetEquipItemInfo(1, EquipSlot::Wing)->nID, 0);
    EXPECT_EQ(player.GetEquipItemInfo(1, EquipSlot::None), nullptr);
}

}  // namespace

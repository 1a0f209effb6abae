/*
 * Exercises the player's hero list: how pieces and charts create entries, which heroes a screen
 * shows, how the selection moves, and how skills, experience and sorting work. SetUp fills small
 * hero and skill charts before each test, and the tests then add heroes to the global player and
 * query it. A hero may be listed with pieces alone and not be owned, and much of what is checked
 * turns on that difference. Grade 0 is therefore written out wherever an owned hero of the lowest
 * grade is meant.
 */
#include <chrono>
#include <climits>

#include "core/NHelper.h"
#include "core/NSort.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/SkillTables.h"
#include "tests/state/PlayerFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Heroes : public PlayerFixture {
protected:
    void SetUp() override {
        // Only hero 4 has equipment and skills, and only its skill 70 has a row in the skill
        // chart. Ids that are absent, such as 99, stand for heroes the charts do not know.
        FillChart<TblHero>(g_pNTblHero, {{.heroId = 1, .heroClass = 0},
                                         {.heroId = 2, .heroClass = 1},
                                         {.heroId = 3, .heroClass = 1},
                                         {.heroId = 4,
                                          .heroClass = 1,
                                          .weaponId = 10,
                                          .armorId = 11,
                                          .accessoryId = 12,
                                          .jewelId = 13,
                                          .skillId = {70, 71, 72}}});
        FillChart<TblSkill>(g_pNTblSkill, {{.skillId = 70, .skillLevel = 5, .attrId = 9, .levelUpGold = 100}});
    }

    // The ids that a list shows, checked against its count.
    std::vector<int> Listed(HeroListType list, int heroClass, int minGrade = kAnyHeroGrade,
                            int minLevel = kAnyHeroLevel, int maxLevel = kAnyHeroLevel) {
        std::vector<int> ids;
        // The number of ids found so far is the next index to ask for, and the walk ends at the
        // first null. Asking for the count separately catches a filter that was changed in one of
        // the two methods only.
        while (auto* hero =
                   player.GetCharInfoIdxWithClass(SizeOf(ids), list, heroClass, minGrade, minLevel, maxLevel)) {
            ids.push_back(hero->nID);
        }
        EXPECT_EQ(player.GetCharInfoCountWithClass(heroClass, list, minGrade, minLevel, maxLevel), SizeOf(ids));
        return ids;
    }
};

TEST_F(Heroes, PiecesOfAnUnknownHeroListItWithTheChartsEquipment) {
    // Without a chart row there is nothing to build an entry from, so these pieces leave the list
    // empty.
    player.SetCharPiece(99, 5);
    EXPECT_THAT(player.m_vecCharInfo, IsEmpty());

    player.AddCharPiece(4, 15);
    EXPECT_FALSE(player.GetIsEvolutionHero());
    // 15 + 5 = 20 pieces is where the hero becomes ready; at 15 it was not.
    player.AddCharPiece(4, 5);

    // An assertion that ends the test, since front() of an empty vector is undefined.
    ASSERT_EQ(player.m_vecCharInfo.size(), 1U);
    const stCharInfo& hero = player.m_vecCharInfo.front();
    EXPECT_EQ(hero.nPiece, 20);
    EXPECT_TRUE(player.GetIsPieceHero(4));
    EXPECT_TRUE(player.GetHeroEvolutionAble(4));
    EXPECT_EQ(hero.EquipItem[EquipSlot::Accessory].nID, 12);
    EXPECT_EQ(hero.EquipItem[EquipSlot::Armor].nID, 11);
    EXPECT_EQ(hero.EquipItem[EquipSlot::Wing].nCount, 0);
    EXPECT_EQ(hero.SkillInfo[0].nAttrID, 9);
    // The id comes from the hero's own row, so it is filled in although skill 72 has no row in the
    // skill chart.
    EXPECT_EQ(hero.SkillInfo[2].nSkillID, 72);
}

TEST_F(Heroes, EachListShowsTheHeroesThatSuitIt) {
    player.AddCharInfo({.nID = 1, .nGrade = 0, .nLevel = 5});
    player.AddCharInfo({.nID = 2, .nGrade = 2, .nLevel = 20});
    player.AddCharInfo({.nID = 3, .nGrade = 3, .nLevel = 30});
    player.AddCharInfo({.nID = 99, .nGrade = 5});
    player.SetCharPiece(4, 1);
    // Hero 3 is away on a running expedition, which takes it off the CaveParty list but not off
    // the others.
    player.AddCaveInfo({.bRun = true, .nHID = {3}});

    EXPECT_THAT(Listed(HeroListType::Inventory, kAnyHeroClass), ElementsAre(1, 2, 3, 4));
    // Hero 2 has grade 2 and is listed all the same, so this list pays no heed to the minimum
    // grade. Hero 4 shares the class but has only a piece.
    EXPECT_THAT(Listed(HeroListType::BattleParty, 1, 3), ElementsAre(2, 3));
    EXPECT_THAT(Listed(HeroListType::CaveParty, kAnyHeroClass), ElementsAre(1, 2));
    EXPECT_THAT(Listed(HeroListType::CaveParty, kAnyHeroClass, 1), ElementsAre(2));
    EXPECT_THAT(Listed(HeroListType::SetBuff, kAnyHeroClass, 3), ElementsAre(3));
    // Both ends of the range count: hero 1 is at level 5 and hero 2 at level 20.
    EXPECT_THAT(Listed(HeroListType::Raid, kAnyHeroClass, kAnyHeroGrade, 5, 20), ElementsAre(1, 2));
    // With one end left open the range is not applied at all, so hero 3 at level 30 appears.
    EXPECT_THAT(Listed(HeroListType::Raid, kAnyHeroClass, kAnyHeroGrade, kAnyHeroLevel, 20), ElementsAre(1, 2, 3));
    EXPECT_THAT(Listed(HeroListType::WeekBattle, kAnyHeroClass), IsEmpty());
    EXPECT_EQ(player.GetCharInfoIdxWithClass(-1, HeroListType::Inventory, kAnyHeroClass), nullptr);
}

TEST_F(Heroes, TheSelectionWrapsRoundTheOwnedHeroes) {
    player.SetCharPiece(4, 1);
    player.SetSelectHeroIdx(0);
    EXPECT_EQ(player.GetCharSelectInfo(), nullptr);

    player.AddCharInfo({.nID = 1, .nGrade = 0});
    player.AddCharInfo({.nID = 2, .nGrade = 0});
    player.SetCharPiece(3, 1);
    // The list holds 4, 1, 2, 3, of which only 1 and 2 are owned, and the cases run in order from
    // the selection the previous one left. Index 0 passes backwards over hero 4 and round the end
    // to hero 2, while index 3 passes forwards over hero 3 and round to hero 1.
    for (const auto& [index, selected] : {std::pair{-1, 2}, {1, 1}, {0, 2}, {3, 1}, {2, 2}, {9, 1}}) {
        player.SetSelectHeroIdx(index);
        EXPECT_EQ(player.m_nSelectHeroNID, selected) << "index " << index;
    }
}

TEST_F(Heroes, ASkillCanBeRaisedBelowThePlayersLevelWithEnoughGold) {
    player.AddCharInfo({.nID = 1, .nGrade = 0, .SkillInfo = {{{.nSkillID = 70}}}});

    // The chart gives skill 70 level 5 and a price of 100. The player's level has to be above 5,
    // while gold of exactly 100 is enough.
    for (const auto& [level, gold, possible] : {std::tuple{6, 100, true}, {5, 100, false}, {6, 99, false}}) {
        player.m_nUserLevel = level;
        player.m_nMoney = gold;
        EXPECT_EQ(player.GetIsSkillUpHero(), possible) << "level " << level << ", gold " << gold;
    }
}

TEST_F(Heroes, ExperiencePotionsStopAtThePlayersLevel) {
    constexpr int kSerial = 1;
    constexpr int kHeld = 50;
    FillChart<TblLevel>(g_pNTblLevel, {{1, 100}, {2, 200}, {3, 300}});
    // The second potion is worth an int's limit, so two of them are worth more than an unsigned count holds.
    FillChart<TblItem>(
        g_pNTblItem,
        {{.itemId = 5, .kind = ItemKind::Consumable, .statType = StatType::ExpPotion, .baseValue = 40},
         {.itemId = 6, .kind = ItemKind::Consumable, .statType = StatType::ExpPotion, .baseValue = INT_MAX}});

    struct Case {
        const char* name;
        int playerLevel, heroLevel, potions;
        bool fed;
        int level, exp;
        int potion = 5;
    };
    // Eight potions make 10 + 320 = 330; levels 1 and 2 take 100 and 200, leaving 30 at level 3.
    // Forty make 1610: a level 3 player's hero is held at level 3 with a full 300, while for a
    // level 9 player it goes on to level 4, which has no row, and keeps 0. The last case adds up
    // to 4294967304, which a 32-bit unsigned sum would wrap to 8.
    for (const Case& c : std::initializer_list<Case>{
             {"within the level", 3, 1, 2, true, 1, 90},
             {"two levels at once", 3, 1, 8, true, 3, 30},
             {"the surplus is dropped", 3, 1, 40, true, 3, 300},
             {"past the end of the chart", 9, 1, 40, true, 4, 0},
             {"already at the player's level", 3, 3, 1, false, 3, 10},
             {"too few potions", 3, 1, kHeld + 1, false, 1, 10},
             {"two worth more than an unsigned count", 3, 1, 2, true, 3, 300, 6},
         }) {
        SCOPED_TRACE(c.name);
        player.m_nUserLevel = c.playerLevel;
        // The same hero id and item serial are used in every case, so these calls overwrite what
        // the previous case left.
        player.AddCharInfo({.nID = 1, .nGrade = 0, .nLevel = c.heroLevel, .nExp = 10});
        player.AddItemInfo({.nSID = kSerial, .nID = c.potion, .nCount = kHeld});
        bool levelUp = false;

        EXPECT_EQ(player.AddCharExpItem(1, kSerial, c.potions, &levelUp), c.fed);

        EXPECT_EQ(player.GetCharInfoNID(1)->nLevel, c.level);
        EXPECT_EQ(player.GetCharInfoNID(1)->nExp, c.exp);
        EXPECT_EQ(levelUp, c.level > c.heroLevel);
        // A refused feeding uses up no potions.
        EXPECT_EQ(player.GetItemInfoSID(kSerial)->nCount, c.fed ? kHeld - c.potions : kHeld);
    }
}

}  // namespace

// A list is sorted by power, which sums the enhance chart's rows up to each hero's level of enhancement: a server's
// hero enhanced to the int's limit gains each row once, and a long list of them sorts at once, not row by absent row.
TEST_F(Heroes, AListOfHeroesEnhancedPastTheChartsLastRowSortsByPowerAtOnce) {
    FillChart<TblHeroEnLevel>(g_pNTblHeroEnLevel,
                              {{.enLevel = 1, .addStatus = {10}}, {.enLevel = 2, .addStatus = {20}}});
    StatusBlock status{};
    NHelper::GetLevelAddStatus(4, 0, 1, INT_MAX, status);
    EXPECT_EQ(status[StatType::MaxHp], 30);

    for (int index = 0; index < 2000; ++index) {
        // Written straight into the vector because the ids repeat, and AddCharInfo would replace
        // the hero that has the same id.
        player.m_vecCharInfo.push_back(
            {.nID = 1 + index % 4, .nGrade = 1, .nLevel = 1 + index % 7, .nPlus = INT_MAX - index % 3});
    }
    const auto start = std::chrono::steady_clock::now();
    player.SortCharInfo(HeroSort::Power);
    // The bound is far above what a sort of 2000 heroes needs, so only work that grows with the
    // enhancement level can exceed it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(std::ranges::is_sorted(player.m_vecCharInfo, NSort::CompCharSortPower));
}

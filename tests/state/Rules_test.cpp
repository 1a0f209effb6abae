/*
 * Checks the calculations of NHelper and the sort orders of NSort against charts small enough to
 * be added up by hand. The fixture loads the charts, a test puts heroes, items or bonuses into the
 * global player where they are needed, and the functions work out their results from both. Several
 * rows and values are deliberately absent or out of range, to show that such input adds nothing. A
 * replaced random source makes the random results exact.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/NHelper.h"
#include "core/NSort.h"
#include "core/Random.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/ModeTables.h"
#include "data/SkillTables.h"
#include "state/NMyInfo.h"
#include "tests/support/SampleCharts.h"

namespace {

using test::SetRows;
using testing::ElementsAre;

// The unknown hero has no chart row, and an item made with the same number has none either.
enum Hero { kKnight = 1, kArcher = 2, kUnknown = 99 };
enum Item { kSword = 10, kFineSword = 11, kBow = 12, kMail = 20, kRing = 30, kElixir = 40 };

class Rules : public testing::Test {
protected:
    Rules() {
        SetRows(g_pNTblHero, {{.heroId = kKnight,
                               .defaultGrade = 1,
                               .weaponKind = 1,
                               .weaponId = kSword,
                               .baseHp = 1000,
                               .baseSp = 100,
                               .baseAttack = 50,
                               .skillId = {101, -1, -1},
                               .hpPerLevel = 21,
                               .spPerLevel = 3,
                               .attackPerLevel = 2,
                               .gradeBonus = {{{100, 10, 5}, {200, 20, 10}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}},
                              {.heroId = kArcher, .heroClass = 3, .category = 1, .weaponKind = 3}});
        // There is no row for level 2, so a hero enhanced twice gains the first row only, and row
        // 3 counts from the third enhancement on.
        SetRows(g_pNTblHeroEnLevel, {{.enLevel = 1, .addStatus = {40, 4, 1, 1, 6}, .addDefence = 7},
                                     {.enLevel = 3, .addStatus = {60, 0, 0, 0, 0}}});
        SetRows(
            g_pNTblItem,
            {{.itemId = kSword, .subKind = 1, .statType = StatType::Attack, .baseValue = 30, .levelValue = {1, 2, 4}},
             {.itemId = kFineSword, .subKind = 1, .grade = 2},
             {.itemId = kBow, .subKind = 3, .grade = 5},
             {.itemId = kMail, .kind = ItemKind::Armor},
             {.itemId = kRing, .kind = ItemKind::Accessory, .grade = 1},
             {.itemId = kElixir, .kind = ItemKind::Consumable, .statType = StatType::ExpPotion, .baseValue = 9}});
        // Option 2 names a stat that does not exist, so its value must not be added anywhere.
        SetRows(g_pNTblItemEnOption, {{1, StatType::Defence}, {2, static_cast<StatType>(-3)}});
        SetRows(g_pNTblSkill, {{.skillId = 101, .skillLevel = 3}});
    }

    static stCharInfo SeasonedKnight() {
        stCharInfo knight{.nID = kKnight, .nGrade = 2, .nLevel = 10, .nPlus = 2};
        knight.EquipItem[EquipSlot::Weapon] = {.nID = kSword, .nPlus = 2, .nOption = {1, 2}, .nOptionValue = {8, 99}};
        // An elixir is not equipment. Its option would add 99 to defence if whatever lies in a
        // slot were counted.
        knight.EquipItem[EquipSlot::Jewel] = {.nID = kElixir, .nOption = {1}, .nOptionValue = {99}};
        knight.SkillInfo[0].nSkillID = 101;
        return knight;
    }
};

TEST_F(Rules, StatsAndBattlePowerMatchValuesWorkedOutByHand) {
    g_pNMyInfo->AddCharInfo(SeasonedKnight());

    // Base, nine levels, the first enhancement (there is no second), two grades, equipment.
    EXPECT_EQ(NHelper::GetHeroStatus(kKnight, StatType::MaxHp), 1000 + 189 + 40 + 300);
    EXPECT_EQ(NHelper::GetHeroStatus(kKnight, StatType::MaxSp), 100 + 27 + 4 + 30);
    // The last term is the sword: 30 plus 1 and 2 for its two enhancements. The 15 is 5 + 10 from
    // grades one and two.
    EXPECT_EQ(NHelper::GetHeroStatus(kKnight, StatType::Attack), 50 + 18 + 6 + 15 + 33);
    EXPECT_EQ(NHelper::GetHeroStatus(kKnight, StatType::Defence), 7 + 8);
    EXPECT_EQ(NHelper::GetHeroStatus(kKnight, StatType::HpRegen), 0);
    // The player does not have the archer, so there are no stats to show.
    EXPECT_EQ(NHelper::GetHeroStatus(kArcher, StatType::MaxHp), 0);

    // 50 + 105.8 + 12.2 + 72 + 15 + 15, without the base values.
    EXPECT_EQ(NHelper::GetBattlePower(SeasonedKnight()), 270);
    stHeroInfo sent;
    NHelper::ConvertCharInfoToHeroInfo(SeasonedKnight(), sent, 7, 1, "Ann");
    // The converted hero takes another overload and has to come out the same.
    EXPECT_EQ(NHelper::GetBattlePower(sent), 270);
    // The chart's grade 1, sword and skill: 5 + 20 + 2 + 35 + 15.
    EXPECT_EQ(NHelper::GetBattlePower(kKnight, 1), 77);
}

TEST_F(Rules, APeersAbsurdHeroStaysInsideTheCharts) {
    // Grade and enhancement are at the int's limit, so they have to stop at the last chart row;
    // counting up to them or using them as an index would not end well.
    stHeroInfo peer{.nID = kKnight, .nGrade = INT_MAX, .nPlus = INT_MAX, .nLevel = 1};
    peer.EquipItem[EquipSlot::Weapon] = {.nID = kSword, .nPlus = INT_MAX};
    // 5 + 80.6 + 7.4 + (18 + 6 + 37) + 7.
    EXPECT_EQ(NHelper::GetBattlePower(peer), 161);

    // A level below the first, as one below 0 from a peer reads, gains no level and loses none.
    peer.nLevel = 0;
    EXPECT_EQ(NHelper::GetBattlePower(peer), 161 - 5);

    peer.nLevel = INT_MAX;
    // Five times this level does not fit an int, so the power stops at the limit instead of
    // turning negative.
    EXPECT_EQ(NHelper::GetBattlePower(peer), INT_MAX);
    // A negative enhancement leaves the base value as it is.
    EXPECT_EQ(NHelper::GetItemLevelValue(kSword, -5), 30);
}

TEST_F(Rules, ThresholdsFallOnTheRightSide) {
    EXPECT_EQ(NHelper::GetHpState(31, 100), HpState::Healthy);
    EXPECT_EQ(NHelper::GetHpState(30, 100), HpState::Low);
    EXPECT_EQ(NHelper::GetHpState(15, 100), HpState::Critical);
    // A maximum of 0 must not be divided by; it counts as critical.
    EXPECT_EQ(NHelper::GetHpState(5, 0), HpState::Critical);

    EXPECT_EQ(NHelper::GetCaveNowEndPrice(0), 0);
    // Each started ten minutes cost one, so 600 seconds cost 1 and a single second more costs 2.
    EXPECT_EQ(NHelper::GetCaveNowEndPrice(600), 1);
    EXPECT_EQ(NHelper::GetCaveNowEndPrice(601), 2);

    SetRows(g_pNTblItemExp, {{3, {10, 20, 30, 40, 50}}});
    // The row is found under the first argument plus one, and the second picks the entry, counted
    // from 0. A missing entry or row gives the int's limit, a need that no sum of experience can
    // pass.
    EXPECT_EQ(NHelper::GetItemLevelNeedExp(2, 4), 50);
    EXPECT_EQ(NHelper::GetItemLevelNeedExp(2, 5), INT_MAX);
    EXPECT_EQ(NHelper::GetItemLevelNeedExp(3, 0), INT_MAX);

    // From -10 to 10 there are 21 values, so 25 leaves 4, which stands for -6 %: 200 less 12 is
    // 188.
    SetRandomSource([] { return 25; });
    EXPECT_EQ(NHelper::GetRandomSum(200, -10, 10), 188);
    // Summed in double precision: 288089 less 9 % is 262160.99, which single precision would round up to 262161.
    SetRandomSource([] { return 1; });
    EXPECT_EQ(NHelper::GetRandomSum(288089, -10, 10), 262160);
    SetRandomSource([] { return 18; });
    EXPECT_EQ(NHelper::GetRandomSum(1.0f, 0, 20), 1.18f) << "single precision gives the float above it";
}

TEST_F(Rules, EachKindOfEquipmentHasItsSlotAndAKindThatNoSlotTakesHasNone) {
    // The kinds are plain numbers here, which ties the pairing to their values and not only to
    // their names.
    for (const auto& [kind, slot] : {std::pair{0, EquipSlot::Weapon},
                                     {1, EquipSlot::Accessory},
                                     {2, EquipSlot::Jewel},
                                     {4, EquipSlot::Armor},
                                     {5, EquipSlot::Wing},
                                     {6, EquipSlot::None},
                                     {255, EquipSlot::None}}) {
        EXPECT_EQ(NHelper::GetItemTypeToEquipSlot(static_cast<ItemKind>(kind)), slot) << kind;
    }
}

TEST_F(Rules, ModesAdmitHeroesByDayAndByStageMask) {
    const auto admittedDays = [](int heroId) {
        std::vector<int> days;
        // Days 0 and 8 lie just outside the week and must admit nobody.
        for (int day = 0; day <= 8; ++day) {
            g_pNMyInfo->m_nServerWeek = day;
            if (NHelper::GetAbleDayPvPHero(heroId)) days.push_back(day);
        }
        return days;
    };
    EXPECT_THAT(admittedDays(kKnight), ElementsAre(1, 2));
    EXPECT_THAT(admittedDays(kArcher), ElementsAre(5, 7));
    EXPECT_THAT(admittedDays(kUnknown), ElementsAre());

    g_pNMyInfo->m_nSingleModeChapter = 2;
    g_pNMyInfo->m_nSingleModeStage = 3;
    // Chapter 2 and stage 3 make the key 203. Bit 3 or bit 6 alone is enough to admit the archer;
    // the last mask sets all of the seven bits but those two, and shuts it out.
    for (const auto& [mask, admitted] : {std::pair(0b0001000, true), {0b1000000, true}, {0b0110111, false}}) {
        SetRows(g_pNTblSingleMode, {{.stageKey = 203, .heroMask = mask}});
        EXPECT_EQ(NHelper::GetSingleAbleHero(kArcher), admitted) << mask;
    }

    g_pNMyInfo->AddCharInfo(SeasonedKnight());
    EXPECT_FALSE(NHelper::GetAbleBattleHero(HeroCondition::MinLevel, 11, kKnight));
    // The player has the knight at level 10, which falls short of 11. The archer is not among the
    // player's heroes, and the level condition lets it pass.
    EXPECT_TRUE(NHelper::GetAbleBattleHero(HeroCondition::MinLevel, 11, kArcher));
}

TEST_F(Rules, AHeroIsEnhancedWithTheMaterialOfItsClass) {
    constexpr int kArcherMaterial = 50;
    SetRows(g_pNTblItem, {{.itemId = kArcherMaterial,
                           .kind = ItemKind::Consumable,
                           .subKind = static_cast<int>(ConsumableKind::HeroMaterial),
                           .statType = static_cast<StatType>(static_cast<int>(StatType::FirstHeroMaterial) + 3)}});
    SetRows(g_pNTblHeroEnLevel, {{.enLevel = 1, .needMaterial = 2, .needGold = 100, .needCash = 10}});
    g_pNMyInfo->AddItemInfo({.nSID = 1, .nID = kArcherMaterial, .nCount = 2});
    g_pNMyInfo->m_nMoney = 100;

    EXPECT_TRUE(NHelper::GetAbleHeroEnhance(kArcher, 1));
    // The knight is of another class, so the same two materials do not help it.
    EXPECT_FALSE(NHelper::GetAbleHeroEnhance(kKnight, 1));
    // The chart has no second enhancement to pay for.
    EXPECT_FALSE(NHelper::GetAbleHeroEnhance(kArcher, 2));
    g_pNMyInfo->m_nMoney = 99;
    EXPECT_FALSE(NHelper::GetAbleHeroEnhance(kArcher, 1));
    // Gold is still one short, so it is the ten cash that makes the enhancement possible: either
    // currency will do.
    g_pNMyInfo->m_nCash = 10;
    EXPECT_TRUE(NHelper::GetAbleHeroEnhance(kArcher, 1));
}

TEST_F(Rules, EventsAndPackagesAddUpToTheResultBonus) {
    EXPECT_EQ(NHelper::GetResultBonusAniID(ResultBonus::Gold), -1);
    g_pNMyInfo->AddPackageInfo({.eType = PackageBonus::Gold, .nValue = 5, .fEndSec = 100});
    EXPECT_EQ(NHelper::GetResultBonusAniID(ResultBonus::Gold), 0);

    g_pNMyInfo->AddEventInfo({.nID = GameEvent::GoldBonus, .nPer = 20});
    g_pNMyInfo->AddEventInfo({.nID = GameEvent::AllBonuses, .nPer = 100});
    // The package's 5, the gold event's 20 and the 100 of the event for all bonuses are summed.
    // Experience gets only that last 100.
    EXPECT_EQ(NHelper::GetResultBonusValue(ResultBonus::Gold), 125);
    EXPECT_EQ(NHelper::GetResultBonusAniID(ResultBonus::Gold), 3);
    EXPECT_EQ(NHelper::GetResultBonusValue(ResultBonus::Exp), 100);
    EXPECT_EQ(NHelper::GetResultBonusAniID(ResultBonus::Exp), 4);
}

template <class Record, class Key>
std::vector<int> SortedKeys(std::vector<Record> records, bool (*before)(const Record&, const Record&), Key key) {
    // The records are a copy, so the caller's list keeps its order for the next comparison. The
    // sort is not stable, so a comparison has to settle ties itself for the result to be certain.
    std::ranges::sort(records, before);
    std::vector<int> keys;
    for (const Record& record : records) keys.push_back(record.*key);
    return keys;
}

TEST_F(Rules, HeroesSortSummonableThenOwnedThenTheRest) {
    const std::vector<stCharInfo> heroes = {{.nID = 3, .nLevel = 60, .nPiece = 19},
                                            {.nID = 5, .nGrade = 0, .nLevel = 20},
                                            {.nID = 4, .nGrade = 0, .nLevel = 20},
                                            SeasonedKnight(),
                                            {.nID = 6, .nPiece = 20}};
    // Hero 6 has the 20 pieces needed and comes first; hero 3 is one short and comes last despite
    // level 60. Heroes 4 and 5 share a level, so the lower id goes first.
    EXPECT_THAT(SortedKeys(heroes, NSort::CompCharSortLevel, &stCharInfo::nID), ElementsAre(6, 4, 5, kKnight, 3));
    // By power the knight's 270 puts it ahead of the other owned heroes, though its level is
    // lower.
    EXPECT_THAT(SortedKeys(heroes, NSort::CompCharSortPower, &stCharInfo::nID), ElementsAre(6, kKnight, 4, 5, 3));
}

TEST_F(Rules, ItemsThatFitTheSelectedHeroComeFirstInEveryOrder) {
    const std::vector<stItemInfo> items = {{1, kUnknown},    {2, kRing},      {3, kSword, 4},
                                           {4, kMail, 4, 9}, {5, kFineSword}, {6, kBow, 7}};
    const auto serials = [&](auto before) { return SortedKeys(items, before, &stItemInfo::nSID); };
    // With no hero selected, the items are expected in the order they were given.
    EXPECT_THAT(serials(NSort::CompItemSortNew), ElementsAre(1, 2, 3, 4, 5, 6));

    g_pNMyInfo->m_nSelectHeroNID = kKnight;
    // The bow has the highest grade but is of the wrong weapon kind for the knight, so it stays
    // behind all that fits. The item without a chart row is last in each of these orders.
    EXPECT_THAT(serials(NSort::CompItemSortGrade), ElementsAre(5, 2, 3, 4, 6, 1));
    // Armor comes before accessories, although its kind has the higher number.
    EXPECT_THAT(serials(NSort::CompItemSortType), ElementsAre(3, 5, 4, 2, 6, 1));
    // Mail and sword both have a 4, and the mail's further 9 decides between them.
    EXPECT_THAT(serials(NSort::CompItemSortEnLevel), ElementsAre(4, 3, 5, 2, 6, 1));
    EXPECT_THAT(serials(NSort::CompItemSortNew), ElementsAre(5, 4, 3, 2, 6, 1));
}

TEST_F(Rules, MissionsAndMailPutWhatIsUrgentFirst) {
    const std::vector<stMissionInfo> missions = {{.nID = 1, .eState = MissionState::Rewarded},
                                                 {.nID = 2, .eState = MissionState::NotStarted},
                                                 {.nID = 3, .eState = MissionState::RewardReady},
                                                 {.nID = 4, .eState = MissionState::InProgress}};
    // A reward to collect comes first, then work in progress, then what has not begun; a rewarded
    // mission is done with and goes last.
    EXPECT_THAT(SortedKeys(missions, NSort::CompMissionSort, &stMissionInfo::nID), ElementsAre(3, 4, 2, 1));

    const std::vector<stMailInfo> mail = {{.nIndex = 1, .bExpiring = true}, {.nIndex = 2}, {.nIndex = 3}};
    // Expiring mail leads, and the rest follows from the highest index down.
    EXPECT_THAT(SortedKeys(mail, NSort::CompMailSort, &stMailInfo::nIndex), ElementsAre(1, 3, 2));
}

}  // namespace

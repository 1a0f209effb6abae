// The game passes over an id that leads nowhere without a word, so the sample content is checked for them here.
#include "tests/support/SampleCharts.h"

#include <gmock/gmock.h>

#include <set>

#include "data/GameText.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/MissionTables.h"
#include "data/ModeTables.h"
#include "data/NTblPartyBuff.h"
#include "data/RewardTables.h"
#include "data/SkillTables.h"
#include "data/TextTables.h"
#include "data/WorldTables.h"

namespace {

// GoogleTest builds a new fixture object for each test, so the charts are loaded again before
// every one and no test depends on what another did to the tables.
class SampleCharts : public testing::Test {
protected:
    SampleCharts() { test::LoadSampleCharts(); }
};

// An id that is not positive stands for none.
template <class Table>
void ExpectLeadsTo(const Table* table, int id, int fromRow) {
    // The sign is tested first, so the table is not asked about an id of 0 or below. A failed
    // expectation does not end the test, so one run reports every dangling id together with the
    // row that holds it.
    EXPECT_TRUE(id <= 0 || table->GetRecord(id)) << "row " << fromRow << " refers to " << id;
}

// The name functions are passed as plain pointers, so each must take the row's key and return a
// std::string by value.
template <class Table>
void ExpectAllNamed(const Table* table, std::string (*name)(int)) {
    // Without this an empty table would pass, as the loop below would have nothing to check.
    EXPECT_GT(table->GetCount(), 0);
    for (const auto& row : *table) EXPECT_NE(name(row.Key()), "") << row.Key();
}

TEST_F(SampleCharts, EverythingHasItsName) {
    ExpectAllNamed(g_pNTblHero, HeroName);
    ExpectAllNamed(g_pNTblSkill, SkillName);
    ExpectAllNamed(g_pNTblItem, ItemName);
    ExpectAllNamed(g_pNTblMap, MapName);
    ExpectAllNamed(g_pNTblCave, CaveName);
    ExpectAllNamed(g_pNTblMission, MissionName);
    ExpectAllNamed(g_pNTblPartyBuff, PartyBuffName);
    ExpectAllNamed(g_pNTblBossRaid, BossRaidName);
    ExpectAllNamed(g_pNTblVip, VipBenefits);
    ExpectAllNamed(g_pNTblLoadTip, LoadTipText);
    ExpectAllNamed(g_pNTblSingleMode, SingleModeTitle);
    ExpectAllNamed(g_pNTblSingleMission, SingleMissionDescription);
}

TEST_F(SampleCharts, EveryIdLeadsToARow) {
    for (const TblHero& hero : *g_pNTblHero) {
        for (const int item : {hero.weaponId, hero.armorId, hero.accessoryId, hero.jewelId}) {
            ExpectLeadsTo(g_pNTblItem, item, hero.heroId);
        }
        for (const int attack : hero.attackId) ExpectLeadsTo(g_pNTblSkill, attack, hero.heroId);
        for (const int skill : hero.skillId) ExpectLeadsTo(g_pNTblSkill, skill, hero.heroId);
    }
    for (const TblSkill& skill : *g_pNTblSkill) {
        // Just the next link is looked up. As the loop visits every skill, whole chains are
        // covered without being followed.
        ExpectLeadsTo(g_pNTblSkill, skill.nextSkillId, skill.skillId);
        ExpectLeadsTo(g_pNTblSkillAttr, skill.attrId, skill.skillId);
    }
    for (const TblSkillAttr& attr : *g_pNTblSkillAttr) {
        ExpectLeadsTo(g_pNTblSkillAttr, attr.nextAttrId, attr.attrId);
        ExpectLeadsTo(g_pNTblBuff, attr.buffId, attr.attrId);
        ExpectLeadsTo(g_pNTblString, attr.descStringId, attr.attrId);
    }
    for (const TblPartyBuff& set : *g_pNTblPartyBuff) {
        for (const int buff : {set.buffId1, set.buffId2}) ExpectLeadsTo(g_pNTblBuff, buff, set.partyBuffId);
    }
    for (const TblMap& city : *g_pNTblMap) ExpectLeadsTo(g_pNTblHero, city.bossHeroId, city.mapId);
    for (const TblBossRaid& raid : *g_pNTblBossRaid) ExpectLeadsTo(g_pNTblHero, raid.bossHeroId, raid.raidId);
    for (const TblWeekBattle& battle : *g_pNTblWeekBattle) {
        ExpectLeadsTo(g_pNTblHero, battle.bossHeroId, battle.weekBattleId);
    }
}

TEST_F(SampleCharts, PlayableHeroesComeFirstAndCanUseTheirKit) {
    // Turns true at the first hero with a negative bookIndex. Indexes 0, 1, -1 pass, while 0, -1,
    // 2 fail at the third hero, because a playable one follows the end of the codex.
    bool codexEnded = false;
    for (const TblHero& hero : *g_pNTblHero) {
        SCOPED_TRACE(hero.heroId);
        if (hero.bookIndex < 0) {
            codexEnded = true;
            continue;
        }
        EXPECT_FALSE(codexEnded);
        // Both records are read directly, so a playable hero needs a weapon and an armor that have
        // rows; having none is no option here.
        EXPECT_EQ(g_pNTblItem->GetRecord(hero.weaponId)->subKind, hero.weaponKind);
        EXPECT_EQ(g_pNTblItem->GetRecord(hero.armorId)->subKind, hero.armorKind);

        // The AI takes ids up to 100 for attacks, and tells skills apart by their hundreds.
        EXPECT_THAT(hero.attackId, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(100))));
        // The 0 put in beforehand makes a skill id below 100 fail, an unset one included. Ids 310
        // and 350 clash as well, since both give 3.
        std::set<int> hundreds = {0};
        for (const int skill : hero.skillId) EXPECT_TRUE(hundreds.insert(skill / 100).second) << skill;
    }
}

}  // namespace

/*
 * Checks how a battle character's numbers are made up and how they change over time: level, grade,
 * equipment and set bonuses first, then the buff list that modifies them. Veteran builds one hero
 * record that can be fed in as the player's or as an enemy's, so that ExpectVeteran can hold both
 * to the same totals. The game mode, tables and records are shared globals, and tests set them
 * before asking for a character because its starting values come from them.
 */
#include "data/ItemTables.h"
#include "tests/battle/FightFixture.h"

namespace {

class Attributes : public test::FightTest {
protected:
    static constexpr int kCharm = 9001;
    static constexpr int kJumpOption = 900;

    void SetUp() override {
        FightTest::SetUp();
        TblItem charm;
        charm.itemId = kCharm;
        charm.kind = ItemKind::Accessory;
        charm.statType = StatType::CoolTimeReduction;
        charm.baseValue = 10;
        // Plus 2 adds the first two entries to the base, 10 + 2 + 3 = 15, which reads as 1.5 in
        // the stats; the 50 would show at once if one step too many were added.
        charm.levelValue = {2, 3, 50};
        g_pNTblItem->AddTable(charm);
        g_pNTblItemEnOption->AddTable({kJumpOption, StatType::ExtraJumps});
    }

    // Level 11 and grade 2: 10 x (45, 4, 6) for the levels and (80, 10, 10) + (160, 10, 20) for the grades.
    template <class Hero>
    static Hero Veteran() {
        Hero hero;
        hero.nID = kKnight;
        hero.nLevel = 11;
        hero.nGrade = 2;
        // A stored level of 0 stands for the hero's own level, so 2103 reads back as 11, while 13
        // is kept although it is above that level.
        hero.SkillInfo = {{{2103, 0}, {2201, 13}, {2301, 0}}};
        auto& charm = hero.EquipItem[EquipSlot::Accessory];
        charm.nID = kCharm;
        charm.nPlus = 2;
        charm.nOption = {kJumpOption};
        charm.nOptionValue = {1};
        return hero;
    }

    static void ExpectVeteran(const NObject_Character& hero) {
        // From a base of 10000 HP, 100 SP and 1000 attack: 10000 + 450 + 240, 100 + 40 + 20 and
        // 1000 + 60 + 30.
        EXPECT_EQ(hero.GetCurHp(), 10690);
        EXPECT_EQ(hero.GetCurSp(), 160);
        EXPECT_EQ(hero.GetStats().attack, 1090);
        EXPECT_EQ(hero.GetStats().coolTimeReduction, 1.5f);
        EXPECT_EQ(hero.GetStats().maxJumps, 3);
        EXPECT_EQ(hero.GetSkillAttrID(2103), 11);
        EXPECT_EQ(hero.GetSkillAttrID(2201), 13);
    }
};

TEST_F(Attributes, AHeroHasTheSameNumbersOnEitherSide) {
    g_pNMyInfo->AddCharInfo(Veteran<stCharInfo>());
    ExpectVeteran(*Leader());

    g_pNStage->SetGameMode(eGAME_MODE::Arena);
    auto snapshot = Veteran<stHeroInfo>();
    snapshot.nUID = 33;
    g_pNMyInfo->AddEnemyHeroInfo(snapshot);
    ExpectVeteran(*Foe(600, kKnight, 33));
}

TEST_F(Attributes, AMonsterTakesTheStagesLevelAndItsRowsGradeAndEquipment) {
    TblHero row = PlainFighter(903);
    row.defaultGrade = 1;
    row.accessoryId = kCharm;
    g_pNTblHero->AddTable(row);
    g_pNMyInfo->m_nUserLevel = 3;
    g_pNStage->SetGameMode(eGAME_MODE::World);

    const NObject_Character* monster = Foe(600, 903);
    EXPECT_EQ(monster->GetCurHp(), 10000 + 2 * 45 + 80);
    // The row names the charm without plus or option, so it gives its bare 10, read as 1, and the
    // jumps stay at 2.
    EXPECT_EQ(monster->GetStats().coolTimeReduction, 1);
    EXPECT_EQ(monster->GetStats().maxJumps, 2);
}

TEST_F(Attributes, ACompletedSetGivesItsBuffOnce) {
    g_pNTblPartyBuff->AddTable(
        {.partyBuffId = 900, .setGroup = 900, .buffId1 = kFlatAttack, .member = {kKnight, -1, -1, -1}});
    g_pNMyInfo->AddCharInfo(Veteran<stCharInfo>());
    g_pNMyInfo->SetPartyNID(0, kKnight);
    g_pNCharMgr->UpdateMyPartySetBuff();

    NObject_Character* hero = Leader();
    // Another recalculation after the hero has entered must not add the set's 15 attack again.
    hero->CalculateStatus();
    EXPECT_EQ(hero->GetStats().attack, 1090 + 15);
}

TEST_F(Attributes, WoundsAreCarriedFromFloorToFloorInTheHellDifficulty) {
    g_pNStage->SetGameMode(eGAME_MODE::HellGateHell);
    EXPECT_EQ(Leader()->GetCurHp(), 10000);
    EXPECT_EQ(g_pNMyInfo->GetHeroStatusInfoID(kKnight)->nHP, 10000);
    // Overwrites what the first hero's entry recorded, so that the next Leader call has to start
    // from these wounds.
    g_pNMyInfo->SetHeroStatusInfo(kKnight, 1234, 5);
    const NObject_Character* hero = Leader();
    EXPECT_EQ(hero->GetCurHp(), 1234);
    EXPECT_EQ(hero->GetCurSp(), 5);
}

TEST_F(Attributes, RegenerationTicksEveryFourSecondsAndRaisesNoDead) {
    NObject_Character* foe = Foe();
    Boost(foe, StatType::HpRegen, 30);
    Boost(foe, StatType::SpRegen, 7);
    NBattleAttribute& attributes = *foe;
    attributes.Update(0);
    foe->SetCurHp(100);
    foe->SetCurSp(0);

    attributes.Update(3.5f);
    EXPECT_EQ(foe->GetCurHp(), 100);
    attributes.Update(0.5f);
    EXPECT_EQ(foe->GetCurHp(), 130);
    // At no HP the tick adds nothing, or the dead would rise, yet SP still grows by 7 a tick, from
    // 0 to 14.
    foe->SetCurHp(-5);
    attributes.Update(4);
    EXPECT_EQ(foe->GetCurHp(), 0);
    EXPECT_EQ(foe->GetCurSp(), 14);
}

using Buffs = test::FightTest;

TEST_F(Buffs, FlatBonusesComeFirstAndPercentagesCompound) {
    NObject_Character* hero = Leader();
    NBuff& buffs = hero->GetBuffs();
    g_pNTblBuff->AddTable({.buffId = 900, .buffKind = BuffKind::AttackUp, .value = 10});
    buffs.InitAddBuff(kAttackUp);
    buffs.InitAddBuff(900);
    EXPECT_EQ(hero->GetStats().attack, 1430);

    // This call lists the buff without refreshing the stats; its 15 shows only when the next
    // InitAddBuff recalculates them.
    buffs.AddBuff(0, kFlatAttack, 0, true);
    EXPECT_EQ(hero->GetStats().attack, 1430);
    buffs.InitAddBuff(kSlow);
    EXPECT_EQ(hero->GetStats().attack, 1450);  // 1015, 1319, 1450
    EXPECT_EQ(hero->GetRunSpeed(), 150);

    // One index lies just below the stat slots and one just past them; neither may spill into the
    // attack or speed checked below.
    Boost(hero, static_cast<StatType>(-1), 99);
    Boost(hero, static_cast<StatType>(kStatusSlotCount), 99);
    buffs.Update(1000);
    // The 30 percent and the slow have run out, leaving 1015 x 1.1 = 1116.5, cut to 1116.
    EXPECT_EQ(hero->GetStats().attack, 1116);
    EXPECT_EQ(hero->GetRunSpeed(), 300);
}

TEST_F(Buffs, PoisonTicksRestartsAndNeverKills) {
    NObject_Character* foe = Foe();
    NBuff& buffs = foe->GetBuffs();
    const auto pass = [&](int seconds) {
        for (int i = 0; i < seconds * 2; ++i) buffs.Update(0.5f);
    };
    // A fifth of the hit each second, for six seconds.
    buffs.OnAddBuff(0, kPoison, 400);
    pass(4);
    EXPECT_EQ(foe->GetCurHp(), 10000 - 4 * 80);
    // A second dose replaces the first instead of queuing beside it: six new ticks of 200, and the
    // two left at 80 are dropped.
    buffs.OnAddBuff(0, kPoison, 1000);
    EXPECT_EQ(buffs.GetBuffIdx(1), nullptr);
    pass(9);
    EXPECT_EQ(foe->GetCurHp(), 10000 - 4 * 80 - 6 * 200);
    EXPECT_EQ(buffs.GetBuff(kPoison), nullptr);

    buffs.OnAddBuff(0, kPoison, 100000);
    pass(3);
    EXPECT_EQ(foe->GetCurHp(), 1);
}

TEST_F(Buffs, AStunTakesTheKeysAndASilenceOnlyTheAttacks) {
    NObject_Character* hero = Leader();
    hero->SetGoRight(true);
    hero->GetBuffs().InitAddBuff(kStun);
    hero->SetGoLeft(true);
    hero->SetGoJump(true);
    EXPECT_FALSE(hero->IsPushedKey());
    EXPECT_TRUE(hero->IsStand());

    RunSeconds(2.1f);
    hero->GetBuffs().InitAddBuff(kSilence);
    hero->SetGoAttack(true);
    EXPECT_FALSE(hero->FireSkill(hero->GetSkillID(0)));
    hero->SetGoRight(true);
    EXPECT_TRUE(hero->IsRun());
}

TEST_F(Buffs, InRealTimeOnlyTheServerChangesTheList) {
    g_pNStage->SetGameMode(eGAME_MODE::Colloseum);
    NObject_Character* peer = Foe(600, kDummy, 8);
    NBuff& buffs = peer->GetBuffs();
    buffs.OnAddBuff(kOwnUid, kPoison, 400);
    EXPECT_EQ(buffs.GetBuff(kPoison), nullptr);

    buffs.OnRecvAddBuff(kOwnUid, kPoison, 400);
    // A minute is far beyond the poison's six seconds, yet the entry neither ticks nor expires
    // until the server's removal arrives.
    buffs.Update(60);
    EXPECT_NE(buffs.GetBuff(kPoison), nullptr);
    EXPECT_EQ(peer->GetCurHp(), 10000);
    buffs.OnRecvDellBuff(kPoison, false);
    EXPECT_EQ(buffs.GetBuff(kPoison), nullptr);
}

}  // namespace

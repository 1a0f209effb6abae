// Whom skills reach, the pool, set bonuses, and what enemies drop.
#include <numeric>

#include "battle/stage/NObject_Item.h"
#include "net/realtime/wire/FieldDatagrams.h"
#include "tests/battle/StageFixture.h"
#include "tests/support/SampleCharts.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kOgre = 111;

class Characters : public test::StageTest {
protected:
    static int AddSkill(SkillArea area, int targetCount = 0) {
        const TblSkill skill{.skillId = 7000 + ToInt(area),
                             .hitType = area,
                             .damagePercent = 100,
                             .targetMode = SkillTargetMode::WithBonusTargets,
                             .targetCount = targetCount,
                             .range = 400};
        g_pNTblSkill->AddTable(skill);
        return skill.skillId;
    }

    static std::vector<int> TargetUids(const NObject_Character* caster, SkillArea area) {
        std::vector<stCharWithDist> targets;
        g_pNCharMgr->GetTargetList(caster, AddSkill(area), targets, true);
        std::vector<int> uids;
        for (const stCharWithDist& target : targets) uids.push_back(target.character->GetUID());
        return uids;
    }

    // Reads items by index up to the first null, then clears the manager so that the next batch is
    // counted alone. A box appears as 0 because it holds no gold.
    static std::vector<int> TakeDrops() {
        std::vector<int> values;
        for (int i = 0; const NObject_Item* item = g_pNItemMgr->GetItemIdx(i); ++i) values.push_back(item->GetGold());
        g_pNItemMgr->Clear();
        return values;
    }
};

TEST_F(Characters, ASkillReachesItsAreaNearestFirst) {
    NObject_Character* caster = Leader(1000);
    Ally(1010, kDummy, 20);
    // Foe 1 stands exactly at the range of 400 and still counts, while foe 2, one unit further, is
    // reached only by Burst, whose list is not sorted by distance.
    Foe(1400, kDummy, 1);
    Foe(1401, kDummy, 2);
    Foe(1200, kDummy, 3);
    Foe(800, kDummy, 4);
    // Raised to 700, foe 5 drops out of the Level areas; the immune foe 6 and the dead foe 8 are
    // missing from every list here.
    Foe(1100, kDummy, 5)->setPositionY(700);
    Foe(1050, kDummy, 6)->GetBuffs().InitAddBuff(kImmune);
    Foe(1050, kDummy, 8)->SetCurHp(0);

    EXPECT_THAT(TargetUids(caster, SkillArea::FrontLevel), ElementsAre(3, 1));
    EXPECT_THAT(TargetUids(caster, SkillArea::Front), ElementsAre(5, 3, 1));
    // Around the caster, 400 away is too far although the front areas reach it. Foes 3 and 4 tie
    // at 200 and keep the order they entered in.
    EXPECT_THAT(TargetUids(caster, SkillArea::TargetedAroundLevel), ElementsAre(3, 4));
    EXPECT_THAT(TargetUids(caster, SkillArea::Burst), ElementsAre(1, 2, 3, 4, 5));
    caster->SetDir(Facing::Left, false);
    EXPECT_THAT(TargetUids(caster, SkillArea::Front), ElementsAre(4));
    // In this mode the caster's own ally becomes a target too, and at 10 away it comes first.
    g_pNStage->SetGameMode(Mode::Colloseum);
    EXPECT_THAT(TargetUids(caster, SkillArea::Around), ElementsAre(20, 5, 3, 4));
}

TEST_F(Characters, ABlowHitsAsManyAsItMayAndPassesOverThoseJustHit) {
    NObject_Character* caster = Leader();
    // One target from the row and one from the stat allow two hits per call, so 600 and 700 are
    // struck before 800.
    Boost(caster, StatType::BonusTargets, 1);
    const std::array foes = {Foe(800), Foe(600), Foe(700)};
    const int skill = AddSkill(SkillArea::Front, 1);
    const auto isHurt = [&](int foe) { return foes[foe]->GetCurHp() < foes[foe]->GetMaxHp(); };

    EXPECT_TRUE(g_pNCharMgr->ProcCollisionByOnlyDist(skill, caster));
    EXPECT_TRUE(!isHurt(0) && isHurt(1) && isHurt(2));

    // The two just hit are skipped without using up the count, which starts again at 2: the foe at
    // 800 takes one and leaves 1.
    EXPECT_TRUE(g_pNCharMgr->ProcCollisionByOnlyDist(skill, caster));
    EXPECT_TRUE(isHurt(0));
    EXPECT_EQ(caster->GetSkillTargetCount(), 1);
}

TEST_F(Characters, APeerMayNameAnEffectButNoPath) {
    Leader();
    Foe(600, kDummy, 50);
    RunFrames(1);
    // Returns how many nodes the datagram added, so 0 means that no effect was attached.
    const auto effectsAfter = [](std::string_view fileName) {
        udpSetTargetEffect_t datagram;
        datagram.header.nSenderUID = 50;
        datagram.nTargetUID = kOwnUid;
        datagram.fileName.Set(fileName);
        const int before = g_pNMapMgr->GetCharNode()->getChildrenCount();
        g_pNCharMgr->CreateTargetSkillEffectByUdp(&datagram);
        return g_pNMapMgr->GetCharNode()->getChildrenCount() - before;
    };
    EXPECT_EQ(effectsAfter("coin_gold.nani"), 1);
    EXPECT_EQ(effectsAfter("../resources/coin_gold.nani"), 0);
    EXPECT_EQ(effectsAfter("/dev/zero"), 0);
}

TEST_F(Characters, EmptyPlacesCompleteNoSetBonus) {
    constexpr int kHeroOfClass1 = 1;
    constexpr int kHeroOfClass0 = 4;
    // The row wants classes 1 and 0. With hero 1 alone, an empty place must not pass for class 0;
    // only hero 4 supplies it.
    test::SetRows(g_pNTblPartyBuff,
                  {{.partyBuffId = 1, .matchBy = PartyBuffMatch::HeroClass, .member = {1, 0, -1, -1}}});
    g_pNMyInfo->AddEnemyHeroInfo({.nID = kHeroOfClass1});
    g_pNCharMgr->UpdateEnemyPartySetBuff();
    EXPECT_FALSE(g_pNCharMgr->GetEnemyPartySetBuff().contains(kHeroOfClass1));

    g_pNMyInfo->AddEnemyHeroInfo({.nID = kHeroOfClass0});
    g_pNCharMgr->UpdateEnemyPartySetBuff();
    EXPECT_TRUE(g_pNCharMgr->GetEnemyPartySetBuff().contains(kHeroOfClass1));
}

TEST_F(Characters, GoldFallsInCoinsOfFiftyAndIsCountedOnceAllTheWay) {
    NObject_Character* foe = Foe();
    FixDice(0);
    g_pNItemMgr->CreateGold(foe, 100);
    EXPECT_THAT(TakeDrops(), ElementsAre(50, 50));
    SetRandomSource([] { return 0; });
    g_pNItemMgr->CreateGold(foe, 1);
    EXPECT_THAT(TakeDrops(), ElementsAre(1));

    FixDice(0);
    g_pNItemMgr->CreateGold(foe, 120);
    RunUntil([] {
        // Checked on every pass: a coin has to leave the live sum just as it is banked, or the
        // total would stray from 120 in between.
        EXPECT_EQ(g_pNStage->GetDropMoney() + g_pNItemMgr->GetLiveGold(), 120);
        return !g_pNItemMgr->GetItemIdx(0);
    });
    EXPECT_EQ(g_pNStage->GetDropMoney(), 120);
}

// The amount comes from the chart: a large one falls in a bounded number of coins that still add up to it.
TEST_F(Characters, AHoardFallsInAFewCoins) {
    FixDice(0);
    for (const int amount : {1'000'000, INT_MAX}) {
        g_pNItemMgr->CreateGold(Foe(), amount);
        const std::vector<int> coins = TakeDrops();
        // Coins of fifty would make 20000 pieces out of a million, so their value has to grow with
        // the amount.
        EXPECT_LE(coins.size(), 100u) << amount;
        EXPECT_THAT(coins, testing::Each(testing::Gt(0))) << amount;
        // accumulate adds in int, which has no room above INT_MAX, so only the million's sum is
        // compared.
        if (amount < INT_MAX) {
            EXPECT_EQ(std::accumulate(coins.begin(), coins.end(), 0), amount);
        }
    }
}

TEST_F(Characters, OnlyTheLastBossDropsTheStagesBoxes) {
    g_pNStage->SetGameMode(Mode::World);
    g_pNStage->AddDropItem(1000, eREWARD_TYPE::Item, 1);
    g_pNStage->AddDropItem(1010, eREWARD_TYPE::Item, 1);
    NZoneMgr::PreLoadMob(kOgre, 2);
    g_pNCharMgr->CreatePreLoadMonster(0);
    g_pNCharMgr->CreatePreLoadMonster(1);

    // Each pass takes one of the two preloaded ogres. The first drops no box because another is
    // still waiting; the second, being the last, drops both.
    for (const int boxes : {0, 2}) {
        NObject_Character* boss = Enter(g_pNCharMgr->GetPreLoadMonster(kOgre, {600, kGround}, kGround));
        boss->SetCurHp(0);
        g_pNItemMgr->CreateDropItem(boss);
        EXPECT_EQ(std::ranges::count(TakeDrops(), 0), boxes);
        g_pNCharMgr->RemoveAllChar();
        g_pNCharMgr->Update(0);
    }
    EXPECT_THAT(g_pNCharMgr->GetCharList(), IsEmpty());
    // Monsters once taken do not go back to the pool, so a third request finds none.
    EXPECT_EQ(g_pNCharMgr->GetPreLoadMonster(kOgre, {}, 0), nullptr);
}

}  // namespace

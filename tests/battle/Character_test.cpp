/*
 * Drives single battle characters through the orders that a player, a script or a remote peer
 * would give, and checks the state, position and numbers that result. Most tests place characters
 * with Leader, Ally or Foe, adjust stats through Boost or added table rows, give an order, let
 * frames run and read the outcome. The stage, the managers and the tables are shared globals, so
 * skill rows made up here get ids of their own. At thirty frames a second, a normal run covers 10
 * units a frame.
 */
#include <limits>

#include "battle/effects/NObject_Effect_Atk.h"
#include "battle/objects/stCharWithDist.h"
#include "core/NGameConfig.h"
#include "tests/battle/FightFixture.h"
#include "ui/toolkit/animation/NVrCallback.h"
#include "ui/toolkit/animation/NZtAniAction.h"

namespace {

using testing::ElementsAre;
using Character = test::FightTest;

TEST(BattleObject, ScalesByItsBaseAndFadesBackFromAFlash) {
    const auto object = engine::Make<NObject>();
    object->InitObject(ObjectKind::Scenery);
    object->setScale(2);
    object->SetBaseScale(0.5f);
    // Scale and base scale are kept apart: getScaleXY returns the plain (4, 2), and the getRet
    // calls multiply by the base, 4 x 0.5 = 2 and 2 x 0.5 = 1.
    object->setScaleX(4);
    EXPECT_EQ(object->getScaleXY(), engine::Vec2(4, 2));
    EXPECT_EQ(object->getRetScaleX(), 2);
    EXPECT_EQ(object->getRetScaleY(), 1);

    // Half a second of full colour, then a one-second fade to white. The step that uses up the
    // hold already counts towards the fade, so green is 55 + 200 x 0.25 = 105 after the second
    // quarter, and 0.75 more completes it.
    object->SetColorEffect({255, 55, 55}, 0.5f, 1);
    object->Update(0.25f);
    EXPECT_EQ(object->getColor().g, 55);
    object->Update(0.25f);
    EXPECT_EQ(object->getColor().g, 105);
    object->Update(0.75f);
    EXPECT_EQ(object->getColor(), engine::kWhite);
}

TEST_F(Character, RunsAtItsSpeedAndStopsAtTheEdge) {
    NObject_Character* hero = Leader(500);
    hero->SetGoRight(true);
    RunFrames(30);
    EXPECT_NEAR(hero->getPositionX(), 800, 0.01);
    hero->SetGoLeft(true);
    // Four seconds would cover 1200 units from 800, so the hero has to be held at the left edge.
    RunSeconds(4);
    EXPECT_EQ(hero->getPositionX(), 0);
    hero->ClearControl();
    EXPECT_TRUE(hero->IsStand());

    // A walk of 150 units takes 15 frames, so it is still on after 10 and has ended by itself
    // within 20.
    hero->RunByScript(ScriptWalkOrigin::MainPlayer, 150);
    RunFrames(10);
    EXPECT_TRUE(hero->IsRun());
    RunFrames(10);
    EXPECT_TRUE(hero->IsStand());
    EXPECT_EQ(hero->getPositionX(), 150);
}

TEST_F(Character, JumpsTwiceAndNotAgainBeforeItLands) {
    NObject_Character* hero = Leader();
    EXPECT_TRUE(hero->FireJump(false));
    EXPECT_EQ(hero->GetMotState(), MotionState::JumpUp);
    RunUntil([&] { return hero->GetMotState() == MotionState::Fall; });
    // The first frame moves at the full 700 and the twelfth at 40; these sum to 4440, which at
    // thirty frames a second is 148. The speed is then negative and the fall begins.
    EXPECT_NEAR(hero->getPositionY(), kGround + 148, 0.1);  // 12 frames from 700 a second, less 60 each

    EXPECT_TRUE(hero->FireJump(false));
    EXPECT_EQ(hero->GetMotState(), MotionState::DoubleJump);
    EXPECT_FALSE(hero->FireJump(true));
    EXPECT_FALSE(hero->FireSkill(hero->GetSkillID(0)));
    RunUntil([&] { return hero->IsStand(); });
    EXPECT_EQ(hero->getPositionY(), kGround);
    EXPECT_TRUE(hero->FireJump(false));
}

TEST_F(Character, AHeldAttackKeyRunsThroughTheChainAndAPauseRestartsIt) {
    NObject_Character* hero = Leader();
    std::vector<int> attacks;
    hero->SetGoAttack(true);
    RunUntil([&] {
        const int attack = hero->GetCurSkillID();
        // Records changes only, since one attack stays current for many frames; the fourth entry
        // shows the chain wrapping from 13 to 11.
        if (attack > 0 && (attacks.empty() || attacks.back() != attack)) attacks.push_back(attack);
        return attacks.size() == 4;
    });
    EXPECT_THAT(attacks, ElementsAre(11, 12, 13, 11));
    EXPECT_FALSE(hero->SetMotState(MotionState::Fall, false));

    // The chain stands at 11, so carrying on would give 12; standing in between makes it 11 again.
    hero->SetGoAttack(false);
    RunUntil([&] { return hero->IsStand(); });
    hero->SetGoAttack(true);
    EXPECT_EQ(hero->GetCurSkillID(), 11);
}

// Every trigger of an action serves the held keys; only the cancel trigger lets them cut the attack short.
TEST_F(Character, EveryTriggerServesTheHeldKeys) {
    NObject_Character* hero = Leader();
    ASSERT_TRUE(hero->FireAttack(false));
    hero->SetGoLeft(true);
    // Turns the hero back by hand so that the held left key has something to change when the
    // trigger arrives.
    hero->SetDir(Facing::Right, false);

    hero->OnVrAniTrigger(stVrEvent{.value = 0});
    EXPECT_EQ(hero->GetDir(), Facing::Left);
    EXPECT_EQ(hero->GetMotState(), MotionState::Attack);
    hero->OnVrAniTrigger(stVrEvent{.value = 10000});
    EXPECT_TRUE(hero->IsRun());
}

TEST_F(Character, ASkillNeedsItsReducedCostAndItsCoolDown) {
    // 20 SP and 5 seconds.
    NObject_Character* hero = Leader();
    const int skillId = hero->GetSkillID(0);
    // 20 less 12 percent is 17.6, cut to 17, so 16 SP are one short. The cool-down stat counts
    // tenths of a second: 15 turns 5 seconds into 3.5.
    Boost(hero, StatType::SpCostReduction, 12);
    Boost(hero, StatType::CoolTimeReduction, 15);
    hero->SetCurSp(16);
    EXPECT_FALSE(hero->FireSkill(skillId));
    hero->SetCurSp(17);
    hero->FireAttack(false);
    EXPECT_TRUE(hero->FireSkill(skillId));
    EXPECT_EQ(hero->GetCurSp(), 0);
    EXPECT_EQ(hero->GetSkillCooltime(skillId), 3.5f);

    // Refills SP so that only the cool-down can refuse; 3.3 seconds are too few and 3.6 are
    // enough.
    hero->SetCurSp(100);
    RunSeconds(3.3f);
    EXPECT_FALSE(hero->FireSkill(skillId));
    RunSeconds(0.3f);
    EXPECT_TRUE(hero->FireSkill(skillId));
}

// A chart row may name an action that the character's action file lacks, which would never end: such a skill or
// attack is refused, and the character goes on running and striking.
TEST_F(Character, ASkillOrAttackWhoseActionTheFileLacksIsRefused) {
    constexpr int kMissingAction = 999;
    const struct {
        const char* what;
        bool skill;
    } cases[] = {{"skill", true}, {"attack", false}};
    int skillId = 97300;
    float x = 200;
    for (const auto& [what, skill] : cases) {
        NObject_Character* hero = Ally(x += 600);
        // Guards the premise: if the file had this action, the refusals below would prove nothing.
        ASSERT_FALSE(hero->GetAniZtAction()->GetZtAction(kMissingAction)) << what;
        const int attackId = hero->GetAttackID(0);
        TblSkill row = *g_pNTblSkill->GetRecord(skill ? hero->GetSkillID(0) : attackId);
        row.skillId = ++skillId;
        row.actionId = kMissingAction;
        g_pNTblSkill->AddTable(row);
        hero->SetCurSp(100);
        if (skill) {
            hero->SetSkillID(0, row.skillId, 0);
            EXPECT_FALSE(hero->FireSkill(row.skillId)) << what;
            EXPECT_EQ(hero->GetCurSp(), 100) << what;
        } else {
            hero->SetAttackID(0, row.skillId);
            EXPECT_FALSE(hero->FireAttack(false)) << what;
            // Puts the real attack back, because the blow at the end of the loop starts from this
            // slot.
            hero->SetAttackID(0, attackId);
        }
        RunSeconds(2);
        EXPECT_TRUE(hero->IsStand()) << what;
        const float before = hero->getPositionX();
        hero->SetGoLeft(true);
        RunFrames(10);
        EXPECT_LT(hero->getPositionX(), before) << what;
        hero->ClearControl();
        EXPECT_TRUE(hero->FireAttack(false)) << what;
        RunSeconds(2);
    }
}

// A skill never gives SP back: a cost below nothing, from the chart or from a saving of more than the whole, is free.
TEST_F(Character, ASkillCostsNothingWhenItsCostFallsBelowNothing) {
    const struct {
        const char* what;
        int cost;
        int saving;  // percent
    } cases[] = {
        {"the lowest cost", std::numeric_limits<int>::min(), 0},
        {"a negative cost", -50, 0},
        {"a saving of more than the cost", 20, 150},
    };
    int skillId = 7000;
    float x = 300;
    for (const auto& [what, cost, saving] : cases) {
        // A fresh ally per case keeps one case's saving out of the next. 20 less 150 percent would
        // come to -10, which would raise 30 SP to 40.
        NObject_Character* hero = Ally(x += 100);
        TblSkill skill = *g_pNTblSkill->GetRecord(hero->GetSkillID(0));
        skill.skillId = ++skillId;
        skill.spCost = cost;
        g_pNTblSkill->AddTable(skill);
        Boost(hero, StatType::SpCostReduction, saving);
        hero->SetCurSp(30);

        EXPECT_TRUE(hero->FireSkill(skillId)) << what;
        EXPECT_EQ(hero->GetCurSp(), 30) << what;
    }
}

// The chart's count and the stat saturate, as the skill's own count does.
TEST_F(Character, AnAttackOfCountlessTargetsStaysCountless) {
    NObject_Character* hero = Leader();
    Boost(hero, StatType::BonusTargets, 2);
    const auto attack = engine::Make<NObject_Effect_Atk>();
    // The largest int plus the two bonus targets would overflow, so the sum stops at the maximum.
    attack->RefillTargetCount({.targetCount = std::numeric_limits<int>::max()}, hero);
    EXPECT_EQ(attack->GetTargetCount(), std::numeric_limits<int>::max());

    const TblSkill sweep{.skillId = 7100,
                         .hitType = SkillArea::Front,
                         .damagePercent = 100,
                         .targetMode = SkillTargetMode::WithBonusTargets,
                         .targetCount = std::numeric_limits<int>::max(),
                         .range = 400};
    g_pNTblSkill->AddTable(sweep);
    Foe(600);
    EXPECT_TRUE(g_pNCharMgr->ProcCollisionByOnlyDist(sweep.skillId, hero));
    EXPECT_EQ(hero->GetSkillTargetCount(), std::numeric_limits<int>::max() - 1);
}

TEST_F(Character, ASlashReachesTheThreeNearestInFront) {
    NObject_Character* hero = Leader(500);
    // Foe 4 is behind the hero and foe 5, 200 away, is out of reach. The two at 600 tie and keep
    // their order of entry, which makes the ranking 1, 2, 3, 0.
    const std::vector foes = {Foe(630), Foe(560), Foe(600), Foe(600), Foe(450), Foe(700)};
    std::vector<stCharWithDist> targets;
    g_pNCharMgr->GetTargetList(hero, 11, targets, true);
    ASSERT_EQ(targets.size(), 4u);
    for (int rank = 0; int index : {1, 2, 3, 0}) EXPECT_EQ(targets[rank++].character, foes[index]);

    // The fixed roll makes each hit worth 1000. The area holds four foes but the attack strikes
    // three, so the farthest of them, foe 0, is spared.
    FixDice(500);
    hero->FireAttack(false);
    RunUntil([&] { return hero->IsStand(); });
    std::vector<int> hp;
    for (const NObject_Character* foe : foes) hp.push_back(foe->GetCurHp());
    EXPECT_THAT(hp, ElementsAre(10000, 9000, 9000, 9000, 10000, 10000));
}

TEST_F(Character, AnAutomaticPotionIsDrunkOnceAndABannerHealsTheLiving) {
    constexpr int kHealthPotion = 5001;  // 400 HP
    constexpr int kBanner = 5005;        // 30 %
    NObject_Character* hero = Leader();
    NStage::stItemSlotInfo& slot = *g_pNStage->GetItemSlotInfoIdx(kHpPotionSlot);
    slot = {kHealthPotion, 5, 0};
    g_pNGameConfig->SetAutoPotionHp(50);
    hero->SetAiMode(true);

    // 51 percent is above the threshold of 50. At 1000 the potion is drunk, but not again at 1400,
    // still below the threshold, because the slot is cooling down.
    hero->SetCurHp(5100);
    EXPECT_EQ(slot.nCount, 5);
    hero->SetCurHp(1000);
    EXPECT_EQ(hero->GetCurHp(), 1400);
    EXPECT_EQ(slot.nCount, 4);
    EXPECT_EQ(slot.fCooltime, 10);

    NObject_Character* wounded = Ally(400);
    NObject_Character* fallen = Ally(300);
    NObject_Character* foe = Foe();
    wounded->SetCurHp(1);
    fallen->SetCurHp(0);
    foe->SetCurHp(1);
    hero->FireItemID(kBanner, true);
    EXPECT_EQ(hero->GetCurHp(), 4400);
    EXPECT_EQ(wounded->GetCurHp(), 3001);
    EXPECT_EQ(fallen->GetCurHp(), 0);
    EXPECT_EQ(foe->GetCurHp(), 1);
}

TEST_F(Character, TheLeadPassesOnUntilThePartyIsWipedOut) {
    g_pNMyInfo->SetPartyNID(0, kKnight);
    g_pNMyInfo->SetPartyNID(1, kDummy);
    NObject_Character* hero = Leader();
    NObject_Character* second = Ally(400);
    NObject_Character* foe = Foe();
    // Leaves one point of HP so that the blow kills, then gives the death time to play out before
    // the lead is checked.
    const auto fell = [&](NObject_Character* member) {
        member->SetCurHp(1);
        member->ProcDamageed(kBlow, foe, true);
        RunSeconds(3);
    };
    fell(hero);
    EXPECT_TRUE(second->IsMainPlayer());
    EXPECT_FALSE(g_pNStage->IsGameOver());
    fell(second);
    EXPECT_EQ(g_pNStage->GetGameState(), eGAME_STATE::Lose);
    EXPECT_EQ(foe->GetMotState(), MotionState::Victory);
}

TEST_F(Character, APropPaysForEachHitAndABoxOnlyWhenItBreaks) {
    constexpr int kChest = 151;
    constexpr int kBarrel = 152;
    NObject_Character* hero = Leader();
    NObject_Character* chest = Foe(600, kChest);
    NObject_Character* barrel = Foe(700, kBarrel);
    // Takes attack from 1000 down to 10, so that the barrel outlasts all three blows.
    Boost(hero, StatType::Attack, -990);
    FixDice(500);

    // A blow does not cut the entrance short; the same blow moves the barrel to Hit only once it
    // stands.
    barrel->ProcDamageed(kBlow, hero, true);
    EXPECT_EQ(barrel->GetMotState(), MotionState::Appear);
    barrel->ProcDamageed(kBlow, hero, false);
    RunUntil([&] { return barrel->IsStand(); });
    barrel->ProcDamageed(kBlow, hero, true);
    EXPECT_EQ(barrel->GetMotState(), MotionState::Hit);
    EXPECT_EQ(g_pNItemMgr->GetLiveGold(), 2);

    chest->ProcDamageed(kBlow, hero, true);
    EXPECT_EQ(g_pNItemMgr->GetLiveGold(), 2);
    RunUntil([&] { return chest->GetMotState() == MotionState::Die; });
    // The chest's 50 come on top of the barrel's 2. Coins may already have been collected, so live
    // and banked gold are added.
    EXPECT_EQ(g_pNItemMgr->GetLiveGold() + g_pNStage->GetDropMoney(), 52);
    RunUntil([] { return g_pNCharMgr->GetMonsterLiveCount() == 1; });
}

TEST_F(Character, APeersDatagramsAreOrderedByTheirCounter) {
    constexpr int kLast = std::numeric_limits<int>::max();
    const auto accepted = [](NObject_Character* peer, std::initializer_list<int> counters) {
        std::vector<bool> results;
        for (int counter : counters) results.push_back(peer->SetUdpCount(counter, peer->GetUID()));
        return results;
    };
    g_pNStage->SetGameMode(eGAME_MODE::Colloseum);
    g_pNMyInfo->AddEnemyHeroInfo({.nUID = 8, .nID = kKnight, .nLevel = 1});
    NObject_Character* known = Foe(600, kKnight, 8);
    NObject_Character* stranger = Foe(700, kDummy, 9);
    // For a peer with hero info only a repeat is turned away; an older counter passes.
    EXPECT_THAT(accepted(known, {5, 6, 6, 4, 5}), ElementsAre(true, true, false, true, true));
    EXPECT_THAT(accepted(stranger, {5, 6, 6, 4}), ElementsAre(true, true, false, false));
    // For the stranger the counter must rise, except near the top of int, where it wraps: 2 is
    // refused after kLast - 6 but accepted after kLast - 4.
    EXPECT_THAT(accepted(stranger, {kLast - 6, 2, kLast - 4, 2}), ElementsAre(true, false, true, true));
}

TEST_F(Character, APeersActionsAreReplayedWhateverTheLocalState) {
    g_pNStage->SetGameMode(eGAME_MODE::Colloseum);
    NObject_Character* peer = Foe(600, kDummy, 8);
    // Being 15 units off is tolerated, while 25 is corrected at once.
    peer->SetPositionByUdp(615, kGround);
    EXPECT_EQ(peer->getPositionX(), 600);
    peer->SetPositionByUdp(625, kGround);
    EXPECT_EQ(peer->getPositionX(), 625);

    peer->SetMotState(MotionState::Hit, true);
    // Attack 12 plays straight out of Hit and without 11 before it, and the skill below cuts into
    // that attack in turn.
    peer->FireAttackIDByUdp(12);
    EXPECT_EQ(peer->GetMotState(), MotionState::Attack);
    peer->SetCurSp(5);
    peer->FireSkillIDByUdp(peer->GetSkillID(0));
    EXPECT_EQ(peer->GetMotState(), MotionState::Skill);

    NObject_Character* monster = Foe(900, kDummy, -1);
    monster->SetServerState(ServerMobState::Run, {1000, kGround}, Facing::Left, 500);
    // The later state replaces the earlier: three frames to the right from 1000 give 1030, where
    // the first would have led to 970.
    monster->SetServerState(ServerMobState::Run, {1000, kGround}, Facing::Right, 500);
    RunFrames(3);
    EXPECT_NEAR(monster->getPositionX(), 1030, 0.01);
    monster->SetServerState(ServerMobState::Stop, {1000, kGround}, Facing::Left, 400);
    EXPECT_TRUE(monster->IsStand() && monster->IsFacingLeft());
    EXPECT_EQ(monster->GetCurHp(), 400);
}

}  // namespace

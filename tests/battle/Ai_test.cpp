/*
 * Checks the reader of AI scripts and the decisions `NAi` makes from them in a simulated fight.
 * Most tests put characters on the field, hand one of them a small script through `Script`, and
 * then either ask the AI directly or run frames until the expected action shows. Where chance
 * matters, the dice or the random source is fixed first. The last tests use the sample data
 * instead: a whole party against monsters, then each listed fighter alone with a target.
 */
#include <set>

#include "core/FileMem.h"
#include "sandbox/pack/ByteWriter.h"
#include "tests/battle/FightFixture.h"

namespace {

using enum AiConditionType;
using enum AiActiveType;

stAiFlow Flow(std::vector<stAiCondition> conditions, std::vector<stAiActive> actives, float delay = 0) {
    return {.delay = delay, .actives = std::move(actives), .conditions = std::move(conditions)};
}

std::vector<stAiPhase> Parse(const pack::ByteWriter& bytes) {
    FileMem file(bytes.Data());
    return ReadAiPhases(file);
}

TEST(AiFile, BothLayoutsAreReadAndCountsStayWithinTheData) {
    const auto old =
        Parse(pack::ByteWriter().U16(1).I32(1).I32(4).I32(1).I32(0).I32(0).I32(300).I32(0).I32(1).Float(2).U8(1));
    ASSERT_EQ(old.size(), 1u);
    const stAiFlow& simple = old[0].flows.at(0);
    EXPECT_EQ(simple.conditions.at(0).value, 300);
    EXPECT_EQ(simple.actives.at(0).value, 1);
    // The bytes above hold no 100: the reader supplies the rate for this layout.
    EXPECT_EQ(simple.actives.at(0).rate, 100);
    EXPECT_TRUE(simple.priority && simple.delay == 2);

    constexpr int kAbsurd = 2'000'000'000;
    pack::ByteWriter bytes;
    // Three counts claim two billion entries while the bytes hold a single phase, flow and action.
    // The reader has to stop at the end of the data and still return what it found.
    bytes.U16(2).I32(kAbsurd).I32(0).I32(kAbsurd);
    bytes.I32(0).Float(0.5f).U8(0).I32(1).I32(3).I32(40).I32(kAbsurd).I32(1).I32(-1).I32(70);
    const auto phases = Parse(bytes);
    ASSERT_EQ(phases.size(), 1u);
    ASSERT_EQ(phases[0].flows.size(), 1u);
    const stAiFlow& flow = phases[0].flows[0];
    EXPECT_EQ(flow.conditions.at(0).type, HpAtMost);
    ASSERT_EQ(flow.actives.size(), 1u);
    EXPECT_TRUE(flow.actives[0].type == Move && flow.actives[0].rate == 70);
}

class Ai : public test::FightTest {
protected:
    // Replaces the character's script with a single phase made of `flows`, and returns its AI so
    // that a test can step or question it directly.
    static NAi& Script(NObject_Character* character, std::vector<stAiFlow> flows) {
        character->SetAiMode(true);
        character->SetAiInfo({{.flows = std::move(flows)}});
        return character->GetAi();
    }
};

TEST_F(Ai, ConditionsHoldUpToTheirEdges) {
    NObject_Character* hero = Leader(500);
    hero->SetCurHp(6000);
    hero->SetCurSp(25);
    Foe(650)->SetCurHp(5000);
    Foe(3000);
    // A prop is passed over while other monsters live.
    Foe(510, 152);
    g_pNStage->GetCamera().Init(NCamera::eCAMERA_MOVE_TYPE::FollowPlayer, {}, kDesignSize, 0);
    g_pNStage->GetCamera().SetCameraPos(kDesignSize.center());

    // The foe at 650 is 150 away from the hero, yet the range changes its answer between 299 and
    // 300, so the value spans twice the distance. The prop only 10 away would make 299 hold if it
    // counted. No single foe can have at most 50 and at least 100 percent, so one fitting enemy is
    // enough for each condition. A type that is not known never holds.
    const struct {
        stAiCondition condition;
        bool holds;
    } cases[] = {
        {{EnemyInRange, 300}, true},
        {{EnemyInRange, 299}, false},
        {{NoEnemyInRange, 299}, true},
        {{NoEnemyInRange, 300}, false},
        {{LastActionIs, -1}, true},
        {{HpAtMost, 60}, false},
        {{HpAtMost, 61}, true},
        {{HpAtLeast, 60}, true},
        {{EnemyHpAtMost, 50}, true},
        {{EnemyHpAtMost, 49}, false},
        {{EnemyHpAtLeast, 100}, true},
        {{EnemiesInViewAtMost, 1}, false},
        {{EnemiesInViewAtLeast, 2}, true},
        {{EnemiesInViewAtLeast, 3}, false},
        {{SpAtMost, 25}, true},
        {{SpAtLeast, 26}, false},
        {{GroundEnemyPresent, 1}, true},
        {{GroundEnemyPresent, 0}, false},
        {{AiConditionType{9}, 0}, false},
    };
    for (const auto& [condition, holds] : cases) {
        // Without actions, as only the conditions are asked about.
        const stAiFlow flow = Flow({condition}, {});
        EXPECT_EQ(hero->GetAi().IsAbleFlow(&flow), holds) << ToInt(condition.type) << " " << condition.value;
    }
}

TEST_F(Ai, TheRollPicksAnActionAndARefusedOnePassesOn) {
    NObject_Character* hero = Leader();
    const auto fired = [&](int roll, int first) {
        // Puts the hero back to standing, so that the attack of the previous call does not hold up
        // this decision.
        hero->SetMotState(MotionState::Stand, true);
        FixDice(roll);
        Script(hero, {Flow({}, {{Attack, first, 30}, {Attack, 12, 70}})}).ProcAi(0);
        return hero->GetCurSkillID();
    };
    // The rates 30 and 70 split the roll: 0 to 29 picks the first action, and 30 is the first roll
    // of the second.
    EXPECT_EQ(fired(29, 11), 11);
    EXPECT_EQ(fired(30, 11), 12);
    EXPECT_EQ(fired(10, 2101), 2101);
    // Depends on the line before, which has just used the skill; the refused action hands over to
    // the other one.
    EXPECT_EQ(fired(10, 2101), 12) << "cooling down";
    EXPECT_EQ(fired(10, 1101), 12) << "another hero's skill";
}

TEST_F(Ai, ItTurnsToItsTargetAndWaitsTheFlowsDelay) {
    NObject_Character* hero = Leader(500);
    NAi& ai = Script(hero, {Flow({{EnemyInRange, 600}}, {{Attack, 11}}, 2)});
    // No foe is on the field yet, so the flow's condition fails. The fixed random source makes the
    // idle wait exact.
    SetRandomSource([] { return 60; });
    ai.ProcAi(0);
    EXPECT_FLOAT_EQ(ai.GetWaitTime(), 2.6f);

    Foe(250);
    RunUntil([&] { return hero->GetCurSkillID() == 11; });
    EXPECT_TRUE(hero->IsFacingLeft());
    RunUntil([&] { return hero->IsStand(); });
    // The wait is now the flow's own delay of 2. It may already have run for a frame when the loop
    // notices that the hero stands, hence the tolerance.
    EXPECT_NEAR(ai.GetWaitTime(), 2, kFrame + 0.001);
}

TEST_F(Ai, PhasesChangeAndABadOneStopsTheDecisions) {
    NObject_Character* hero = Leader();
    hero->SetAiMode(true);
    // Phases and flows count from 0. The first phase leads to the second, where `GoToFlow` 2 jumps
    // over attack 11 to attack 12. The flow after that names phase 9, which does not exist, and
    // from then on the hero only stands.
    hero->SetAiInfo({{.flows = {Flow({}, {{GoToPhase, 1}})}},
                     {.flows = {Flow({}, {{GoToFlow, 2}}), Flow({}, {{Attack, 11}}), Flow({}, {{Attack, 12}}),
                                Flow({}, {{GoToPhase, 9}})}}});
    RunFrames(3);
    EXPECT_EQ(hero->GetCurSkillID(), 12);
    RunSeconds(3);
    EXPECT_TRUE(hero->IsStand());
    EXPECT_EQ(hero->GetAi().GetCurFlowActiveType(), None);
}

TEST_F(Ai, SkillsAreNamedByFamilyAndEmptySlotsLeaveAttacksAlone) {
    NObject_Character* hero = Leader();
    // The slot holds 2103 while the script asks for 2101; the last line expects the script to use
    // the one in the slot.
    hero->SetSkillID(0, 2103, 0);
    hero->SetSkillID(2, 0, 0);
    NAi& ai = Script(hero, {Flow({}, {{Attack, 11}}), Flow({}, {{Attack, 2101}})});
    ai.UpdateSkillID();
    RunUntil([&] { return hero->GetCurSkillID() == 11; });
    RunUntil([&] { return hero->GetCurSkillID() == 2103; });
}

TEST_F(Ai, AFollowerTrailsAFarLeaderAndAMonsterWalksIn) {
    g_pNMyInfo->SetPartyNID(0, kKnight);
    g_pNMyInfo->SetPartyNID(1, kDummy);
    NObject_Character* hero = Leader(900);
    NObject_Character* follower = Ally(500);
    follower->SetAiMode(true);
    RunSeconds(1);
    EXPECT_EQ(follower->getPositionX(), 500);
    // At a distance of 400 the follower stayed. One point more sets it walking, and it stops 80
    // behind the leader.
    hero->setPositionX(901);
    RunSeconds(2);
    EXPECT_EQ(follower->getPositionX(), 821);

    NObject_Character* monster = Foe(kFieldWidth + 100);
    Script(monster, {});
    EXPECT_FALSE(monster->GetEverIsInArea());
    RunUntil([&] { return monster->GetEverIsInArea(); });
    EXPECT_EQ(follower->getPositionX(), 821) << "the monster is out of its range";
}

TEST_F(Ai, TheSamplePartyBeatsTheSampleMonsters) {
    for (int slot = 0; slot < kPartySize; ++slot) {
        const int heroId = slot + 1;
        g_pNMyInfo->AddCharInfo(NHelper::GetDefaultCharInfo(heroId, 1));
        g_pNMyInfo->SetPartyNID(slot, heroId);
        (slot == 0 ? Leader(400, heroId) : Ally(400 - 90.0f * slot, heroId))->SetAiMode(true);
    }
    // `x` grows before each use, so the monsters stand at 820, 890 and so on up to 1100. The prop,
    // 152, gets no AI.
    for (float x = 750; int monsterId : {101, 102, 103, 111, 152}) Foe(x += 70, monsterId)->SetAiMode(monsterId != 152);

    RunUntil([] { return g_pNStage->GetComboCount() >= 5; });
    RunFrames(3);
    Screenshot("fighters");
    RunUntil([] { return g_pNStage->IsGameOver(); }, 60);
    EXPECT_TRUE(g_pNStage->IsWin());
}

// Charts, art and scripts must agree, or a fighter stands idle or swings at the air.
class SampleFighter : public Ai, public testing::WithParamInterface<int> {};

TEST_P(SampleFighter, LandsEveryAttackAndSkillOfItsRowByItself) {
    const TblHero& row = *g_pNTblHero->GetRecord(GetParam());
    // Heroes and monsters share one table; a book index below 0 marks a monster. The target is
    // taken from the other side, 700 points away in both cases.
    const bool isHero = row.bookIndex >= 0;
    NObject_Character* target = isHero ? Foe(1500) : Leader(1500);
    NObject_Character* fighter = isHero ? Leader(800, row.heroId) : Foe(2200, row.heroId);
    fighter->SetAiMode(true);
    // The first hit must come from the fighter walking up by itself, before the target is moved
    // for it.
    RunUntil([&] { return target->GetCurHp() < target->GetMaxHp(); });

    // From here on the target is held close, so that each hit lands while its attack is still the last one.
    std::set<int> owed(row.attackId.begin(), row.attackId.end());
    owed.insert(row.skillId.begin(), row.skillId.end());
    // Empty slots in the row hold 0, which is no attack to wait for.
    owed.erase(0);
    int lastUsed = 0;
    RunUntil(
        [&] {
            // The order within a frame matters: note the attack in use, credit it with any damage,
            // and only then heal the target, which wipes the evidence. The last id is remembered
            // because a hit may land when no skill is current any more.
            if (fighter->GetCurSkillID() > 0) lastUsed = fighter->GetCurSkillID();
            if (target->GetCurHp() < target->GetMaxHp()) owed.erase(lastUsed);
            target->setPositionX(fighter->getPositionX() + ForwardSign(fighter->GetDir()) * 90);
            target->GetBuffs().Clear();
            target->FillHpAndSp();
            // Refilled each frame, so that no skill waits for SP and the fighter cannot die early.
            fighter->FillHpAndSp();
            return owed.empty();
        },
        90);
    EXPECT_THAT(owed, testing::IsEmpty());

    // Keeps the object alive after the fight lets go of it, so that `IsLive` can still be asked.
    const engine::Retained<NObject_Character> body = fighter;
    fighter->SetCurHp(1);
    fighter->ProcDamageed(kSureBlow, target, true);
    RunUntil([&] { return !body->IsLive(); });
}

// A fighter is covered only if its id is listed here.
INSTANTIATE_TEST_SUITE_P(Each, SampleFighter, testing::Values(1, 2, 3, 4, 5, 6, 7, 9, 101, 102, 103, 111));

}  // namespace

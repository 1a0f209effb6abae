// The raid bosses apart from their servers: when they think, what their steps skip, and how they walk.
#include "battle/bosses/NObject_Char_Boss_Doctor.h"
#include "battle/bosses/NObject_Char_Boss_Golem.h"
#include "battle/effects/NObject_Effect.h"
#include "state/NRaidInfo.h"
#include "tests/battle/FightFixture.h"
#include "ui/toolkit/animation/NVrCallback.h"

namespace {

using Doctor = NObject_Char_Boss_Doctor;
using Golem = NObject_Char_Boss_Golem;
using Boss = NObject_Character_Boss;

// Of the sample raid charts.
constexpr int kGolemHero = 201;
constexpr int kDoctorHero = 202;

class RaidBosses : public test::FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        g_pNStage->SetGameMode(eGAME_MODE::Raid);
        g_pNRaidInfo->m_bHost = false;
    }

    void TearDown() override {
        g_pNRaidInfo->Clear();
        FightTest::TearDown();
    }

    template <class Kind>
    static Kind* Make(int heroId) {
        const auto boss = g_pNCharMgr->CreateBoss(heroId, {1000, kGround}, kGround);
        Enter(boss);
        return dynamic_cast<Kind*>(boss.get());
    }
};

TEST_F(RaidBosses, EachBossThinksOnlyInItsThinkingPhases) {
    struct Case {
        int phase;
        bool doctorThinks;
        bool golemThinks;
    };
    // Phase 101 is the Golem's alone; the Doctor has no phases 14 and 101.
    constexpr Case kCases[] = {
        {Boss::kPhaseShow, false, false},
        {Boss::kPhaseIdle, true, true},
        {Boss::kPhaseWalk, true, true},
        {3, false, false},
        {4, false, false},
        {5, false, false},
        {6, true, false},
        {7, true, false},
        {8, true, false},
        {9, true, false},
        {10, false, false},
        {11, false, false},
        {12, true, true},
        {13, false, false},
        {Boss::kPhaseDeath, false, false},
    };
    Doctor* doctor = Make<Doctor>(kDoctorHero);
    Golem* golem = Make<Golem>(kGolemHero);
    ASSERT_TRUE(doctor && golem);
    EXPECT_FALSE(doctor->GetNeedThink()) << "before its first phase";
    EXPECT_FALSE(golem->GetNeedThink()) << "before its first phase";
    for (const Case& c : kCases) {
        doctor->SetBossPhaseState(c.phase);
        golem->SetBossPhaseState(c.phase);
        EXPECT_EQ(doctor->GetNeedThink(), c.doctorThinks) << "the Doctor in phase " << c.phase;
        EXPECT_EQ(golem->GetNeedThink(), c.golemThinks) << "the Golem in phase " << c.phase;
    }
    golem->SetBossPhaseState(Golem::kFinalAttack);
    EXPECT_FALSE(golem->GetNeedThink());
    golem->SetBossPhaseState(Golem::kRest);
    EXPECT_TRUE(golem->GetNeedThink());
}

TEST_F(RaidBosses, TheHostsDoctorLiesDownAtOnceButStillWaitsForTheEcho) {
    g_pNRaidInfo->m_bHost = true;
    Doctor* doctor = Make<Doctor>(kDoctorHero);
    ASSERT_NE(doctor, nullptr);
    doctor->SetBossPhaseState(Doctor::kChargeBroken);

    doctor->SendPhaseReq(Doctor::kDown);
    EXPECT_EQ(doctor->GetZtActionID(), 9);
    EXPECT_TRUE(doctor->IsWaitingForServer());
    EXPECT_EQ(doctor->GetPhaseState(), Doctor::kChargeBroken);

    // Any other decision goes back to standing first.
    doctor->SetBossPhaseStateFromServer(Boss::kPhaseIdle, -1);
    doctor->SetBossPhaseState(Doctor::kGun);
    doctor->SendPhaseReq(Boss::kPhaseIdle);
    EXPECT_EQ(doctor->GetZtActionID(), 0);
}

TEST_F(RaidBosses, AnEntranceOrARestHoldsTheBossStep) {
    Doctor* doctor = Make<Doctor>(kDoctorHero);
    ASSERT_NE(doctor, nullptr);
    doctor->SetBossPhaseState(Boss::kPhaseShow);
    doctor->SetCurBossAiTimeRandom(1, 1);
    doctor->Update(0.5f);
    EXPECT_FLOAT_EQ(doctor->GetThinkCountdown(), 1.0f);

    doctor->SetBossPhaseState(Boss::kPhaseIdle);
    doctor->Update(0.5f);
    EXPECT_FLOAT_EQ(doctor->GetThinkCountdown(), 0.5f);
}

TEST_F(RaidBosses, ABossThatCannotMoveWaitsOnItsGoalUntilItCan) {
    Doctor* doctor = Make<Doctor>(kDoctorHero);
    ASSERT_NE(doctor, nullptr);
    doctor->SetBossPhaseState(Boss::kPhaseWalk);
    doctor->SetGoal(doctor->getPosition());

    // Nobody moves while the party waits for the boss.
    g_pNStage->SetGameState(eGAME_STATE::RaidWaiting);
    doctor->MoveProc(kFrame);
    EXPECT_EQ(doctor->GetPhaseState(), Boss::kPhaseWalk);

    g_pNStage->SetGameState(eGAME_STATE::Fighting);
    doctor->MoveProc(kFrame);
    EXPECT_EQ(doctor->GetPhaseState(), Boss::kPhaseIdle);
}

TEST_F(RaidBosses, APlayerStruckInTheGolemsHandGetsOverItOnceDropped) {
    Golem* golem = Make<Golem>(kGolemHero);
    NObject_Character* player = Leader(900);
    ASSERT_NE(golem, nullptr);
    engine::Node* ground = player->getParent();
    golem->CheckSpecialTargetFromServer(kOwnUid);
    ASSERT_NE(player->getParent(), ground);

    // A blow while held; its reaction goes on after the player is put down.
    player->SetMotState(MotionState::Hit, true);
    golem->RestoreSpecialTargetFromServer(kOwnUid, false);
    EXPECT_EQ(player->getParent(), ground);
    RunUntil([&] { return player->GetMotState() != MotionState::Hit; }, 3);
}

TEST_F(RaidBosses, AHealParticleBendsByTheWholeDistancesAndAScatterThatIsNeverNegative) {
    struct Case {
        engine::Vec2 to;
        engine::Vec2 bend;
    };
    // From (100, 100); every draw is 1000. With the whole distances a and b, the bend is -(2a + 1000 % (2a + 1)) and
    // 10b + 1000 % (5b + 1), where the remainder takes the sign of the draw.
    const Case kCases[] = {
        {{110.7f, 104.9f}, {-(20 + 13), 40 + 13}},  // 1000 % 21 = 13
        {{89.3f, 95.1f}, {-(-20 + 12), -40 + 12}},  // 1000 % -19 = 12: the boss to the left and below
        {{100.9f, 99.2f}, {0, 0}},                  // no whole distance: both divisors are 1
        {{97, 160}, {-(-6 + 0), 600 + 97}},         // 1000 % -5 = 0, 1000 % 301 = 97
    };
    SetRandomSource([] { return 1000; });
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.to.x << ", " << c.to.y);
        const engine::Vec2 control = Golem::HealControlPoint({100, 100}, c.to);
        EXPECT_EQ(control.x - 100, c.bend.x);
        EXPECT_EQ(control.y - 100, c.bend.y);
    }
}

// The host's later decisions depend on every draw: the roll for the nearest or the farthest player is drawn unless the
// aggro target is there, also when nobody is left to fight.
TEST_F(RaidBosses, TheBossRollsForNearOrFarUnlessItsAggroTargetIsThere) {
    Doctor* doctor = Make<Doctor>(kDoctorHero);
    ASSERT_NE(doctor, nullptr);
    int draws = 0;
    SetRandomSource([&] { return ++draws, 0; });
    stBossBands bands;

    EXPECT_EQ(doctor->GetAgroChar(bands, Boss::kAgroRange), nullptr);
    EXPECT_EQ(draws, 1) << "with nobody there";

    NObject_Character* player = Leader(1300);
    doctor->GetDamage(kOwnUid, 1);
    draws = 0;
    EXPECT_EQ(doctor->GetAgroChar(bands, Boss::kAgroRange), player);
    EXPECT_EQ(draws, 0) << "with the aggro target there";
}

// Only the frame that sends the next missile or meteor ends there; between two the idle host thinks.
TEST_F(RaidBosses, AnIdleHostThinksWhileItsBarrageOrItsMeteorsFall) {
    g_pNRaidInfo->m_bHost = true;
    g_pNStage->SetGameState(eGAME_STATE::Fighting);
    Leader(1300);
    struct Case {
        Boss* boss;
        int shower;
    };
    const Case kCases[] = {{Make<Doctor>(kDoctorHero), Doctor::kBarrage},
                           {Make<Golem>(kGolemHero), Golem::kFinalAttack}};
    for (const auto& [boss, shower] : kCases) {
        ASSERT_NE(boss, nullptr);
        boss->SetBossPhaseStateFromServer(shower, -1);
        boss->OnVrAniTrigger({});
        boss->SetBossPhaseStateFromServer(Boss::kPhaseIdle, -1);
        ASSERT_FALSE(boss->IsWaitingForServer());

        boss->Update(kFrame);
        EXPECT_TRUE(boss->IsWaitingForServer()) << "after phase " << shower;
    }
}

TEST_F(RaidBosses, TheBarrageFliesOnWhenTheNextPhaseComesInTheSameFrame) {
    Doctor* doctor = Make<Doctor>(kDoctorHero);
    Leader(600);
    ASSERT_NE(doctor, nullptr);
    doctor->SetBossPhaseStateFromServer(Doctor::kCharge, -1);
    doctor->SetBossPhaseStateFromServer(Doctor::kBarrage, -1);
    doctor->CreateSpecialMissileFromServer({-300, 0});
    const auto missiles = [&] {
        int live = 0;
        for (const NObject_Effect* effect : g_pNEffectMgr->GetEffects()) {
            live += effect->IsLive() && effect->GetID() == doctor->GetSkillID(1);
        }
        return live;
    };
    ASSERT_EQ(missiles(), 1);

    // Idle, and at once a gun attack, before the barrage's own action has ended.
    doctor->SetBossPhaseStateFromServer(Boss::kPhaseIdle, -1);
    doctor->SetBossPhaseStateFromServer(Doctor::kGun, -1);
    EXPECT_EQ(missiles(), 1);
}

}  // namespace

/*
 * Exercises how a blow turns into damage, push, buffs and death, first as pure arithmetic through
 * combat::Damage and then on live characters through ProcDamageed. The fixture's hero strikes its
 * foe with rigged dice, so that the expected numbers are exact. A plain attack of 1000 at 150 %
 * gives 1500, the base that the later expectations start from. The last tests feed hits from other
 * devices through ProcDamageedByUDP and ProcDamageedByTcp, where the damage or the HP comes with
 * the message instead of being rolled here.
 */
#include <limits>

#include "battle/objects/CombatRules.h"
#include "net/realtime/wire/FieldDatagrams.h"
#include "net/realtime/wire/FieldPackets.h"
#include "state/NRaidInfo.h"
#include "tests/battle/FightFixture.h"

namespace {

// Rounding and the floor make the order of the steps visible. The plain case is 1000 x 150 % - 200
// = 1300, and a critical doubles that to 2600. Among heroes 12 % is left, 312. A spread of -10 %
// acts on the 1500, giving 1350 - 200 = 1150; taken after the defence it would give 1170. Halving
// 333 cuts to 166, so a critical after it gives 332, while doubling first gives 333.
TEST(DamageRules, FollowTheOrderOfTheirSteps) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    const struct {
        const char* what;
        combat::Blow blow;
        combat::Guard guard;
        int damage;
    } cases[] = {
        {"plain", {1000, 150}, {200}, 1300},
        {"critical", {1000, 150, 0, true}, {200}, 2600},
        {"critical among heroes", {1000, 150, 0, true, true}, {200}, 312},
        {"the spread comes before the defence", {1000, 150, -10}, {200}, 1150},
        {"more defence than attack", {100, 100}, {500}, 1},
        {"the floor comes before the doubling", {100, 100, 0, true}, {500}, 2},
        {"at least 1 among heroes", {100, 100, 0, false, true}, {500}, 1},
        {"doubled, then halved", {333, 100}, {0, 0, true, true}, 333},
        {"halved, then critical", {333, 100, 0, true}, {0, 0, false, true}, 332},
        {"the reduction is cut after it is taken off", {333, 100}, {0, 10}, 299},
        {"a forged attack", {kHuge, 300, 10, true}, {-5, 0, true}, kHuge},
    };
    for (const auto& c : cases) EXPECT_EQ(combat::Damage(c.blow, c.guard), c.damage) << c.what;
}

class Damage : public test::FightTest {
protected:
    void SetUp() override {
        // The base SetUp must come first, because it adds the hero and skill rows that Leader, Foe
        // and Strike look up.
        FightTest::SetUp();
        m_Hero = Leader();
        m_Foe = Foe();
        FixDice(500);
    }
    // Returns the damage dealt to the foe. The last argument makes the hit take HP; with false, as
    // in the first test, the victim is pushed but keeps its HP.
    int Strike(int skillId = kBlow) { return m_Foe->ProcDamageed(skillId, m_Hero, true); }

    NObject_Character* m_Hero = nullptr;
    NObject_Character* m_Foe = nullptr;
};

TEST_F(Damage, AHitHurtsInterruptsAndPushesOnlyOnce) {
    Boost(m_Foe, StatType::Defence, 200);
    // The foe is in the middle of an attack, so the hit has a running skill to break off.
    ASSERT_TRUE(m_Foe->FireAttack(false));

    EXPECT_EQ(Strike(), 1300);
    EXPECT_EQ(m_Foe->GetMotState(), MotionState::Hit);
    EXPECT_EQ(m_Foe->GetCurSkillID(), NObject_Character::kNoSkill);
    EXPECT_TRUE(m_Foe->IsHitGuarded());
    EXPECT_FLOAT_EQ(m_Foe->GetDamageDirPow().x, 220);

    // The foe is still guarded from the first hit: HP and combo count go on, 10000 - 2 x 1300 =
    // 7400, but the push stays at 220 instead of adding up.
    EXPECT_EQ(Strike(), 1300);
    EXPECT_FLOAT_EQ(m_Foe->GetDamageDirPow().x, 220);
    EXPECT_EQ(m_Foe->GetCurHp(), 7400);
    EXPECT_EQ(g_pNStage->GetComboCount(), 2);

    RunUntil([&] { return m_Foe->IsStand(); });
    EXPECT_GT(m_Foe->getPositionX(), 600);
    m_Hero->ProcDamageed(kBlow, m_Foe, false);
    EXPECT_FLOAT_EQ(m_Hero->GetDamageDirPow().x, -220);
    EXPECT_EQ(m_Hero->GetCurHp(), 10000);
}

TEST_F(Damage, DodgeAndCriticalTakeRollsBelowTheirChanceAndHeal) {
    Boost(m_Foe, StatType::Dodge, 300);
    Boost(m_Foe, StatType::SpOnDodge, 10);
    Boost(m_Hero, StatType::Critical, 301);
    Boost(m_Hero, StatType::HpOnCritical, 5);
    m_Foe->SetCurSp(0);
    m_Hero->SetCurHp(1000);

    // A roll succeeds only when it is below the chance. 299 is under both 300 and 301, so the
    // plain blow is dodged, while the sure blow cannot be dodged and lands as a critical of 3000.
    // Its heal is 5 % of 10000, from 1000 to 1500.
    FixDice(299);
    EXPECT_EQ(Strike(), 0);
    EXPECT_EQ(m_Foe->GetCurSp(), 10);
    EXPECT_TRUE(m_Foe->IsStand());
    EXPECT_EQ(Strike(kSureBlow), 3000);
    EXPECT_EQ(m_Hero->GetCurHp(), 1500);
    FixDice(301);
    EXPECT_EQ(Strike(), 1500);

    // 300 just misses the dodge and just makes the critical. An attacker at 0 HP gets no heal from
    // it, so a critical cannot revive the dead.
    FixDice(300);
    m_Hero->SetCurHp(0);
    EXPECT_EQ(Strike(), 3000);
    EXPECT_EQ(m_Hero->GetCurHp(), 0);
}

TEST_F(Damage, BuffsAndResistsTurnHitsAside) {
    for (const auto& [buffId, damage] :
         {std::pair(kImmune, 0), {kBlockSwords, 0}, {kStun, 750}, {kDoubleDamage, 3000}}) {
        m_Foe->GetBuffs().InitAddBuff(buffId);
        EXPECT_EQ(Strike(), damage) << buffId;
        EXPECT_TRUE(m_Foe->GetDamageDirPow().isZero()) << buffId;
        // Each buff goes before the next comes, or their effects on the damage would mix.
        m_Foe->GetBuffs().DellBuff(buffId, false);
    }
    // The resist's slot is counted from the first one by the attacker's weapon kind. At 40 a roll
    // of 39 is turned aside and 40 goes through.
    Boost(m_Foe, static_cast<StatType>(ToInt(StatType::FirstWeaponResist) + m_Hero->GetWeaponKind()), 40);
    FixDice(39);
    EXPECT_EQ(Strike(), 0);
    FixDice(40);
    EXPECT_EQ(Strike(), 1500);
}

TEST_F(Damage, ASkillsAttributeWeighsChanceBonusAndResist) {
    // The skill stuns with 150 per mille, and stun is the second kind: (150 + 250) x 75 % = 300.
    const int skillId = m_Hero->GetSkillID(0);
    Boost(m_Hero, static_cast<StatType>(ToInt(StatType::FirstAttrChance) + 1), 250);
    Boost(m_Foe, static_cast<StatType>(ToInt(StatType::FirstAttrResist) + 1), 250);
    const auto stunsAt = [&](int roll) {
        FixDice(roll);
        Strike(skillId);
        return m_Foe->GetBuffs().GetIsBuff(BuffKind::Stun);
    };
    // The failing rolls come first, since a stun once given would still be there for the later
    // checks. Immunity holds even against a roll of 0.
    EXPECT_FALSE(stunsAt(300));
    m_Foe->GetBuffs().InitAddBuff(kStunImmunity);
    EXPECT_FALSE(stunsAt(0));
    m_Foe->GetBuffs().DellBuff(kStunImmunity, false);
    EXPECT_TRUE(stunsAt(299));
}

TEST_F(Damage, TheSteadyDieStandingAndTheAirborneOnLanding) {
    // This third monster is never struck; it is the one still counted alive at the end.
    Foe(3000);
    m_Foe->GetBuffs().InitAddBuff(kSteady);
    m_Foe->SetCurHp(1);
    Strike();
    EXPECT_EQ(m_Foe->GetMotState(), MotionState::Die);

    const engine::Retained<NObject_Character> jumper = Foe(700);
    jumper->SetCurHp(1);
    jumper->FireJump(false);
    // Six frames bring the jumper off the ground before the blow. Although its HP is used up, it
    // stays in the hit motion and dies only on reaching the ground.
    RunFrames(6);
    jumper->ProcDamageed(kBlow, m_Hero, true);
    RunFrames(2);
    EXPECT_EQ(jumper->GetMotState(), MotionState::Hit);
    RunUntil([&] { return jumper->GetMotState() == MotionState::Die; });
    EXPECT_EQ(jumper->getPositionY(), kGround);
    RunUntil([] { return g_pNCharMgr->GetMonsterLiveCount() == 1; });
}

TEST_F(Damage, AnArenaHitIsWeakerAndCountsInTheRanking) {
    g_pNStage->SetGameMode(eGAME_MODE::Arena);
    // The leader is made anew under the arena's mode. The blow then deals 12 % of 1500 = 180, and
    // the ranking books it under the hero's id.
    m_Hero = Leader();
    EXPECT_EQ(Strike(), 180);
    EXPECT_EQ(g_pNMyInfo->GetMyPartyDamage(kKnight), 180);
}

TEST_F(Damage, OneDeviceDecidesEachRealTimeHit) {
    constexpr int kElsewhere = NObject_Character::kHitNotDecided;
    g_pNStage->SetGameMode(eGAME_MODE::Colloseum);
    NObject_Character* peer = Foe(700, kDummy, 8);
    NObject_Character* monster = Foe(800, kDummy, -1);
    // This device decides what its own hero strikes and what a monster does to that hero. A peer's
    // blow, or a monster's blow on a peer, returns kHitNotDecided. In a raid the host alone
    // decides the hit on the monster, at the full 1500.
    EXPECT_EQ(peer->ProcDamageed(kBlow, m_Hero, true), 180);
    EXPECT_EQ(monster->ProcDamageed(kBlow, m_Hero, true), 180);
    EXPECT_EQ(m_Hero->ProcDamageed(kBlow, monster, true), 180);
    EXPECT_EQ(m_Hero->ProcDamageed(kBlow, peer, true), kElsewhere);
    EXPECT_EQ(peer->ProcDamageed(kBlow, monster, true), kElsewhere);

    g_pNStage->SetGameMode(eGAME_MODE::Raid);
    EXPECT_EQ(Strike(), kElsewhere);
    g_pNRaidInfo->m_bHost = true;
    EXPECT_EQ(Strike(), 1500);
}

// The knock-back's x carries its direction, so its cap bounds the size either way, and no forged push outlives it.
TEST_F(Damage, APushIsCappedAtItsSizeWhicheverWayItPoints) {
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        engine::Vec2 held;
        engine::Vec2 added;
        engine::Vec2 stored;
    } cases[] = {
        {"to the right", {}, {3000, 0}, {1100, 0}},
        {"to the left", {}, {-3000, 0}, {-1100, 0}},
        {"a forged push", {}, {-1e7f, -1e7f}, {-1100, -1100}},
        {"on top of a full one", {-1100, 1100}, {-500, 500}, {-1100, 1100}},
        {"back from a full one", {-1100, 0}, {100, 0}, {-1000, 0}},
        {"within the cap", {-300, 200}, {100, -50}, {-200, 150}},
        {"endless either way", {}, {kEndless, -kEndless}, {1100, -1100}},
        {"not a number", {-300, 200}, {kNotANumber, kNotANumber}, {}},
    };
    // The held push is set directly, then the added one goes through the cap of 1100 on each axis.
    // A sum that is not a number clears the push, including what was held.
    for (const auto& [what, held, added, stored] : cases) {
        m_Foe->SetDamageDirPow(held);
        m_Foe->AddDamageDirPow(added);
        EXPECT_EQ(m_Foe->GetDamageDirPow(), stored) << what;
    }

    // A peer's push of -1e7 leaves nothing over for the next hit.
    udpTryAttack_t hit{};
    hit.nDamage = 1;
    hit.result = {.eKind = HitKind::Hit, .fPushX = -1e7f};
    m_Foe->SetDamageDirPow({});
    m_Foe->ProcDamageedByUDP(&hit);
    hit.result.fPushX = 200;
    m_Foe->ProcDamageedByUDP(&hit);
    // The first push was stored as -1100, so 200 more gives -900. Replayed pushes do add up,
    // unlike those of repeated local blows.
    EXPECT_EQ(m_Foe->GetDamageDirPow(), engine::Vec2(-900, 0));
}

TEST_F(Damage, AHeavyPushThrowsAsFarFromEitherSide) {
    // The copy keeps the sure blow's damage and cannot be dodged; only its push goes beyond the
    // cap.
    TblSkill shove = *g_pNTblSkill->GetRecord(kSureBlow);
    shove.skillId = 97;
    shove.knockBackX = 3000;
    g_pNTblSkill->AddTable(shove);
    m_Foe->setPositionX(2000);
    // The attacker's side sets the direction: from 100 to the left the foe flies right, from 100
    // to the right it flies left. Distance is measured once it stands again.
    const auto thrown = [&](float attackerX) {
        m_Hero->setPositionX(attackerX);
        const float before = m_Foe->getPositionX();
        Strike(shove.skillId);
        RunUntil([&] { return m_Foe->IsStand(); });
        return m_Foe->getPositionX() - before;
    };
    const float rightwards = thrown(1900);
    const float leftwards = thrown(m_Foe->getPositionX() + 100);
    EXPECT_GT(rightwards, 0);
    EXPECT_NEAR(leftwards, -rightwards, 0.01);
}

TEST_F(Damage, AnotherDevicesHitIsReplayedFromItsBytes) {
    // The offsets are literal, so moving a field of the record breaks this test. The push is a
    // little-endian float in bytes 44 to 47. The damage of 250 is taken as sent, not doubled again
    // for the critical, and the unknown sound does not stop the hit.
    std::array<std::uint8_t, sizeof(udpTryAttack_t)> bytes{};
    bytes[28] = 250;   // damage
    bytes[40] = 2;     // critical
    bytes[43] = 99;    // an unknown sound
    bytes[46] = 0xC8;  // a push of 100
    bytes[47] = 0x42;
    auto hit = ReadRecord<udpTryAttack_t>(bytes);
    m_Foe->ProcDamageedByUDP(&hit);
    EXPECT_EQ(m_Foe->GetCurHp(), 9750);
    EXPECT_EQ(m_Foe->GetDamageDirPow(), engine::Vec2(100, 0));

    // Neither value may reach the character: HP does not rise by a negative damage, and the held
    // push of 100 stays, although AddDamageDirPow alone would clear it.
    hit.nDamage = std::numeric_limits<int>::min();
    hit.result.fPushX = std::numeric_limits<float>::quiet_NaN();
    m_Foe->ProcDamageedByUDP(&hit);
    EXPECT_EQ(m_Foe->GetCurHp(), 9750);
    EXPECT_EQ(m_Foe->GetDamageDirPow(), engine::Vec2(100, 0));

    // The echo of the player's own hit only brings the server's HP.
    stAttackAck echo;
    echo.result = {.eKind = HitKind::Hit, .fPushX = 50};
    echo.nAttackerUID = kOwnUid;
    echo.nHp = 4000;
    m_Foe->ProcDamageedByTcp(&echo);
    EXPECT_EQ(m_Foe->GetCurHp(), 4000);
    EXPECT_EQ(m_Foe->GetDamageDirPow(), engine::Vec2(100, 0));
    // A newly built request must carry this check value without its sender setting it.
    EXPECT_EQ(stAttackReq().header.nCheck, 69);
}

}  // namespace

// A stage played by touch.
#include "battle/effects/NEffectMgr.h"
#include "battle/effects/NObject_Effect.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "net/realtime/wire/stHitResult.h"
#include "tests/support/Scenario.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

using testing::ElementsAre;

// Plays a stage through its on-screen buttons and checks both the fighters and what the widgets
// show. TakeOver comes first in each test: it starts the stage and switches the automatic fight
// off, so that later touches alone steer the leader. After that a test presses a button, runs
// frames until a condition holds, and compares. HP, SP and potion counts are set directly where
// playing up to them would take long.
enum Tag {
    kLeaderHp = 7,
    kLeaderName = 15,
    kFirstMember = 22,
    kFirstMemberDead = 117,
    kPause = 155,
    kComboNumber = 167,
    kLeft = 246,
    kRight = 247,
    kAttack = 249,
    kJump = 250,
    kHealthPotion = 251,
    kHealthPotionSeconds = 259,
    kThirdSkill = 287,
    kThirdSkillSeconds = 295,
    kHealthPotionCount = 296,
    kAuto = 298,
    kGoArrow = 311,
    kResume = 330,
    kLeave = 333,
};
enum Hero { kAldric = 1, kLyra = 2, kMirelle = 3, kBrom = 4 };

constexpr int kFirstCity = 1;
constexpr int kUnknownResult = 99;

class ByTouch : public test::Scenario {
protected:
    // A stage begins in auto mode.
    void TakeOver(std::initializer_list<int> party, engine::Size screen = kDesignSize) {
        LogIn(Preset::Veteran, screen);
        g_pNStage->SetGameMode(eGAME_MODE::World);
        g_pNStage->SetMapID(kFirstCity);
        // AddPartyNID adds to the party that is there, so whatever the account brought along is
        // cleared first.
        g_pNMyInfo->ClearPartyInfo();
        for (int heroId : party) g_pNMyInfo->AddPartyNID(heroId);
        g_Http->SendGameStartReq(kFirstCity);
        RunUntilScene(eSCENE_TYPE::Battle);
        Tap(kAuto);
        // The button toggles, so one tap is right only because the stage began in auto mode. Were
        // the AI still on, it would move the hero between the touches.
        ASSERT_FALSE(Leader().GetAiMode());
    }

    void HoldUntil(int button, const Condition& condition) {
        Press(button);
        RunUntil(condition);
        // Also reached when the wait gives up, so no button stays pressed into the next step.
        Release();
    }

    // Looked up anew at each call, because the lead passes on during a test. There must be a
    // leader on the field.
    static NObject_Character& Leader() { return *g_pNCharMgr->getMainPlayer(); }

    // By a blow, because one who merely stands about with no HP does not fall.
    static void FellLeader() { Leader().ProcDamageedByPacket(Leader().GetCurHp(), 0, {.eKind = HitKind::Hit}); }

    static bool IsMonsterAhead(float distance) {
        return std::ranges::any_of(g_pNCharMgr->GetCharList(), [&](const NObject_Character* other) {
            // Ahead means to the right, whichever way the leader faces. With the leader at 300, a
            // monster at 420 is 120 ahead and counts for a distance of 140; one at 280 gives -20
            // and does not count.
            const float ahead = other->getPositionX() - Leader().getPositionX();
            return other->IsEnemy() && other->IsOrdinaryKind() && !other->IsDie() && ahead > 0 && ahead < distance;
        });
    }

    static bool IsMissileFlying() {
        return Contains(g_pNEffectMgr->GetEffects(), AttackType::Missile, &NObject_Effect::GetAtkType);
    }
};

TEST_F(ByTouch, RunsJumpsTwiceChainsThreeBlowsAndSendsAWave) {
    TakeOver({kAldric});
    EXPECT_TRUE(IsShown(kGoArrow));
    const float startX = Leader().getPositionX();
    LongPress(kLeft, 0.5f);
    // Half a second at full speed covers half of GetRunSpeed; the tolerance of 10 leaves room for
    // the frames at either end.
    EXPECT_NEAR(Leader().getPositionX(), startX - Leader().GetRunSpeed() / 2, 10);
    EXPECT_TRUE(Leader().IsFacingLeft());
    EXPECT_TRUE(Leader().IsStand());

    // There is no third jump.
    for (int jumps : {1, 2, 2}) {
        // The taps come 0.2 s apart, while the hero is still in the air. The third leaves the
        // count at 2.
        Tap(kJump);
        RunSeconds(0.2f);
        EXPECT_EQ(Leader().GetJumpCount(), jumps);
    }
    RunUntil([] { return !Leader().IsJumping(); });
    EXPECT_EQ(Leader().getPositionY(), Leader().GetGroundY());

    HoldUntil(kRight, [] { return IsMonsterAhead(500); });
    EXPECT_FALSE(IsShown(kGoArrow));
    // No button is held here: the monster walks up to the hero.
    RunUntil([] { return IsMonsterAhead(140); });
    std::vector<int> chain;
    HoldUntil(kAttack, [&] {
        // A blow lasts several frames, so its id is added only once, and `chain` keeps the order
        // in which the blows first came.
        if (Leader().GetCurSkillID() > 0) AddUnique(chain, Leader().GetCurSkillID());
        return chain.size() == 3;
    });
    EXPECT_THAT(chain, ElementsAre(11, 12, 13));
    EXPECT_GT(g_pNStage->GetComboCount(), 1);
    EXPECT_EQ(WidgetOf<NUiNumberPane>(kComboNumber)->GetNumber(), g_pNStage->GetComboCount());
    Screenshot("touch_chain");

    // Waits until the last blow is fully over, so that the SP noted next is what the hero has just
    // before the skill.
    RunUntil([] { return Leader().IsStand() && !Leader().IsAfterDelay(); });
    const int sp = Leader().GetCurSp();
    HoldUntil(kThirdSkill, IsMissileFlying);
    EXPECT_LT(Leader().GetCurSp(), sp);
    EXPECT_TRUE(IsShown(kThirdSkillSeconds));
    RunFrames(4);
    Screenshot("touch_skill");
    Leader().SetCurSp(0);
    EXPECT_FALSE(TryTap(kThirdSkill));
}

TEST_F(ByTouch, DrinksAPotionAndPauses) {
    TakeOver({kAldric}, test::kTabletScreen);
    g_pNStage->GetItemSlotInfoIdx(0)->nCount = 2;
    Leader().SetCurHp(100);
    Tap(kHealthPotion);
    EXPECT_GT(Leader().GetCurHp(), 100);
    EXPECT_EQ(TextOf(kLeaderHp), FormatText("%d/%d", Leader().GetCurHp(), Leader().GetMaxHp()));
    // Refused, because the first potion is still cooling down. Of the two potions one is left, not
    // none.
    Tap(kHealthPotion);
    EXPECT_EQ(TextOf(kHealthPotionCount), "1");

    Tap(kPause);
    const std::string secondsLeft = TextOf(kHealthPotionSeconds);
    // Compared exactly after three seconds of pause: the clock may not move at all.
    const float clock = g_pNStage->GetClearTime();
    RunSeconds(3);
    Screenshot("touch_pause");
    EXPECT_FALSE(TryTap(kJump));
    EXPECT_EQ(TextOf(kHealthPotionSeconds), secondsLeft);
    EXPECT_EQ(g_pNStage->GetClearTime(), clock);
    Tap(kLeave);
    EXPECT_THAT(TakePopUps(), ElementsAre(ePOPUP_TYPE::AskGiveUpBattle));
    Tap(kResume);

    RunUntil([&] { return !IsShown(kHealthPotionSeconds); }, 60);
    // Drinks the last one: the count disappears, and the button no longer takes a tap.
    Tap(kHealthPotion);
    EXPECT_FALSE(IsShown(kHealthPotionCount));
    EXPECT_FALSE(TryTap(kHealthPotion));
}

// A potion's seconds of cool-down and the count of those left stand apart, also with two digits of each.
TEST_F(ByTouch, APotionsCoolDownLeavesItsCountReadable) {
    TakeOver({kAldric});
    // Thirty leave 29 after the drink, so the count still has two digits.
    g_pNStage->GetItemSlotInfoIdx(0)->nCount = 30;
    Leader().SetCurHp(100);
    Tap(kHealthPotion);
    ASSERT_TRUE(IsShown(kHealthPotionSeconds));
    EXPECT_EQ(TextOf(kHealthPotionCount), "29");
    RunFrames(2);
    Screenshot("touch_potion_cooling");
    // Both boxes are taken in world coordinates, so they can be compared wherever the two texts
    // hang in the tree.
    const engine::Rect seconds = WidgetOf<NUiText>(kHealthPotionSeconds)->GetTextBoundingBoxWorld();
    const engine::Rect count = WidgetOf<NUiText>(kHealthPotionCount)->GetTextBoundingBoxWorld();
    EXPECT_FALSE(seconds.intersects(count)) << TextOf(kHealthPotionSeconds);
}

TEST_F(ByTouch, TheLeadPassesOnUntilThePartyIsWipedOut) {
    TakeOver({kAldric, kLyra, kMirelle, kBrom}, test::kWideScreen);
    // Gives the lead to Lyra, the second of the party.
    Tap(kFirstMember);
    EXPECT_EQ(TextOf(kLeaderName), "Lv.20 Lyra");
    HoldUntil(kRight, [] { return IsMonsterAhead(500); });
    HoldUntil(kAttack, [] { return g_pNStage->GetComboCount() >= 4; });
    RunFrames(3);
    Screenshot("touch_party");

    // Aldric is the healthiest, and Lyra takes his slot.
    for (int heroId : {kMirelle, kBrom}) g_pNCharMgr->GetFindNIDChar(heroId)->SetCurHp(500);
    // No frame runs before the next check, so the lead must pass on within the blow itself.
    FellLeader();
    EXPECT_EQ(TextOf(kLeaderName), "Lv.20 Aldric");
    EXPECT_TRUE(IsShown(kFirstMemberDead));
    EXPECT_FALSE(TryTap(kFirstMember));
    RunSeconds(0.5f);
    Screenshot("touch_fallen");

    // The result popup is another test's subject.
    Web().ReplaceReply(Id::GameResult, {{"Result", kUnknownResult}});
    // Each round fells whoever leads by then, so three blows finish the three who are left.
    for (int left = 3; left > 0; --left) FellLeader();
    RunUntil([] { return g_pNStage->IsGameOver(); });
    EXPECT_FALSE(g_pNStage->IsWin());
    // The report is not expected at once: it is looked up only after the defeat has been on show
    // for a while.
    RunSeconds(2.5f);
    EXPECT_EQ(LastRequest(Id::GameResult).Int("bClear"), 0);
}

}  // namespace

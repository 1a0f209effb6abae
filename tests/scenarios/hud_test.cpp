// The battle interface in each kind of battle, and the effects that play on the field beneath it.

#include <limits>

#include "battle/effects/NEffectMgr.h"
#include "battle/effects/NObject_Effect_Atk.h"
#include "battle/effects/NObject_Effect_Number.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameBattle.h"
#include "battle/ui/NUiGameBattleMgr.h"
#include "battle/ui/NUiGameHp.h"
#include "core/NHelper.h"
#include "engine/render/RadialTimer.h"
#include "state/NChatInfo.h"
#include "state/NRaidInfo.h"
#include "tests/support/Scenario.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

using engine::Vec2;
using Flight = eEFFECT_MOVE_TYPE;
using Mode = eGAME_MODE;

// Tags find the widgets of the battle interface. Repeated panels are spaced evenly: enemy panels
// lie 11 apart, so the fifth is 175 + 4 * 11 = 219.
enum Tag {
    kLeaderName = 15,
    kLeaderMark = 20,
    kFirstMemberName = 28,
    kFirstMemberReady = 39,
    kMapPane = 131,
    kMapBar = 133,
    kDivider = 144,
    kTime = 145,
    kBossPane = 146,
    kBossBar = 148,
    kBossText = 150,
    kPause = 155,
    kGoldCounter = 156,
    kGoldText = 159,
    kChat = 168,
    kTicker = 169,
    kTickerMessage = 173,
    kFirstEnemy = 175,
    kFifthEnemy = 219,
    kFirstEnemyDead = 230,
    kRoomTitle = 237,
    kRaidChat = 238,
    kAttack = 249,
    kFirstPotion = 251,
    kFirstPotionCooldown = 254,
    kFirstSkill = 269,
    kAuto = 298,
    kReady = 303,
    kReadyCaption = 305,
    kReadyArrow = 306,
    kRecruit = 314,
    kRecruitSeconds = 316,
    kPausePane = 321,
    kResume = 330,
    kHostResume = 344,
    kPasswordButton = 351,
    kPasswordText = 353,
    kFreeEntry = 354,
    kFreeEntryMark = 356,
    kApplyPassword = 358,
};
// These tags are looked up inside the bars of one character with `Find`, not on the whole screen,
// so their small numbers do not clash with those above.
enum HpBarTag { kHeroPane = 1, kHeroBar = 3, kAllyMarker = 4, kMonsterPane = 6 };
enum Hero { kAldric = 1, kLyra = 2, kMirelle = 3, kBrom = 4, kKestrel = 5, kSlime = 101 };
// Indexes of motions in "strikes.nani", the file that the keys and follow-ups below name with
// them.
enum StrikeMotion { kArrow = 0, kImpact = 7 };

// Lyra's first attack flies 600 pixels at 900 a second and hits one enemy.
constexpr int kArrowSkill = 31;
// Slimes are placed at this height and use it as their ground, and a dropped effect must come to
// rest exactly here.
constexpr float kGroundY = 230;

// `Enter` starts a real battle, and `SwitchInterfaceTo` then exchanges only the interface laid
// over it. Tests for the raid and the colloseum need both, in this order.
class Hud : public test::Scenario {
protected:
    void SetUp() override { LogIn(); }

    // Straight from the hub, without asking the server.
    void Enter(Mode mode, std::initializer_list<int> party) {
        g_pNStage->SetGameMode(mode);
        g_pNStage->SetMapID(1);
        // Members are appended, so an earlier party has to go first. The order of the list counts:
        // its first hero becomes the leader and the second fills the first member's panel.
        g_pNMyInfo->ClearPartyInfo();
        for (int heroId : party) g_pNMyInfo->AddPartyNID(heroId);
        g_pNStage->GoLoadScene();
        RunUntilScene(eSCENE_TYPE::Battle);
    }

    // The real-time modes need their servers to load, so their interface is laid over an ordinary field.
    void SwitchInterfaceTo(Mode mode) {
        // The mode has to be set before `Init`, which builds the interface for it. Widgets must be
        // looked up again after this call, since those of the old interface are cleared.
        g_pNStage->SetGameMode(mode);
        g_pNStage->GetUiGameBattleMgr().Clear();
        g_pNStage->GetUiGameBattleMgr().Init();
    }

    // The hero has level 20, as "Lv.20" on the panels shows. The name may be empty, as for the
    // arena's enemies.
    static stHeroInfo MakeHero(int heroId, int uid, std::string_view name) {
        stHeroInfo hero;
        NHelper::ConvertCharInfoToHeroInfo(NHelper::GetDefaultCharInfo(heroId, 20), hero, uid, 0, name);
        return hero;
    }

    // Room, members and waiting state are all in place before the interface is switched, because
    // the raid interface takes its title, names and marks from them when it is built.
    void EnterRaidRoom(bool asHost) {
        Enter(Mode::World, {kAldric});
        Tap(kAuto);
        g_pNRaidInfo->m_bHost = asHost;
        g_pNRaidInfo->m_nRoomID = 6;
        g_pNRaidInfo->m_strRoomTitle = "Golem hunt";
        g_pNRaidInfo->m_strRoomPassword = "1234";
        // Host and guest mirror each other: whoever is host has both flags set, the other neither.
        // The player is always listed first here; a test that needs another order fills the room
        // itself.
        g_pNRaidInfo->AddRaidPartyInfo({MakeHero(kAldric, g_pNMyInfo->m_nUID, "Me"), asHost, asHost});
        g_pNRaidInfo->AddRaidPartyInfo({MakeHero(kLyra, kOtherUid, "Robin"), !asHost, !asHost});
        g_pNStage->SetGameState(eGAME_STATE::RaidWaiting);
        SwitchInterfaceTo(Mode::Raid);
    }

    void Say(const std::string& text) {
        g_pNChatInfo->AddChat({ChatType::Normal, eLANGUAGE_TYPE::English, "Robin", text, 0, kOtherUid});
    }

    // The interface is asked for anew at each call, so this also gives the right one after
    // `SwitchInterfaceTo`.
    static NUiGameBattle& Ui() { return *g_pNStage->GetUiGameBattle(); }
    static NObject_Character& Leader() { return *g_pNCharMgr->getMainPlayer(); }

    static constexpr int kOtherUid = 777;
};

TEST_F(Hud, ShowsTimeMapAndChatOfAStage) {
    Enter(Mode::World, {kAldric, kLyra, kMirelle, kBrom});
    Tap(kAuto);
    EXPECT_EQ(TextOf(kLeaderName), "Lv.20 Aldric");
    EXPECT_EQ(TextOf(kFirstMemberName), "Lyra");
    EXPECT_TRUE(IsShown(kDivider));

    // Fractions of a second are dropped: 71.9 becomes 71 seconds, which is 1 minute and 11
    // seconds.
    Ui().SetZoneClearTime(71.9f);
    EXPECT_EQ(TextOf(kTime), "01:11");
    // The warning colour begins below 11 seconds: 11 is still white, 10.9 already red.
    Ui().SetZoneClearTime(11);
    EXPECT_EQ(WidgetOf<NUiText>(kTime)->GetFontColor(), engine::kWhite);
    Ui().SetZoneClearTime(10.9f);
    EXPECT_EQ(WidgetOf<NUiText>(kTime)->GetFontColor(), engine::kRed);

    Say("Anyone up for a raid?");
    Screenshot("battle_start");
    // At 5.9 seconds the line must still be there; a quarter of a second later it has begun to
    // fade, which is when the next one is sent.
    RunSeconds(5.9f);
    EXPECT_THAT(TextOf(kTickerMessage), testing::HasSubstr("Anyone up for a raid?"));
    RunSeconds(0.25f);
    // A line that comes while the last one fades is shown in full.
    Say("Hello?");
    // Full opacity shows that the new line stopped the old fade. It then gets its own time: 1 +
    // 5.5 = 6.5 seconds after it came, the ticker is gone.
    RunSeconds(1);
    EXPECT_EQ(WidgetOf(kTicker)->getOpacity(), engine::kOpaque);
    RunSeconds(5.5f);
    EXPECT_FALSE(WidgetOf(kTicker)->isVisible());
}

// A long line of chat in a battle shrinks into the ticker, but stays readable, and the ticker keeps clear of the
// party's portraits.
TEST_F(Hud, ALongChatLineInTheTickerStaysReadableAndClearOfTheParty) {
    enum TickerTag { kLabel = 171 };
    // The three members beside the leader have their slots at 22, 41 and 60.
    constexpr int kFirstMemberSlot = 22;
    constexpr int kMemberSlotStep = 19;
    constexpr int kLeastReadableSize = 10;
    Enter(Mode::World, {kAldric, kLyra, kMirelle, kBrom});
    Say("Anyone up for a raid on the Golem tonight? We need two more heroes, a healer and someone with a bow, and we "
        "start at nine sharp");
    RunSeconds(0.5f);
    Screenshot("battle_long_chat");
    EXPECT_GE(WidgetOf<NUiText>(kTickerMessage)->GetFontSize(), kLeastReadableSize);
    // The label is the leftmost text of the ticker, so its left edge decides both whether the line
    // leaves the screen and whether it touches a portrait.
    const float left = WidgetOf<NUiText>(kLabel)->GetTextBoundingBoxWorld().minX();
    EXPECT_GE(left, 0);
    for (int member = 0; member < 3; ++member) {
        const int slot = kFirstMemberSlot + member * kMemberSlotStep;
        ASSERT_TRUE(IsShown(slot));
        EXPECT_GT(left, WidgetOf(slot)->getWorldBoundingBox().maxX()) << slot;
    }
}

// The pause holds every animation of the field, but one that keeps touches out until it ends must run on.
TEST_F(Hud, TheBackKeyWhileTheChatOpensPausesTheBattleAndTheChatStillOpens) {
    Enter(Mode::World, {kAldric});
    // Press and release are spread over single frames so that the Back key arrives while the chat
    // is still opening. The assertion below makes sure of that; otherwise the test would check an
    // ordinary open chat.
    Press(kChat);
    RunFrames(1);
    Release();
    RunFrames(1);
    ASSERT_TRUE(NUiGame::IsOpening(g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::Chat)));

    // The first Back goes to the battle, not to the chat. Open input afterwards shows that the
    // opening animation finished in spite of the pause.
    Back();
    EXPECT_TRUE(g_pNStage->IsPaused());
    EXPECT_TRUE(g_pNStage->IsInputOpen());
    EXPECT_TRUE(IsPopUpShown(ePOPUP_TYPE::Chat));
    // Now that the chat is fully open, Back closes it, and the battle stays paused until the
    // resume button is tapped.
    Back();
    EXPECT_FALSE(IsPopUpShown(ePOPUP_TYPE::Chat));
    Tap(kResume);
    EXPECT_FALSE(g_pNStage->IsPaused());
}

TEST_F(Hud, OnlyWatchesTheArena) {
    // The enemies have to be known before the arena is entered. Brom comes first and therefore
    // gets the first enemy panel, which the test relies on when it defeats him.
    for (int heroId : {kBrom, kKestrel, kMirelle, kLyra}) g_pNMyInfo->AddEnemyHeroInfo(MakeHero(heroId, kOtherUid, ""));
    Enter(Mode::Arena, {kAldric, kLyra, kMirelle, kBrom});

    for (int tag : {kAttack, kFirstPotion, kFirstSkill, kAuto}) EXPECT_FALSE(TryTap(tag)) << tag;
    // The controls remain visible but dimmed, and the potion's cooldown is drawn full, as a sign
    // that they cannot be used.
    EXPECT_EQ(WidgetOf(kAttack)->getOpacity(), 80);
    EXPECT_EQ(WidgetOf<NUiProgressBar>(kFirstPotionCooldown)->getProgressTimer()->getPercentage(), 100);
    EXPECT_EQ(WidgetOf<NUiProgressBar>(kMapBar)->GetRate(), 1);
    // With four enemies the fifth panel stays hidden, and no panel carries the mark of a defeated
    // enemy yet.
    for (int tag : {kGoldCounter, kDivider, kFifthEnemy, kFirstEnemyDead}) EXPECT_FALSE(IsShown(tag)) << tag;

    NObject_Character* enemy = g_pNCharMgr->GetFindNIDMob(kBrom);
    const NUiGameHp* bars = enemy->getUiGameHp();
    EXPECT_EQ(bars->Find(kHeroBar)->GetSprIdx(), 23);
    EXPECT_FALSE(bars->Find(kAllyMarker)->isVisible());

    RunSeconds(3);
    // No frame runs between this call and the checks, so the enemy panel and the bars over the
    // character must react at once.
    enemy->SetCurHp(0);
    EXPECT_TRUE(IsShown(kFirstEnemyDead));
    EXPECT_FALSE(WidgetOf(kFirstEnemy)->isEnabled());
    EXPECT_FALSE(bars->isVisible());
    RunSeconds(0.3f);
    Screenshot("battle_arena");
}

TEST_F(Hud, TheColloseumGoesOnBehindItsMenuAndItsBossTakesTheMapsPlace) {
    Enter(Mode::World, {kAldric});
    Tap(kAuto);
    g_pNMyInfo->AddEnemyHeroInfo(MakeHero(kLyra, kOtherUid, "Robin"));
    SwitchInterfaceTo(Mode::Colloseum);
    // In this mode the text of the gold counter counts fighters: the leader and the one enemy
    // added above make 2 of 8.
    EXPECT_EQ(TextOf(kGoldText), "2/8");
    for (int tag : {kTime, kAuto, kBossBar}) EXPECT_FALSE(IsShown(tag)) << tag;

    // The HP is set before the bar slides in and must still be shown afterwards: 1 of 3 is 33.3%.
    Ui().SetBossBarHp(1, 3);
    Ui().OnBossMonsterRezen();
    Ui().SetCombo(3);
    // The slide takes the map out and brings the bar in, so the panes are checked only when it has
    // had time to end; the same wait follows the boss's death.
    RunSeconds(1.3f);
    EXPECT_EQ(TextOf(kBossText), "33.3%");
    EXPECT_FALSE(IsShown(kMapPane));
    Screenshot("battle_colloseum");
    Ui().OnBossMonsterDie();
    RunSeconds(1.3f);
    EXPECT_TRUE(IsShown(kMapPane));
    EXPECT_FALSE(IsShown(kBossBar));

    // Back opens the menu here as in other battles, but the stage must not pause. A second Back
    // closes the menu again.
    Back();
    EXPECT_TRUE(IsShown(kResume));
    EXPECT_FALSE(g_pNStage->IsPaused());
    Back();
    EXPECT_FALSE(IsShown(kResume));
}

// The server's boss HP may lie past its maximum or below 0; the bar shows no more than the whole and no less than none.
TEST_F(Hud, TheBossBarShowsNoMoreThanTheWholeOfItsHp) {
    Enter(Mode::World, {kAldric});
    SwitchInterfaceTo(Mode::Colloseum);
    Ui().OnBossMonsterRezen();
    RunSeconds(1.3f);
    // A share is held between none and the whole: -5 of 10 gives 0.0%, the largest int of 2 gives
    // 100.0%. A maximum of 0 must give 0.0% instead of a division by it.
    const struct {
        int hp;
        int maxHp;
        const char* shown;
    } rows[] = {
        {std::numeric_limits<int>::max(), 2, "100.0%"}, {3, 3, "100.0%"}, {-5, 10, "0.0%"},
        {std::numeric_limits<int>::min(), 1, "0.0%"},   {5, 0, "0.0%"},   {1, 3, "33.3%"},
    };
    for (const auto& row : rows) {
        Ui().SetBossBarHp(row.hp, row.maxHp);
        RunFrames(1);
        EXPECT_EQ(TextOf(kBossText), row.shown) << row.hp << " of " << row.maxHp;
        if (row.hp == std::numeric_limits<int>::max()) Screenshot("battle_boss_past_its_maximum");
    }
}

TEST_F(Hud, ARaidsGuestGetsReadyAndBecomesTheHost) {
    EnterRaidRoom(false);
    // The title counts rooms from 1 while the id counts from 0, so id 6 reads "Room 7".
    EXPECT_EQ(TextOf(kRoomTitle), "Room 7: Golem hunt");
    EXPECT_EQ(TextOf(kFirstMemberName), "Robin");
    EXPECT_FALSE(IsShown(kRecruit));
    for (const char* line : {"Hello!", "Get ready, please.", "Bring potions."}) Say(line);
    RunSeconds(2);
    Screenshot("raid_room_guest");

    // This refers to the room's own entry, not to a copy, so it shows what each tap changes.
    const stRaidPartyInfo& self = *g_pNRaidInfo->GetRaidPartyInfoUID(g_pNMyInfo->m_nUID);
    for (bool ready : {true, false, true}) {
        // A tap changes the player's entry in the room. The panel follows through `UpdateReady`,
        // which the test calls itself. The arrow is the opposite of the mark: it shows while the
        // player is not ready.
        Tap(kReady);
        EXPECT_EQ(self.bReady, ready);
        Ui().UpdateReady(g_pNMyInfo->m_nUID, ready);
        EXPECT_EQ(IsShown(kLeaderMark), ready);
        EXPECT_NE(IsShown(kReadyArrow), ready);
    }

    // The flag must be set before the interface is initialised again, since that is when the ready
    // button turns into "Start" and the recruit button appears.
    g_pNRaidInfo->m_bHost = true;
    Ui().InitRaidUi(false);
    EXPECT_EQ(TextOf(kReadyCaption), "Start");
    Tap(kRecruit);
    // Recruiting locks its button for 15 seconds. After 1.5 of them 13.5 remain, shown as 13, and
    // after another 13.5 the button can be tapped again.
    RunSeconds(1.5f);
    EXPECT_EQ(TextOf(kRecruitSeconds), "13");
    EXPECT_FALSE(TryTap(kRecruit));
    RunSeconds(13.5f);
    EXPECT_TRUE(TryTap(kRecruit));
    EXPECT_FALSE(IsShown(kRaidChat));
}

TEST_F(Hud, ARaidsGuestLeadsItsOwnPanelWhereverTheRoomListsIt) {
    Enter(Mode::World, {kAldric});
    Tap(kAuto);
    // Robin is listed first here, unlike in `EnterRaidRoom`. The player must still get the
    // leader's panel, and Robin the first member's, so the list's order must not decide who leads.
    g_pNRaidInfo->AddRaidPartyInfo({MakeHero(kLyra, kOtherUid, "Robin"), true, true});
    g_pNRaidInfo->AddRaidPartyInfo({MakeHero(kAldric, g_pNMyInfo->m_nUID, "Me"), false, false});
    g_pNStage->SetGameState(eGAME_STATE::RaidWaiting);
    SwitchInterfaceTo(Mode::Raid);
    EXPECT_EQ(TextOf(kFirstMemberName), "Robin");
    EXPECT_FALSE(IsShown(kLeaderMark));
}

TEST_F(Hud, ARaidsHostWaitsForEverybodyAndSetsOnlyDigitsAsPassword) {
    EnterRaidRoom(true);
    // Robin is not ready yet, so starting only brings up a popup.
    Tap(kReady);
    EXPECT_THAT(TakePopUps(), testing::SizeIs(1));
    // Readiness is set both in the room's entry and on the panel, since a change of one does not
    // show in the other by itself.
    g_pNRaidInfo->GetRaidPartyInfoUID(kOtherUid)->bReady = true;
    Ui().UpdateReady(kOtherUid, true);
    EXPECT_TRUE(IsShown(kFirstMemberReady));
    EXPECT_TRUE(IsShown(kReadyArrow));
    // Everybody is ready now, so the same tap must pass without a popup.
    Tap(kReady);
    EXPECT_THAT(TakePopUps(), testing::IsEmpty());

    Tap(kPause);
    Screenshot("raid_room_menu");
    Tap(kPasswordButton);
    // One letter is enough to refuse the whole input: a popup appears and the old password stays.
    Type("12a");
    EXPECT_THAT(TakePopUps(), testing::SizeIs(1));
    EXPECT_EQ(TextOf(kPasswordText), "1234");
    Tap(kPasswordButton);
    // The leading zeros must survive, so the password has to be kept as text; as a number it would
    // turn into 42.
    Type("0042");
    EXPECT_EQ(TextOf(kPasswordText), "0042");

    // As when the keyboard is dismissed halfway.
    WidgetOf<NUiText>(kPasswordText)->SetText("x");
    // Applying checks the text again, so an invalid one is refused even if it did not come through
    // the finished input.
    Tap(kApplyPassword);
    EXPECT_THAT(TakePopUps(), testing::SizeIs(1));

    // Free entry and a password exclude each other: choosing it empties the password field.
    Tap(kFreeEntry);
    EXPECT_TRUE(IsShown(kFreeEntryMark));
    EXPECT_EQ(TextOf(kPasswordText), "");
    // Without the lobby nothing would answer, so input must not be blocked.
    Tap(kApplyPassword);
    // The host's menu has its own resume button. That it still reacts shows that applying left the
    // input open.
    Tap(kHostResume);
    EXPECT_FALSE(IsShown(kPausePane));
}

// Lyra alone on the field, before the first wave.
class Effects : public Hud {
protected:
    // The base must run first: it logs in, and without that no battle can be entered.
    void SetUp() override {
        Hud::SetUp();
        Enter(Mode::World, {kLyra});
        Tap(kAuto);
    }

    // The key shared by the tests, which each change what they need. A loop limit of 0 means that
    // an attached effect goes on without end.
    static stActionKeyData ArrowKey(Flight flight) {
        stActionKeyData key;
        key.moveType = flight;
        key.position = {0, 40};
        key.fileName = "strikes.nani";
        key.motionIndex = kArrow;
        key.skillId = kArrowSkill;
        key.loopLimit = key.depthOffset = 0;
        return key;
    }

    // The returned handle keeps the effect object alive after the manager has dropped it, so a
    // test can still ask a finished missile for its state, range or parent.
    static engine::Retained<NObject_Effect_Atk> Fire(const stActionKeyData& key, NObject_Character& by = Leader()) {
        return g_pNEffectMgr->CreateEffectByAction(key.eventType, &by, &key, by.GetCollisionAni(), nullptr);
    }

    // The distance is added to x whichever way the leader looks, so it lies ahead only while she
    // faces right. The slime's AI is off so that it stays at this place.
    static NObject_Character* PlaceSlime(float ahead) {
        const Vec2 place(Leader().getPositionX() + ahead, kGroundY);
        NObject_Character* slime = g_pNCharMgr->CreateMonster(kSlime, place, kGroundY, 0);
        g_pNMapMgr->AddGameObject(slime);
        slime->SetAiMode(false);
        return slime;
    }

    // Fired effects are of type `ByAction`, while the impacts they leave behind count as `None`;
    // this is how the tests tell them apart.
    static int CountEffects(EffectType type) {
        return CountIf(g_pNEffectMgr->GetEffects(), [type](auto* effect) { return effect->GetEffectType() == type; });
    }
};

TEST_F(Effects, AMissileFliesItsRangeAheadAndLeavesItsFollowUp) {
    for (Facing facing : {Facing::Right, Facing::Left}) {
        Leader().SetDir(facing, false);
        stActionKeyData key = ArrowKey(Flight::Straight);
        // One follow-up is for a missile that ends by itself, the other for one that hits. Nothing
        // stands in the way, so exactly one impact may appear.
        key.endEvents = {{"strikes.nani", kImpact, eACTION_END_TYPE::Ended, {10, 0}},
                         {"strikes.nani", kImpact, eACTION_END_TYPE::Hit, {}}};
        const auto arrow = Fire(key);
        const Vec2 start = arrow->getPosition();
        EXPECT_EQ(arrow->GetZpos(), Leader().GetZpos() + 1);

        // 600 pixels at 900 a second take two thirds of a second, which is 20 frames of 30 pixels.
        // After 19 the arrow has flown 570 and must still live.
        RunFrames(19);
        EXPECT_TRUE(arrow->IsLive());
        RunFrames(1);
        EXPECT_EQ(arrow->GetRangeLeft(), 0);
        EXPECT_EQ(arrow->getParent(), nullptr);
        ASSERT_EQ(CountEffects(EffectType::None), 1);
        const Vec2 impact = g_pNEffectMgr->GetEffects().back()->getPosition();
        // The follow-up's offset of 10 is added in the direction of flight: 600 + 10 = 610 to the
        // right, or -610 when facing left.
        EXPECT_NEAR(impact.x, start.x + 610 * ForwardSign(facing), 0.01);
        EXPECT_EQ(impact.y, start.y);
        // The impact has to be over before the next facing is tried, or two would be counted
        // there.
        RunSeconds(1);
    }
}

TEST_F(Effects, AMissileIsSpentOnItsTargetsAndEndsOnlyOnce) {
    // One slime stands right at the leader and the other 200 pixels on. The arrow hits a single
    // enemy, so the far one must keep all its HP.
    NObject_Character* near = PlaceSlime(0);
    NObject_Character* far = PlaceSlime(200);
    stActionKeyData key = ArrowKey(Flight::Straight);
    key.endEvents = {{"strikes.nani", kImpact, eACTION_END_TYPE::Ended, {}}};
    const auto arrow = Fire(key);
    // Its range runs out in the very frame of the hit.
    arrow->SetRangeLeft(1);
    EXPECT_TRUE(g_pNEffectMgr->GetIsEffect(EffectType::ByAction));

    RunFrames(2);
    EXPECT_LT(near->GetCurHp(), near->GetMaxHp());
    EXPECT_EQ(far->GetCurHp(), far->GetMaxHp());
    EXPECT_EQ(CountEffects(EffectType::None), 1);
    EXPECT_TRUE(far->getUiGameHp()->Find(kMonsterPane)->isVisible());
    EXPECT_FALSE(far->getUiGameHp()->Find(kHeroPane)->isVisible());

    Fire(key);
    RunFrames(1);
    // The arrow threatens the slime, which is an enemy within 300 pixels, but never the side of
    // the hero who fired it.
    EXPECT_TRUE(g_pNEffectMgr->CheckIsDodgeMissileEffect(far, 300));
    EXPECT_FALSE(g_pNEffectMgr->CheckIsDodgeMissileEffect(&Leader(), 300));
}

TEST_F(Effects, ADroppedEffectLandsAndALoopingOneCountsItsLoops) {
    stActionKeyData drop = ArrowKey(Flight::BallisticToGround);
    drop.position.y = 300;
    const auto bomb = Fire(drop);
    stActionKeyData loop = ArrowKey(Flight::Attached);
    loop.loopLimit = 3;
    const auto limited = Fire(loop);
    const auto endless = Fire(ArrowKey(Flight::Attached));

    // A loop has six frames.
    RunFrames(17);
    EXPECT_TRUE(limited->IsLive());
    EXPECT_GT(bomb->getRotation(), 0);
    RunFrames(10);
    EXPECT_FALSE(limited->IsLive());
    EXPECT_FALSE(bomb->IsLive());
    EXPECT_EQ(bomb->getPositionY(), kGroundY);

    const auto arrow = Fire(ArrowKey(Flight::Straight));
    // All these effects share skill and owner, but only the attached one is removed; an arrow
    // already in the air flies on.
    g_pNEffectMgr->DelEffectAtkAtSkillID(kArrowSkill, &Leader());
    EXPECT_FALSE(endless->IsLive());
    EXPECT_TRUE(arrow->IsLive());
}

TEST_F(Effects, AGuidedMissileClimbsThenTurnsSlowlyAndOnlyOnTheHost) {
    // Without a target a guided missile has nothing to steer at and must end in its first frame.
    const auto aimless = Fire(ArrowKey(Flight::Guided));
    RunFrames(1);
    EXPECT_FALSE(aimless->IsLive());

    NObject_Character* target = PlaceSlime(500);
    // The skull marks the target, and it has to vanish together with the missile that was meant
    // for it.
    g_pNEffectMgr->CreateEffect(EffectType::Skull, target, {});
    const auto missile = Fire(ArrowKey(Flight::Guided));
    missile->SetAttachObject(target);
    missile->SetAtkType(AttackType::Missile);
    missile->SetMoveSpeed(300);
    missile->SetRangeLeft(95);
    const Vec2 start = missile->getPosition();
    // A peer that is not the host does not move the missile itself, so it stays where it started.
    RunFrames(3);
    EXPECT_EQ(missile->getPosition(), start);

    g_pNRaidInfo->m_bHost = true;
    // At 300 pixels a second a frame covers 10. The range of 95 is used up in the tenth frame, so
    // the climb ends 100 pixels above the start.
    RunFrames(10);
    EXPECT_NEAR(missile->getPositionY(), start.y + 100, 0.01);
    RunFrames(2);
    // Straight up is -90 degrees. Two frames after the climb the missile has turned by only 6,
    // although its target lies far to the side.
    EXPECT_EQ(missile->getRotation(), -84);
    RunUntil([&] { return !missile->IsLive(); });
    EXPECT_NEAR(missile->getPositionX(), target->getPositionX(), 100);
    EXPECT_FALSE(g_pNEffectMgr->GetIsEffect(EffectType::Skull));
}

TEST_F(Effects, ABurstOfHitsUsesUpThePoolAndGivesItBack) {
    for (int round = 0; round < 2; ++round) {
        int pooled = 0;
        for (int i = 0; i < 150; ++i) {
            // The flag adds 1 for an effect taken from the pool. Of 150 hits 100 fit; the other 50
            // must be created all the same, since each result is used at once.
            pooled += g_pNEffectMgr->CreateEffect(EffectType::NormalHit, &Leader(), {500, 300})->IsShowByLife();
        }
        EXPECT_EQ(pooled, 100);
        // After a second all hits are over. The second round again gets 100 from the pool, which
        // fails if they were not returned.
        RunSeconds(1);
        EXPECT_EQ(CountEffects(EffectType::NormalHit), 0);
    }
}

TEST_F(Effects, NumbersLookLikeTheirKindAndFloatAway) {
    // Creating the effect only makes an empty number; value and look come from `SetNumber`, so
    // both belong together.
    const auto show = [](int value, bool critical, NumberKind kind) {
        auto* number =
            dynamic_cast<NObject_Effect_Number*>(g_pNEffectMgr->CreateEffect(EffectType::Number, &Leader(), {}));
        number->SetNumber(value, critical, kind);
        return number;
    };
    const NUiNumberPane* critical = show(120, true, NumberKind::EnemyDamage)->getNumberUI();
    EXPECT_EQ(critical->GetImgTefoName(), "ui_numbers4.nspr");
    // A value of 0 is shown as a miss but hidden as damage to the player. Healing of SP uses a
    // text instead of the number's pictures.
    EXPECT_TRUE(show(0, false, NumberKind::Miss)->getNumberUI()->isVisible());
    EXPECT_EQ(show(35, false, NumberKind::SpHeal)->getUiText()->GetText(), "+35");
    EXPECT_FALSE(show(0, false, NumberKind::PlayerDamage)->getNumberUI()->isVisible());

    RunSeconds(0.4f);
    // The pane may be read only while its effect is alive, so its scale is checked at 0.4 seconds;
    // after a full second every number must be gone.
    EXPECT_FLOAT_EQ(critical->getScale(), 1.4f);
    RunSeconds(0.6f);
    EXPECT_EQ(CountEffects(EffectType::Number), 0);
}

TEST_F(Effects, EveryBuiltInEffectHasItsPictureAndTheGlowKeepsToTheWeapon) {
    float ahead = -150;
    for (int type = 2; type <= 22; ++type) {
        const auto kind = static_cast<EffectType>(type);
        // Types without a file of their own are passed over; each of the others must yield an
        // effect.
        if (NEffectMgr::GetEffectFileName(kind).empty()) continue;
        // Every effect gets its own slime, 36 pixels further on, the first at -114, so that they
        // stand side by side in the screenshot.
        NObject_Character* owner = PlaceSlime(ahead += 36);
        EXPECT_NE(g_pNEffectMgr->CreateEffect(kind, owner, owner->getPosition()), nullptr) << type;
    }
    EXPECT_NE(g_pNEffectMgr->CreateParticleEffect(EffectType::GolemHeal, &Leader(), {300, 420}), nullptr);

    // Scale and facing are changed from the usual, because a glow that ignored either would come
    // off the weapon.
    Leader().SetBaseScale(1.5f);
    Leader().SetDir(Facing::Left, false);
    Leader().SetEnhanceEffect(Leader().GetWeaponKind(), 7);
    const NObject_Effect* glow = g_pNEffectMgr->GetEffects().back();
    RunFrames(5);
    ASSERT_EQ(glow->GetEffectType(), EffectType::WeaponEnhance);
    EXPECT_EQ(glow->GetVrMotionID(), 2);
    EXPECT_THAT(glow->GetEnhanceParticles(), testing::SizeIs(1));
    // Both origins are compared in world coordinates, where the scaling and mirroring of all
    // parents are already included.
    EXPECT_LT(glow->convertToWorldSpace({}).distance(glow->getAttachNode()->convertToWorldSpace({})), 0.01f);
    Screenshot("battle_effects");
}

// The server and the peers name the level; one above the highest must not pick the next effect type's particle.
TEST_F(Effects, OnlyTheThreeHighestEnhanceLevelsSparkle) {
    const struct {
        int plus;
        int particles;
    } kCases[] = {{5, 1}, {6, 1}, {7, 1}, {8, 0}, {9, 0}, {INT_MAX, 0}};
    // Above 7 the glow itself must still be created, only without a particle. The largest int also
    // covers a level that would overflow when an offset is added to it.
    for (const auto& [plus, particles] : kCases) {
        Leader().SetEnhanceEffect(Leader().GetWeaponKind(), plus);
        const NObject_Effect* glow = g_pNEffectMgr->GetEffects().back();
        ASSERT_EQ(glow->GetEffectType(), EffectType::WeaponEnhance) << plus;
        EXPECT_THAT(glow->GetEnhanceParticles(), testing::SizeIs(particles)) << plus;
    }
}

}  // namespace

TEST_F(Hud, ABossThatFallsWhileItsBarSlidesInGivesTheMapItsPlaceBack) {
    Enter(Mode::World, {kAldric});
    Tap(kAuto);
    SwitchInterfaceTo(Mode::Colloseum);
    // While the map slides out, and while the bar slides in.
    for (float secondsAlive : {0.2f, 1.0f}) {
        Ui().OnBossMonsterRezen();
        RunSeconds(secondsAlive);
        Ui().OnBossMonsterDie();
        RunSeconds(2);
        // Both panes must be back at their exact resting heights, 100 for the boss and 14 for the
        // map. A slide cut short that left one in between would also shift the start of the next
        // round.
        EXPECT_EQ(WidgetOf(kBossPane)->getPositionY(), 100) << secondsAlive;
        EXPECT_EQ(WidgetOf(kMapPane)->getPositionY(), 14) << secondsAlive;
    }
}

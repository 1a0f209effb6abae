// The popups that reveal what was won: a battle's result, a sweep, an expedition, one reward and a gacha's board.
#include <algorithm>
#include <climits>
#include <iterator>

#include "battle/stage/NStage.h"
#include "core/NIndicator.h"
#include "core/NLobby.h"
#include "data/GameText.h"
#include "net/realtime/NChatTCP.h"
#include "state/NChatInfo.h"
#include "tests/support/BattleScenario.h"
#include "ui/lists/NUiScrollSweep.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/popups/battle/ExpFill.h"
#include "ui/popups/battle/NUiGamePopUpResult.h"
#include "ui/popups/battle/NUiGamePopUpSweepResult.h"
#include "ui/popups/cave/NUiGamePopUpCaveResult.h"
#include "ui/popups/reward/NUiGamePopUpClassPieceOpen.h"
#include "ui/popups/reward/NUiGamePopUpGotchaResult.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

using test::InRow;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using PopUp = ePOPUP_TYPE;
using Reward = eREWARD_TYPE;

// Widget tags in the battle result popup. The drop tags are those of the first box; InRow(box,
// tag) gives the same widget in a later one.
enum ResultTag {
    kHeroLevel = 14,
    kSecondHeroLevel = 26,
    kThirdHero = 31,
    kDropItem = 71,
    kDropCount = 77,
    kLoseAdvice = 80,
    kLoot = 95,
    kGold = 106,
    kPlayerLevel = 113,
    kTitle = 115,
    kWorldButton = 125,
    kLobbyButton = 129,
    kLobbyCaption = 132,
    kRetryButton = 133,
};
// Buttons of the battle screen that lies behind the result. They are needed only to compare their
// places with those of the popup's buttons.
enum HudTag { kHealthPotion = 251, kManaPotion = 260, kFirstSkill = 269, kSecondSkill = 278, kThirdSkill = 287 };
enum SweepTag {
    kSweepClose = 9,
    kSweepHeader = 10,
    kRunPane = 14,
    kRunGold = 19,
    kRunCaption = 20,
    kRunCount = 32,
    kRunGoldBonus = 38,
    kRunExpBonus = 41
};
// kCaveHero and kCaveFind are the first of several slots, and the next slot's tag is 8 higher: the
// third hero is kCaveHero + 16.
enum CaveTag { kCaveTitle = 10, kCaveHero = 14, kCaveBar = 50, kCallOff = 55, kCaveFind = 63, kCaveDone = 95 };
enum RevealTag { kRevealDone = 9, kRevealTip = 14, kRevealStars = 25, kRevealCount = 26, kRevealName = 29 };
enum BoardTag { kDrawAgain = 12, kCellReward = 22, kCellTip = 24, kCellButton = 36 };
enum MessageTag { kMessageText = 11, kErrorConfirm = 15 };

constexpr int kCity = 2;
constexpr int kCityStamina = 5;
constexpr int kDragonAxe = 1005;
constexpr int kExpPotion = 5003;

// The sweep list sets its rows 10000 tags apart, counted from 0: the gold of the third run is
// InRun(2, kRunGold) = 20019. The row after the last run is the bonus, so a sweep of three has it
// at InRun(3, ...).
constexpr int InRun(int run, int tag) {
    return tag + run * 10000;
}

// Brings a battle to its result in one of two ways: StartCity and EndBattle go through the server,
// while WinWeekBattle hands the client a reply directly, which gives the test full control over
// the drops.
class Results : public test::BattleScenario {
protected:
    // Heroes 1 and 2 fight, in that order. The backup of the party is taken here, before a test
    // swaps anyone, and the retry test relies on it to find hero 1 in front again.
    void StartCity() {
        StartStage(kCity, {1, 2});
        g_pNMyInfo->UpdatePartyBackUp();
    }

    // Decides the battle as soon as it is being fought.
    void EndBattle(bool win) {
        // A battle that is already decided does not count, so a second call during auto repeat
        // waits for the next battle instead of deciding the old one again.
        RunUntil([] { return g_pNStage->GetIsBattleState() && !g_pNStage->IsGameOver(); });
        g_pNStage->SetGameState(win ? eGAME_STATE::AllEnemiesDead : eGAME_STATE::Defeat);
    }

    // Has to be called before the reveal is over: it expects the input to be held at the moment
    // the popup shows, and then runs until it is given back.
    void WatchReveal() {
        RunUntil([] { return IsPopUpShown(PopUp::Result); });
        EXPECT_TRUE(IsBusy());
        RunUntil([] { return !IsBusy(); });
    }

    // The indicator counts its holders, so the input is free again only when the count is back at
    // zero.
    static bool IsBusy() { return g_pNIndicator->GetCount() > 0; }

    // A week battle won with that many drops of gold, drop i paying i mod 100 + 1.
    void WinWeekBattle(int drops) {
        LogIn();
        PrepareBattle(eGAME_MODE::WeekBattle, {1});
        JsonBuilder reply({{"Result", 1}, {"nCount", 1}});
        // The amounts differ from box to box, so a box filled with its neighbour's drop is
        // noticed. They start again after a hundred: drop 99 pays 100 and drop 100 pays 1.
        for (int i = 0; i < drops; ++i)
            reply.Append("LIST", {{"nItemType", 0}, {"nItemID", 0}, {"nItemCount", i % 100 + 1}});
        Receive(Id::WeekBattleResult, reply);
        RunUntil([] { return IsPopUpShown(PopUp::Result); });
    }

    // Opened and filled, on the screen or beyond it.
    void ExpectDropsFilled(int drops) {
        for (int box = 0; box < drops; ++box) {
            const NUiPane* contents = WidgetOf(InRow(box, kDropItem));
            EXPECT_TRUE(contents->isVisibleInTree()) << box;
            // A box grows to its full scale as it opens, so exactly 1 means that the opening has
            // run to its end and was not cut short.
            EXPECT_EQ(contents->getScale(), 1.0f) << box;
            // The same formula as in WinWeekBattle, so this check fits only its drops: box 149 has
            // to read 50.
            EXPECT_EQ(WidgetOf<NUiText>(InRow(box, kDropCount))->GetText(), std::to_string(box % 100 + 1)) << box;
        }
    }

    // Fills the lobby's list of results first, since the popup shows what it finds there. Odd
    // results are ten pieces of the hero with that number, even ones a single item 1002; zero
    // results leave the board empty. The flag decides whether drawing again is paid in cash or in
    // gold.
    static void ShowBoard(int results, bool cash) {
        g_pNLobby->ClearGotchaResult();
        for (int i = 1; i <= results; ++i) {
            i % 2 ? g_pNLobby->AddGotchaResult(i, 10, Reward::HeroPieces)
                  : g_pNLobby->AddGotchaResult(1002, 1, Reward::Item);
        }
        g_pNPopUpMgr->AddPopUp<NUiGamePopUpGotchaResult>()->SetType(cash);
    }
};

TEST_F(Results, AWinRaisesTheLevelsOpensTheDropsAndLeadsBackToTheHub) {
    LogIn();
    WithAccount([](server::Account& account) {
        // Experience is set so that this one win lifts the player to level 31 and hero 1 to 21,
        // while hero 2, who starts from nothing, still shows 20.
        account.exp = 5800;
        account.FindHero(1)->nExp = 2850;
        account.FindHero(2)->nExp = 0;
    });
    // The account was changed on the server alone; the client learns of it by logging in anew.
    LogInAgain();
    // Read after the second login and before the battle, so that the difference later on is what
    // the win alone paid.
    const int gold = g_pNMyInfo->m_nMoney;
    StartCity();
    EndBattle(true);

    RunUntil([] { return IsPopUpShown(PopUp::Result); });
    // Pressed while the boxes are still opening. Leaving would ask for the item list, so the
    // absence of that request shows that the key did nothing.
    Back();
    EXPECT_THAT(TakeRequests(), Not(Contains(Id::GetItemList))) << "the back key waits for the reveal";
    RunUntil([] { return !IsBusy(); });
    RunSeconds(0.5f);
    Screenshot("result_win");
    // A skill or a potion pressed as the fight ends lands on none of the result's buttons.
    for (const int button : {kWorldButton, kLobbyButton, kRetryButton}) {
        for (const int slot : {kHealthPotion, kManaPotion, kFirstSkill, kSecondSkill, kThirdSkill}) {
            EXPECT_FALSE(WidgetOf(button)->getWorldBoundingBox().intersects(WidgetOf(slot)->getWorldBoundingBox()))
                << button << " " << slot;
        }
    }

    EXPECT_EQ(TextOf(kTitle), "VICTORY");
    EXPECT_EQ(TextOf(kGold), std::to_string(g_pNMyInfo->m_nMoney - gold));
    EXPECT_EQ(TextOf(kPlayerLevel), "Lv.31");
    EXPECT_EQ(TextOf(kHeroLevel), "Lv.21");
    EXPECT_EQ(TextOf(kSecondHeroLevel), "Lv.20");
    // Only two heroes fought, so the third place stays empty.
    EXPECT_FALSE(IsShown(kThirdHero));
    EXPECT_TRUE(IsShown(kDropItem));
    EXPECT_TRUE(IsShown(InRow(1, kDropItem)));

    Tap(kLobbyButton);
    RunUntilScene(eSCENE_TYPE::Lobby);
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
    EXPECT_EQ(g_pNMyInfo->m_nUserLevel, 31);
}

// The boxes open one after another for as long as the player can watch them; those that a long row carries beyond
// the screen open at once, so that a long list of drops does not hold the input for minutes.
TEST_F(Results, AWinsDropsOpenOneAfterAnother) {
    constexpr int kDrops = 3;
    WinWeekBattle(kDrops);
    for (int box = 0; box < kDrops; ++box) {
        RunUntil([this, box] { return IsShown(InRow(box, kDropItem)); });
        // The last box has no successor to look for. The input must be held even then, because
        // that box is still opening.
        if (box + 1 < kDrops) {
            EXPECT_FALSE(IsShown(InRow(box + 1, kDropItem))) << box;
        }
        EXPECT_TRUE(IsBusy()) << box;
    }
    RunUntil([] { return !IsBusy(); });
    Screenshot("result_three_drops");
    ExpectDropsFilled(kDrops);
}

TEST_F(Results, ARowOfDropsWiderThanTheScreenLetsTheInputGoWithinSeconds) {
    constexpr int kDrops = 150;
    constexpr float kFewSeconds = 8;
    WinWeekBattle(kDrops);
    // RunUntil tells whether the condition came true within the time given, so the limit itself is
    // what is tested here. Opening 150 boxes in turn would take far longer.
    EXPECT_TRUE(RunUntil([] { return !IsBusy(); }, kFewSeconds));
    Screenshot("result_many_drops");
    ExpectDropsFilled(kDrops);
}

// The row holds its first thousand drops, and it is centred on those, so that some of them lie on the screen.
TEST_F(Results, ARowOfMoreDropsThanItHoldsIsCentredOnTheBoxesItHolds) {
    constexpr int kBoxes = WidgetScope::kMaxRows;
    // Three times what fits makes a wrong centre plain: a row centred on all 3000 drops would have
    // box 1500 in the middle of the screen and its last real box, 999, some five hundred boxes off
    // to the side.
    WinWeekBattle(3 * kBoxes);
    EXPECT_TRUE(RunUntil([] { return !IsBusy(); }, 8));
    EXPECT_FALSE(test::ShownCopiesOf(*WidgetOf(kDropItem)).empty());
    // Only the boxes that the row holds can be checked; the drops after them have no widgets.
    ExpectDropsFilled(kBoxes);
}

// A win whose gold the server counts below none counts up to none.
TEST_F(Results, AWinsGoldThatTheServerSendsBelowNoneCountsUpToNone) {
    LogIn();
    StartCity();
    NMyInfo& me = *g_pNMyInfo;
    // Must be in place before EndBattle, which makes the client ask for the result. All but
    // AddGold repeats what the client already has, and the empty list leaves no drops to open, so
    // the gold is all that can go wrong.
    Web().ReplaceReply(Id::GameResult, JsonBuilder{{"Result", 1},
                                                   {"MapID", kCity},
                                                   {"nState", me.GetCityInfo(kCity)->nState},
                                                   {"Gold", me.m_nMoney},
                                                   {"AddGold", -1},
                                                   {"UserLevel", me.m_nUserLevel},
                                                   {"Exp", me.m_nUserExp}}
                                           .SetEmptyList("LIST"));
    EndBattle(true);
    WatchReveal();
    EXPECT_EQ(TextOf(kGold), "0");
}

TEST_F(Results, ASingleStagesGoldThatTheServerSendsBelowNoneCountsUpToNone) {
    LogIn();
    PrepareBattle(eGAME_MODE::SingleMode, {1});
    NMyInfo& me = *g_pNMyInfo;
    me.m_nSingleModeChapter = 1;
    me.m_nSingleModeStage = 1;
    // INT_MIN is the hardest case: it has no positive counterpart in an int, so neither negating
    // it nor subtracting from it can be relied on to count.
    Receive(Id::SingleModeResult,
            {{"Result", 1}, {"nStar", 1}, {"AddGold", INT_MIN}, {"Gold", me.m_nMoney}, {"Stamina", me.m_nStamina}});
    WatchReveal();
    EXPECT_EQ(TextOf(kGold), "0");
}

TEST_F(Results, ALossPaysNothingAndARetryStartsWithThePartyInItsFirstOrder) {
    LogIn();
    StartCity();
    // Puts hero 2 in front during the fight. The retry must undo this, which the last line of the
    // test checks.
    g_pNMyInfo->SwapParyIdx(0, 1);
    EndBattle(false);
    WatchReveal();
    Screenshot("result_loss");

    EXPECT_EQ(TextOf(kTitle), "DEFEAT");
    EXPECT_EQ(TextOf(kGold), "0");
    EXPECT_TRUE(IsShown(kLoseAdvice));
    EXPECT_FALSE(IsShown(kDropItem));

    // Drops the requests of the first start, so that the GameStart read below can only be the
    // retry's.
    TakeRequests();
    Tap(kRetryButton);
    EXPECT_EQ(LastRequest(Id::GameStart).Int("MapID"), kCity);
    RunUntilScene(eSCENE_TYPE::Battle);
    EXPECT_FALSE(IsPopUpShown(PopUp::Result));
    EXPECT_EQ(g_pNMyInfo->GetPartyIDFromIdx(0), 1);
}

// A world battle counts for its missions when it starts, so a lost one counts as well: the missions ask for battles
// fought, not won.
TEST_F(Results, ALostWorldBattleCountsForTheMissionsOfBattlesFoughtOnTheMap) {
    enum MissionTag { kDescription = 36 };
    LogIn();
    TakeRequests();
    StartCity();
    // The count is reported at the start, while the outcome is still open.
    EXPECT_EQ(LastRequest(Id::AddMissionCount).Int("ID1"), 1);
    EndBattle(false);
    WatchReveal();
    Tap(kLobbyButton);
    RunUntilScene(eSCENE_TYPE::Lobby);
    RunUntilIdle();

    OpenFromHub(LobbyScreen::Mission);
    EXPECT_THAT(TextsInRows(kDescription), Contains("Fight 3 battles on the world map."));
    EXPECT_THAT(TextsInRows(kDescription), Not(Contains(HasSubstr("Win"))));
}

TEST_F(Results, AutoRepeatFightsOnUntouchedUntilTheServerRefuses) {
    LogIn();
    // Stamina for exactly two battles: 10 at 5 each. The third start is the one that the server
    // refuses.
    WithAccount([](server::Account& account) { account.stamina = 2 * kCityStamina; });
    g_pNStage->SetAutoStage(true);
    StartCity();
    EndBattle(true);
    WatchReveal();
    // Nobody taps here: auto repeat closes the result by itself and starts the next battle, which
    // the next EndBattle waits for.
    RunUntil([] { return !IsPopUpShown(PopUp::Result); });
    EndBattle(true);
    RunUntil([] { return IsPopUpShown(PopUp::Message); });
    RunUntilIdle();

    // The first start, the repeat and the refused one. The refusal also has to switch auto repeat
    // off, or the client would go on asking.
    EXPECT_THAT(TakeRequests(), Contains(Id::GameStart).Times(3));
    EXPECT_FALSE(g_pNStage->GetAutoStage());
    // Closes the message; the result of the second battle must still be there beneath it, with its
    // way out.
    Back();
    EXPECT_TRUE(IsShown(kWorldButton));
}

TEST_F(Results, AStaleBattleKeyPaysNothingAndStillLeadsBackToTheLobby) {
    LogIn();
    StartCity();
    const int gold = g_pNMyInfo->m_nMoney;
    // Starting another battle on the server replaces the key, so the result that the client is
    // about to send carries an old one.
    WithAccount([](server::Account& account) { account.StartBattle(); });
    EndBattle(true);
    RunUntil([] { return IsPopUpShown(PopUp::Message); });
    RunUntil([] { return !IsBusy(); });

    EXPECT_THAT(TextOf(kMessageText), HasSubstr("Wrong GameKey"));
    EXPECT_EQ(g_pNMyInfo->m_nMoney, gold);
    Back();
    ASSERT_TRUE(IsPopUpShown(PopUp::Result));
    // The fight was won on the client, but the server did not accept it, so the popup must not
    // announce a victory.
    EXPECT_EQ(TextOf(kTitle), "DEFEAT");
    Tap(kLobbyButton);
    RunUntilScene(eSCENE_TYPE::Lobby);
    EXPECT_EQ(g_pNMyInfo->m_nMoney, gold);
}

TEST_F(Results, TheModeDecidesTheButtonsAndAnUndefendedCityLeavesWithoutARequest) {
    LogIn();
    // Opens the popup directly with a made-up result, so that each mode can be looked at without
    // fighting its battle.
    const auto show = [this](eGAME_MODE mode, const stBattleResult& result) {
        PrepareBattle(mode, {1});
        auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpResult>();
        popup->SetResult(result);
        popup->SetVisibleResult(true, true);
        WatchReveal();
    };

    show(eGAME_MODE::Invade, {.nAddGold = 1500});
    EXPECT_EQ(TextOf(kLoot), "1,500");
    EXPECT_FALSE(IsShown(kRetryButton));
    // Emptied right before the tap, so that any request found afterwards was caused by leaving.
    TakeRequests();
    Tap(kLobbyButton);
    EXPECT_FALSE(IsPopUpShown(PopUp::Result));
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());

    // The very last stage. In this mode the button that elsewhere retries leads on to the next
    // stage, and the lobby button takes over the retry, as its caption and the SingleModeStart
    // request show.
    g_pNMyInfo->m_nSingleModeChapter = kSingleChapterCount;
    g_pNMyInfo->m_nSingleModeStage = kSingleStageCount;
    show(eGAME_MODE::SingleMode, {.nStar = 2});
    Screenshot("result_stars");
    EXPECT_FALSE(IsShown(kTitle));
    EXPECT_FALSE(IsShown(kRetryButton)) << "no stage follows the last";
    EXPECT_EQ(TextOf(kLobbyCaption), "Retry");
    Tap(kLobbyButton);
    EXPECT_THAT(TakeRequests(), Contains(Id::SingleModeStart));
}

// Levels 1, 2 and 3 need 50, 110 and 180.
TEST_F(Results, ExperienceBarsRunOnceForEachLevelAndAHeroStopsAtThePlayers) {
    OpenBareScene();
    // A fill is where the bar starts, where it ends and whether it begins anew on reaching the
    // end. The whole part of the end counts filled bars, so 2.5 is two full bars and half of a
    // third.
    const auto runs = [](float from, float to, bool wraps) {
        return testing::Optional(testing::FieldsAre(testing::FloatEq(from), testing::FloatEq(to), wraps));
    };
    // 25 of 50 is half a bar, and 25 more fill it exactly, which already counts as a new level.
    EXPECT_THAT(GetPlayerExpFill(1, 25, 25), runs(0.5f, 1, true));
    // 250 pays for level 1 (50) and level 2 (110) and leaves 90 of the 180 for level 3: two and a
    // half bars.
    EXPECT_THAT(GetPlayerExpFill(1, 0, 250), runs(0, 2.5f, true));
    // The last argument is the player's level, which caps the hero. 105 fills level 1 and leaves
    // 55 of 110, so the cap of 2 is not felt yet.
    EXPECT_THAT(GetHeroExpFill(1, 0, 105, 2), runs(0, 1.5f, true));
    // Far more than enough: the hero fills the bars of levels 1 and 2 and stops there, with the
    // bar left full instead of wrapping to empty.
    EXPECT_THAT(GetHeroExpFill(1, 0, 9000, 2), runs(0, 2, false));
    // At level 65 there is nothing left to fill, and the result is an empty optional.
    EXPECT_FALSE(GetPlayerExpFill(65, 0, 10));
}

TEST_F(Results, ASweepOpensItsRunsInTurnAndEndsOnTheBonus) {
    LogIn();
    g_pNStage->SetMapID(kCity);
    g_pNMyInfo->AddEventWorldMap(kCity);
    // Other events would add marks of their own; with the gold bonus alone, the experience mark
    // has to stay hidden.
    g_pNMyInfo->ClearEventInfo();
    g_pNMyInfo->AddEventInfo({.nID = GameEvent::GoldBonus, .nPer = 50});
    g_Http->SendSweepStartReq(kCity, 3);
    RunUntil([] { return IsPopUpShown(PopUp::SweepResult); });
    RunSeconds(0.5f);
    EXPECT_TRUE(IsBusy());
    EXPECT_EQ(TextOf(InRun(0, kRunCaption)), "Run 1");
    EXPECT_FALSE(WidgetOf(InRun(1, kRunPane))->isVisible());

    // A second item list must not start the reveal again.
    g_Http->SendGetItemListReq();
    RunUntil([] { return !IsBusy(); });
    RunSeconds(1);
    Screenshot("result_sweep");

    // The header counts the runs, not the rows: the bonus row is the fourth.
    EXPECT_EQ(TextOf(kSweepHeader), "Runs swept: 3");
    EXPECT_EQ(TextOf(InRun(2, kRunGold)), "150");
    EXPECT_EQ(TextOf(InRun(3, kRunCaption)), "Sweep bonus");
    EXPECT_EQ(TextOf(InRun(3, kRunCount)), "3");
    EXPECT_FALSE(IsShown(InRun(3, kRunGold)));
    EXPECT_EQ(TextOf(InRun(2, kRunGoldBonus)), "+50%");
    EXPECT_FALSE(IsShown(InRun(2, kRunExpBonus)));
    EXPECT_FALSE(IsShown(InRun(3, kRunGoldBonus)));
    Tap(kSweepClose);
    EXPECT_FALSE(IsPopUpShown(PopUp::SweepResult));
}

// A server that answers with more runs than any sweep asks for has the first ten listed and every run paid.
TEST_F(Results, ASweepAnsweredWithAThousandRunsListsTenPaysEveryRunAndGivesInputBack) {
    constexpr int kRuns = WidgetScope::kMaxRows + 1;
    LogIn();
    g_pNStage->SetMapID(kCity);
    const int gold = g_pNMyInfo->m_nMoney;
    JsonBuilder reply{{"Result", 1}};
    for (int run = 1; run <= kRuns; ++run) {
        // Gold is the running total after each run, so the money ends at gold + 1001 only if the
        // runs beyond the listed ones are taken in as well.
        reply.Append("LIST", {{"AddGold", 1}, {"Gold", gold + run}, {"UserLevel", g_pNMyInfo->m_nUserLevel}});
    }
    Web().ReplaceReply(Id::SweepStart, reply);
    g_Http->SendSweepStartReq(kCity, kRuns);
    ASSERT_TRUE(RunUntil([] { return IsPopUpShown(PopUp::SweepResult); }));

    constexpr int kListed = NUiGameWorldMap::kManySweeps;
    // One more than the listed runs, for the bonus row.
    EXPECT_EQ(SizeOf(g_pNMyInfo->m_vecSweepList), kListed + 1);
    EXPECT_EQ(g_pNMyInfo->m_nMoney, gold + kRuns) << "every run is still paid";
    const auto* popup = g_pNPopUpMgr->GetPopUp<NUiGamePopUpSweepResult>();
    ASSERT_TRUE(popup && popup->getUiScrollSweep());
    EXPECT_EQ(popup->getUiScrollSweep()->GetUiListCount(), kListed + 1);
    EXPECT_EQ(TextOf(kSweepHeader), fmt::format("Runs swept: {}", kListed));

    // A row opens in a second, so the reveal is watched in coarser frames.
    engine::Director& director = engine::Director::instance();
    const float frame = director.getFrameInterval();
    director.setFrameInterval(0.5f);
    // The limit is 30 seconds for ten runs and the bonus. This is an EXPECT and not an ASSERT, so
    // that a timeout still reaches the line that restores the frame interval for the tests that
    // follow.
    EXPECT_TRUE(RunUntil([] { return !IsBusy(); }, 2.0f * kListed + 10.0f));
    director.setFrameInterval(frame);
    EXPECT_TRUE(WidgetOf(InRun(kListed - 1, kRunPane))->isVisible());
    Tap(kSweepClose);
    EXPECT_FALSE(IsPopUpShown(PopUp::SweepResult));
}

// The battles won today that a sweep's last round sends below 0 are none, on the map as in the record.
TEST_F(Results, ASweepsBattlesTodayBelow0AreNone) {
    LogIn();
    OpenFromHub(LobbyScreen::WorldMap);
    ASSERT_TRUE(g_pNMyInfo->GetCityInfo(kCity));
    Web().ReplaceReply(Id::SweepStart,
                       JsonBuilder{{"Result", 1}}.Append("LIST", {{"MapID", kCity},
                                                                  {"nCount", -1},
                                                                  {"Gold", g_pNMyInfo->m_nMoney},
                                                                  {"UserLevel", g_pNMyInfo->m_nUserLevel}}));
    g_Http->SendSweepStartReq(kCity, 1);
    ASSERT_TRUE(RunUntil([] { return IsPopUpShown(PopUp::SweepResult); }));
    EXPECT_EQ(g_pNMyInfo->GetCityInfo(kCity)->nCount, 0);
}

TEST_F(Results, ASweepOpensItsRunsEvenWhenTheItemListComesWithoutItems) {
    LogIn();
    g_pNStage->SetMapID(kCity);
    // A success without any list. The sweep's reveal waits for this reply, so it must also go on
    // when the reply brings nothing.
    Web().ReplaceReply(Id::GetItemList, {{"Result", 1}});
    g_Http->SendSweepStartReq(kCity, 1);
    RunUntil([] { return IsPopUpShown(PopUp::SweepResult); });
    // Gives the reveal time to begin; otherwise the wait below could end at once, before anything
    // was held.
    RunSeconds(0.5f);
    RunUntil([] { return !IsBusy(); });
    EXPECT_TRUE(WidgetOf(InRun(0, kRunPane))->isVisible());
    EXPECT_TRUE(WidgetOf(InRun(1, kRunPane))->isVisible());
}

TEST_F(Results, ASweepOpensItsRunsEvenWhenTheServerRefusesTheItemList) {
    LogIn();
    g_pNStage->SetMapID(kCity);
    Web().ReplyWithError(Id::GetItemList, Id::Error);
    g_Http->SendSweepStartReq(kCity, 1);
    RunUntil([] { return IsPopUpShown(PopUp::SweepResult); });
    RunSeconds(0.5f);
    RunUntil([] { return !IsBusy(); });
    // The refusal puts its own message on top of the sweep, and it has to go before the close
    // button can be tapped.
    Tap(kErrorConfirm);
    EXPECT_TRUE(WidgetOf(InRun(0, kRunPane))->isVisible());
    EXPECT_TRUE(WidgetOf(InRun(1, kRunPane))->isVisible());
    Tap(kSweepClose);
    EXPECT_FALSE(IsPopUpShown(PopUp::SweepResult));
}

TEST_F(Results, AnExpeditionShowsItsTimeLeftAndThenItsFinds) {
    constexpr int kEightHourCave = 3;
    LogIn();
    g_pNMyInfo->ClearCaveInfo();
    // Heroes 1 and 3 sit in the first and third places with a gap between them, so a popup that
    // closed the gap would show the wrong slots. Four of eight hours left make the bar half full.
    g_pNMyInfo->AddCaveInfo({.nID = kEightHourCave, .nHID = {1, 0, 3, 0}, .fCaveEndSec = 4 * 3600});
    auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpCaveResult>();
    popup->SetVisibleCaveInfo(true, kEightHourCave);
    RunUntilIdle();
    Screenshot("result_cave_running");

    EXPECT_FLOAT_EQ(WidgetOf<NUiProgressBar>(kCaveBar)->GetRate(), 0.5f);
    EXPECT_FALSE(IsShown(kCaveHero + 8));
    EXPECT_TRUE(IsShown(kCaveHero + 16));
    Tap(kCallOff);
    EXPECT_THAT(TextOf(kMessageText), HasSubstr("Mossy Depths"));
    // The question carries the cave's number as text, which tells the answer which expedition to
    // call off.
    EXPECT_EQ(g_pNPopUpMgr->GetPopUp(PopUp::AskCancelCave)->GetCustomData(), "3");
    Back();

    const NUiGameCave::Finds finds{{{.nSID = 1, .nID = kDragonAxe}, {.nSID = 2, .nID = kExpPotion, .nCount = 4}}};
    // The same popup turns from the running expedition to the finished one. It gets a pointer to
    // the finds, which live until the end of the test.
    popup->SetVisibleCaveReward(true, kEightHourCave, &finds);
    RunSeconds(1);
    Screenshot("result_cave_over");
    EXPECT_EQ(TextOf(kCaveTitle), "Expedition Over");
    EXPECT_TRUE(IsShown(kCaveFind + 8));
    EXPECT_FALSE(IsShown(kCaveFind + 16));
    Tap(kCaveDone);
    EXPECT_FALSE(IsPopUpShown(PopUp::CaveResult));
}

TEST_F(Results, OneRewardIsRevealedAndOnlyARareItemOrManyPiecesMakeNews) {
    LogIn();
    // News goes out through the chat, so the client must be logged in there before the first
    // reward is revealed.
    g_ChatTcp->SendTcpServerInfo();
    while (!g_ChatTcp->IsLoggedIn() && !HasFailure()) RunFrames(1);

    // An empty shownCount means that the reveal writes no number, as for a single hero or a single
    // item.
    struct Case {
        int id;
        Reward type;
        int count;
        std::string shownCount;
        bool stars;
    };
    // The gold's id is that of a rare item, which it must not be taken for.
    for (const Case& reward :
         {Case{kDragonAxe, Reward::Gold, 5000, "5,000", false}, Case{3, Reward::Hero, 1, "", false},
          Case{kExpPotion, Reward::Item, 4, "4", false}, Case{3, Reward::ClassTicket1, 119, "119", false},
          Case{3, Reward::AnyHeroTicket, 120, "120", false},
          Case{kDragonAxe, Reward::Grade5ItemTicket1, 1, "", true}}) {
        SCOPED_TRACE(static_cast<int>(reward.type));
        g_pNPopUpMgr->AddPopUp<NUiGamePopUpClassPieceOpen>()->SetItem(reward.id, reward.type, reward.count);
        // The tip comes at the end of the reveal, so what it shows is complete from here on.
        RunUntil([this] { return IsShown(kRevealTip); });
        RunUntilIdle();
        EXPECT_EQ(TextOf(kRevealCount), reward.shownCount);
        EXPECT_EQ(IsShown(kRevealStars), reward.stars);
        if (reward.stars) {
            EXPECT_EQ(TextOf(kRevealName), "Dragon Axe");
            Screenshot("result_reward");
        }
        Tap(kRevealDone);
    }

    std::vector<ChatType> news;
    // Other chat lines may arrive as well, so only the two kinds that announce a reward are kept.
    std::ranges::copy_if(ChatLinesSoFar(), std::back_inserter(news),
                         [](ChatType type) { return type == ChatType::TicketHero || type == ChatType::TicketItem; });
    // In the order of the cases: the 120 pieces and the rare item. The 119 pieces, one fewer, stay
    // silent.
    EXPECT_THAT(news, ElementsAre(ChatType::TicketHero, ChatType::TicketItem));
}

TEST_F(Results, ABoardOpensItsChestsInTurnShowsOneTipAndDrawsAgainOnlyWhenPaid) {
    LogIn();
    ShowBoard(10, false);
    RunUntil([this] { return IsShown(kCellReward); });
    EXPECT_FALSE(IsShown(InRow(1, kCellReward)));
    RunUntil([] { return !IsBusy(); });
    // Five cells to a line: the tenth stands four columns of 206 to the right of the first and one
    // line of 170 below it.
    EXPECT_EQ(WidgetOf(InRow(9, kCellReward))->getWorldPosition() - WidgetOf(kCellReward)->getWorldPosition(),
              engine::Vec2(4 * 206, -170));

    Tap(kCellButton);
    // The second tap must take the first cell's tip away.
    Tap(InRow(5, kCellButton));
    RunSeconds(0.5f);
    Screenshot("result_board");
    EXPECT_FALSE(IsShown(kCellTip));
    EXPECT_TRUE(IsShown(InRow(5, kCellTip)));

    // Not enough gold for another draw. The client notices this by itself: it offers the shop and
    // sends nothing to the server.
    g_pNMyInfo->SetMoney(44999, false);
    TakeRequests();
    Tap(kDrawAgain);
    EXPECT_TRUE(IsPopUpShown(PopUp::AskGoShop));
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
    Back();

    // With nothing to open, the board must not keep the input.
    ShowBoard(0, true);
    EXPECT_FALSE(IsBusy());
    RunUntilIdle();
    // The gold is still too low, but this board is paid in cash, so the request goes out.
    Tap(kDrawAgain);
    EXPECT_THAT(TakeRequests(), Contains(Id::GotChaCash));
}

}  // namespace

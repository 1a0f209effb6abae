// The caves, the hell gate and single mode, played by touch from the hub.
#include <fmt/format.h>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "data/ServerTables.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/BattleScenario.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/screens/hellgate/NUiGameHellGate.h"
#include "ui/screens/single/NUiGameSingleMode.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/widgets/NUiScrollView.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace {

using PopUp = ePOPUP_TYPE;
using testing::Contains;
using testing::Not;

// The row tags here are those of the first row. InRow gives the same widget in a lower row, while
// kSecondArea stands outside the rows.
enum CaveTag {
    kSecondArea = 6,
    kRowButton = 30,
    kRowTitle = 34,
    kPriceButton = 35,
    kPriceText = 42,
    kPriceTitle = 43,
    kCollect = 44,
    kSearchPlate = 45,
    kLock = 55,
    kFinishedMark = 56,
};
enum HellTag {
    // The floor list counts its rows from 0, so the button of floor 4 is InRow(3, kFloorButton),
    // or 3015. The title, the ready button and the reward tip belong to the selected floor and
    // take no row.
    kHellDifficulty = 7,
    kFloorList = 12,
    kFloorButton = 15,
    kFloorBackground = 16,
    kFloorTitle = 46,
    kReadyButton = 47,
    kResetTime = 30,
    kRewardTip = 57,
    kTipButton = 70,
};
enum MessageTag { kMessageText = 11 };
enum ResultTag { kResultGold = 106 };
enum HubTag { kHubBackBar = 243 };
// A stage's widget is found at page * kPageStep + stage * kStageStep + tag, with page and stage
// counted from 0. The button of stage 2-3 is 10000 + 2 * 15 + 32 = 10062. The bar, the heading,
// the info button and the reward button take the page step alone; the map, the title and the
// arrows take neither.
enum SingleTag {
    kStageButton = 32,
    kStageStars = 21,
    kStageLock = 31,
    kMarker = 19,
    kStageStep = 15,
    kRewardButton = 191,
    kInfoButton = 195,
    kBarText = 181,
    kMissionHeading = 173,
    kMap = 5,
    kChapterTitle = 199,
    kLeftArrow = 200,
    kRightArrow = 201,
};
enum MissionTag { kMissionTitle = 15, kMissionCount = 23, kClaimButton = 33, kClaimed = 36 };
constexpr int kMissionRowStep = 10000;
// A tag is unique only within its own screen or popup: 15 is the confirm button here, a floor's
// button in the hell gate and a mission's title in the mission popup.
enum OtherTag {
    kConfirmOk = 15,
    kCaveConfirm = 110,
    kGoBattle = 106,
    kCaveDone = 95,
    kToLobby = 129,
    kToStages = 125,
    kTicketDone = 9,
    kTicketTip = 14
};

constexpr int kCaveRowStep = 1000;
constexpr int kPageStep = 10000;
constexpr int kSecondsPerHour = 3600;
constexpr int kFirstFind = 5001;

// Rows count from 0, so InRow(1, kLock) is 1055, the lock of the second cave.
constexpr int InRow(int row, int tag) {
    return tag + row * kCaveRowStep;
}

// Drives the dungeons by touch and then checks the player's data, the requests sent and the
// widgets shown against each other. Battles are not fought out: the helpers set the stage's
// outcome and wait for the result.
class Dungeons : public test::BattleScenario {
protected:
    // The ready popup must be open already, since its hero buttons are looked up through the popup
    // manager at each tap.
    void SendParty(std::initializer_list<int> heroIds) {
        for (const int heroId : heroIds) Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->GetHeroUiBtn(heroId));
    }

    // Wins the battle as soon as it is fought, and waits until the result has been revealed.
    void WinBattle() {
        RunUntilScene(eSCENE_TYPE::Battle);
        // The outcome is set only once the battle runs and nothing else has ended it.
        RunUntil([] { return g_pNStage->GetIsBattleState() && !g_pNStage->IsGameOver(); });
        g_pNStage->SetGameState(eGAME_STATE::AllEnemiesDead);
        // The popup is awaited before the count, because the count can be 0 while the result has
        // yet to open, and the wait would then end too early.
        RunUntil([] { return IsPopUpShown(PopUp::Result); });
        RunUntil([] { return g_pNIndicator->GetCount() == 0; });
    }

    void LeaveResultBy(int button) {
        Tap(button);
        RunUntilScene(eSCENE_TYPE::Lobby);
        RunUntilIdle();
    }

    // The cave must be in the player's records, as the pointer is dereferenced unchecked. Cave ids
    // start at 1 and rows at 0, so in the first area Cave(2) is the cave of InRow(1, ...).
    static stCaveInfo& Cave(int caveId) { return *g_pNMyInfo->GetCaveInfoID(caveId); }

    // The single-mode map at rest on the player's chapter, the second. Returns the width of a chapter.
    float OpenSingleModeAtRest() {
        LogIn();
        OpenFromHub(LobbyScreen::SingleMode);
        // The glide to the page comes first and the title's hold on the input after it. Without
        // this wait the count could still be 0 from before the title, and the map would be taken
        // for resting.
        RunSeconds(0.5f);
        RunUntil([] { return g_pNIndicator->GetCount() == 0; });
        EXPECT_EQ(screens::Switchboard().getUiGameSingleMode()->GetShownChapter(), 2);
        return WidgetOf(kMap)->getContentSize().width;
    }

    // Drags the map that many fortieths of a chapter towards the next one, frame by frame, and lets it go.
    void DragMapTowardsNext(float width, int fortieths) {
        // The next chapter lies to the right, so the finger moves left. 10 steps make a quarter of
        // a chapter, enough to turn the page, and 4 make a tenth, which glides back. The glide
        // starts at the release, and the caller gets control while it is still under way.
        Press(kMap);
        for (int step = 0; step < fortieths; ++step) {
            MoveBy({-width / 40, 0});
            RunFrames(1);
        }
        Release();
    }
};

TEST_F(Dungeons, ACaveIsOpenedSearchedAndFinishedEarlyForGems) {
    LogIn();
    OpenFromHub(LobbyScreen::Cave);
    Screenshot("cave");
    EXPECT_EQ(TextOf(kRowTitle), "Mossy Hollow");
    EXPECT_TRUE(IsShown(InRow(1, kLock)));
    EXPECT_EQ(TextOf(InRow(1, kPriceText)), "1,000");
    EXPECT_EQ(TextOf(InRow(1, kPriceTitle)), "Open");

    // Read before the purchase, so that the check holds whatever gold the account starts with.
    const int gold = g_pNMyInfo->m_nMoney;
    Tap(InRow(1, kPriceButton));
    Tap(kConfirmOk);
    EXPECT_EQ(g_pNMyInfo->m_nMoney, gold - 1000);
    EXPECT_TRUE(Cave(2).bOpen);
    EXPECT_FALSE(IsShown(InRow(1, kLock)));
    EXPECT_EQ(g_pNIndicator->GetCount(), 0) << "the lock's animation has ended";

    // What this button does depends on the cave's state: an idle open cave asks for a party, a
    // searching or finished one shows its result popup.
    Tap(InRow(1, kRowButton));
    ASSERT_TRUE(IsPopUpShown(PopUp::Ready));
    SendParty({1, 2, 3, 4});
    Tap(kCaveConfirm);
    EXPECT_TRUE(Cave(2).bRun);
    EXPECT_TRUE(IsShown(InRow(1, kSearchPlate)));
    // Four hours cost 24 gems, one for each ten minutes begun.
    EXPECT_EQ(TextOf(InRow(1, kPriceText)), "24");
    Screenshot("cave_searching");

    Tap(InRow(1, kRowButton));
    EXPECT_TRUE(IsPopUpShown(PopUp::CaveResult)) << "a searching cave's main button shows the party";
    g_pNPopUpMgr->ClosePopUp(PopUp::CaveResult);
    // Lets the closed popup go before the price button beneath it is tapped.
    RunUntilIdle();

    // The same price button that sold the cave for gold now sells the rest of the search for gems.
    const int cash = g_pNMyInfo->m_nCash;
    Tap(InRow(1, kPriceButton));
    Tap(kConfirmOk);
    EXPECT_EQ(g_pNMyInfo->m_nCash, cash - 24);
    EXPECT_TRUE(IsPopUpShown(PopUp::CaveResult)) << "finishing early collects at once";
    EXPECT_FALSE(Cave(2).bRun);
    Screenshot("cave_finds");
    Tap(kCaveDone);
    // After the collection the row is back where it was before the search, ready for another
    // party.
    EXPECT_TRUE(IsShown(InRow(1, kRowButton)));
    EXPECT_FALSE(IsShown(InRow(1, kSearchPlate)));
}

// One finger asks to open a cave while a second leaves the screen: the question stays over the hub, and the cave
// opens behind it where its lock cannot be seen breaking.
TEST_F(Dungeons, ACaveOpenedAfterItsScreenWentLetsTheTouchesGo) {
    LogIn();
    OpenFromHub(LobbyScreen::Cave);
    ASSERT_TRUE(AnswerOverTheHubAsTheScreenGoes(InRow(1, kPriceButton), kHubBackBar, PopUp::AskBuyCave, kConfirmOk, 2));
    EXPECT_TRUE(Cave(2).bOpen);
    EXPECT_TRUE(TouchesAreFree());

    // The screen is opened afresh to show that the lock is gone although its breaking was never
    // seen.
    OpenFromHub(LobbyScreen::Cave);
    EXPECT_FALSE(IsShown(InRow(1, kLock)));
}

TEST_F(Dungeons, ACaveRunsOutOnTheOpenScreenAndIsCollected) {
    LogIn();
    OpenFromHub(LobbyScreen::Cave);
    // A tag without InRow is the first row's, so this is cave 1.
    Tap(kRowButton);
    SendParty({5, 6, 7, 8});
    Tap(kCaveConfirm);
    ASSERT_TRUE(Cave(1).bRun);

    // The hour passes, but for a second.
    AdvanceClock(std::chrono::seconds(kSecondsPerHour));
    // The clock has moved a whole hour, while the countdown of the cave is set to its last second,
    // so that the 1.5 seconds run below take it past zero with the screen open.
    Cave(1).fCaveEndSec = 1;
    // Clears the requests of the start, so that the empty list below speaks for the turning of the
    // row alone.
    TakeRequests();
    RunSeconds(1.5f);
    EXPECT_TRUE(IsShown(kFinishedMark));
    EXPECT_TRUE(IsShown(kCollect));
    EXPECT_FALSE(IsShown(kSearchPlate));
    EXPECT_TRUE(TakeRequests().empty()) << "the row turns without a reply";

    // The player may own none of this item yet; a missing stack counts as 0.
    const stItemInfo* stack = g_pNMyInfo->GetItemInfoNID(kFirstFind);
    const int potions = stack ? stack->nCount : 0;
    Tap(kRowButton);
    EXPECT_TRUE(IsPopUpShown(PopUp::CaveResult));
    // Looked up again instead of using the earlier pointer, which is null if the collection has
    // just created the stack.
    ASSERT_NE(g_pNMyInfo->GetItemInfoNID(kFirstFind), nullptr);
    EXPECT_EQ(g_pNMyInfo->GetItemInfoNID(kFirstFind)->nCount, potions + 1) << "an hour finds one of each";
    Tap(kCaveDone);
    EXPECT_FALSE(Cave(1).bRun);
}

TEST_F(Dungeons, AnAreaShowsOnlyTheCavesThatThePlayerHasARecordOf) {
    LogIn();
    OpenFromHub(LobbyScreen::Cave);
    ASSERT_TRUE(IsShown(InRow(1, kRowButton)));
    // Removed before the second area is shown, so that the area has a cave without a record in its
    // second row. The third row stays in its place and does not move up.
    std::erase_if(g_pNMyInfo->m_vecCaveInfo, [](const stCaveInfo& cave) { return cave.nID == 5; });

    Tap(kSecondArea);
    EXPECT_EQ(TextOf(kRowTitle), "Crystal Hollow");
    EXPECT_FALSE(IsShown(InRow(1, kRowButton))) << "no row keeps the first area's cave";
    EXPECT_TRUE(IsShown(InRow(2, kRowButton)));
}

TEST_F(Dungeons, AFloorOfEachDifficultyIsClimbedAndTheHellCarriesTheWounds) {
    LogIn();
    OpenFromHub(LobbyScreen::HellGate);
    Screenshot("hellgate");
    EXPECT_EQ(TextOf(kFloorTitle), "Hell Gate Floor 3");

    Tap(kReadyButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::Ready));
    SendParty({1, 2, 3, 4});
    Tap(kGoBattle);
    // The request must carry the floor shown on the screen, not merely any floor.
    EXPECT_EQ(LastRequest(Id::HellStart).Int("HellID"), 3);
    WinBattle();
    // The floor's hero tickets are drawn over the result.
    ASSERT_TRUE(IsPopUpShown(PopUp::ClassPieceOpen));
    // The tickets are revealed step by step, so the test waits for the tip to show before it taps
    // the button that ends them.
    RunUntil([this] { return IsShown(kTicketTip); });
    RunUntilIdle();
    Tap(kTicketDone);
    RunUntilIdle();
    Screenshot("result_hellgate");
    LeaveResultBy(kToLobby);
    EXPECT_EQ(CurrentScreen(), LobbyScreen::HellGate);
    EXPECT_EQ(TextOf(kFloorTitle), "Hell Gate Floor 4") << "the next floor is the battle floor";

    // Switches to the hell tower, which keeps its own progress and so starts at floor 1.
    Tap(kHellDifficulty);
    EXPECT_EQ(TextOf(kFloorTitle), "Hell Gate Floor 1");
    Screenshot("hellgate_hell");
    Tap(kReadyButton);
    SendParty({1, 2, 3, 4});
    Tap(kGoBattle);
    RunUntilScene(eSCENE_TYPE::Battle);
    RunUntil([] { return g_pNStage->GetIsBattleState(); });
    const int heroId = g_pNMyInfo->GetPartyIDFromIdx(0);
    // The full HP is read from the character in the running battle, as the limit below is measured
    // against it.
    const int fullHp = g_pNCharMgr->GetFindNIDChar(heroId)->GetMaxHp();
    WinBattle();

    const JsonView report = LastRequest(Id::HellGateHellResult);
    EXPECT_EQ(report.Int("HID1"), heroId);
    // An upper limit, since the hero may also have been hit before the win. The tenth is rounded
    // down: a hero of 1005 HP may report 905 at most.
    EXPECT_LE(report.Int("HP1"), fullHp - fullHp / 10) << "a cleared floor takes a tenth of the hero's HP";
    LeaveResultBy(kToLobby);
    EXPECT_EQ(CurrentScreen(), LobbyScreen::HellGate);
    EXPECT_EQ(TextOf(kFloorTitle), "Hell Gate Floor 2");
    ASSERT_NE(g_pNMyInfo->GetHeroStatusInfoID(heroId), nullptr);
    EXPECT_EQ(g_pNMyInfo->GetHeroStatusInfoID(heroId)->nHP, report.Int("HP1")) << "the wounds stay for the next floor";
}

// The coins that the battle counted are paid with a won floor, whatever the floor's own reward: the hero tickets of
// the normal tower's third floor, the gold of the hell tower's first.
TEST_F(Dungeons, AWonFloorPaysTheCoinsOfItsBattle) {
    constexpr int kCoins = 157;
    LogIn();
    OpenFromHub(LobbyScreen::HellGate);
    // The normal case must come first: the loop taps the difficulty button to enter the hell tower
    // and never taps it back.
    const struct {
        bool hell;
        int floorGold;
    } cases[] = {{false, 0}, {true, g_pNTblHellGateHell->GetRecord(1)->rewardCount}};
    for (const auto& [hell, floorGold] : cases) {
        SCOPED_TRACE(hell ? "hell" : "normal");
        if (hell) Tap(kHellDifficulty);
        const int goldBefore = g_pNMyInfo->m_nMoney;
        Tap(kReadyButton);
        SendParty({1, 2, 3, 4});
        Tap(kGoBattle);
        RunUntilScene(eSCENE_TYPE::Battle);
        // WinBattle would end the fight at once. These steps are written out because the coins
        // must be added after the battle has begun and before it is won.
        RunUntil([] { return g_pNStage->GetIsBattleState() && !g_pNStage->IsGameOver(); });
        // As the coins do that reach the counter.
        g_pNStage->AddDropMoney(kCoins);
        g_pNStage->SetGameState(eGAME_STATE::AllEnemiesDead);
        RunUntil([] { return IsPopUpShown(PopUp::Result) && g_pNIndicator->GetCount() == 0; });
        // Opens where the floor pays in hero tickets. It lies over the result and has to be closed
        // before the result's buttons can be tapped.
        if (IsPopUpShown(PopUp::ClassPieceOpen)) {
            RunUntil([this] { return IsShown(kTicketTip); });
            RunUntilIdle();
            Tap(kTicketDone);
        }
        RunUntilIdle();
        // The count is taken from the report sent to the server, as monsters may have dropped
        // coins of their own besides the 157.
        const int counted = LastRequest(hell ? Id::HellGateHellResult : Id::HellResult).Int("Gold");
        EXPECT_GE(counted, kCoins);
        EXPECT_EQ(TextOf(kResultGold), NHelper::GetCommaString(counted + floorGold));
        // The balance must rise by both parts, the coins of the battle and the gold of the floor,
        // and by each of them once.
        EXPECT_EQ(g_pNMyInfo->m_nMoney, goldBefore + counted + floorGold);
        if (!hell) Screenshot("result_hellgate_coins");
        LeaveResultBy(kToLobby);
        EXPECT_EQ(g_pNMyInfo->m_nMoney, goldBefore + counted + floorGold) << "the way back agrees";
    }
}

TEST_F(Dungeons, OnlyTheFloorToFightCanBeReadiedForBattle) {
    LogIn();
    OpenFromHub(LobbyScreen::HellGate);
    // Floor 3 is the one to fight: the list opens on it, with the locked floors below it on screen.
    Tap(InRow(3, kFloorButton));
    EXPECT_EQ(TextOf(kFloorTitle), "Hell Gate Floor 4");
    // The ready button takes the tap on a floor that cannot be fought, and answers with a message
    // in place of the ready popup.
    Tap(kReadyButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::Message));
    EXPECT_EQ(TextOf(kMessageText), "Clear the floors below first.");
    Tap(kConfirmOk);

    // Pulls the list down to bring the cleared floors above floor 3 into view. The second that
    // follows lets it come to rest, so that the tap lands on the row meant.
    Drag(kFloorList, {0, -300});
    RunSeconds(1);
    Tap(InRow(1, kFloorButton));
    EXPECT_EQ(TextOf(kFloorTitle), "Hell Gate Floor 2");
    Tap(kReadyButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::Message));
    EXPECT_EQ(TextOf(kMessageText), "You have cleared this floor already.");
    Tap(kConfirmOk);
    EXPECT_FALSE(IsPopUpShown(PopUp::Ready));
    // The requests have not been taken since the test began, so this covers both refused floors.
    EXPECT_THAT(TakeRequests(), Not(Contains(Id::HellStart)));
}

TEST_F(Dungeons, AnotherFloorClosesTheRewardTipAlsoWhileItShrinks) {
    LogIn();
    OpenFromHub(LobbyScreen::HellGate);
    struct stCase {
        const char* name;
        int taps;
    };
    // Open, or tapped again and still shrinking.
    constexpr stCase kCases[] = {{"open", 1}, {"closing", 2}};
    // The list opens on floor 3, in its third row; the tip goes with the fourth and then the third.
    int row = 4;
    for (const stCase& tip : kCases) {
        SCOPED_TRACE(tip.name);
        for (int tap = 0; tap < tip.taps; ++tap) {
            Tap(kTipButton);
            // Half a second between two taps lets the tip open fully; a tenth after the last one
            // leaves it in motion. For "closing" the waits are 0.5 and then 0.1, for "open" just
            // 0.1.
            RunSeconds(tap + 1 < tip.taps ? 0.5f : 0.1f);
        }
        // The tip must still be on screen here, or the closing case would pass without testing
        // anything.
        ASSERT_TRUE(IsShown(kRewardTip));
        const std::string title = TextOf(kFloorTitle);
        Tap(InRow(--row, kFloorButton));
        // The tap must really have changed the floor, since a tap on the selected row would prove
        // nothing about the tip.
        ASSERT_NE(TextOf(kFloorTitle), title);
        RunSeconds(1);
        EXPECT_FALSE(IsShown(kRewardTip));
    }
}

TEST_F(Dungeons, ALockedFloorGreysItsBackgroundButNotWhatLiesOnIt) {
    LogIn();
    OpenFromHub(LobbyScreen::HellGate);
    // Floor 4, behind the battle floor 3, is locked.
    auto* background = dynamic_cast<NUiPane*>(WidgetOf(InRow(3, kFloorBackground)));
    ASSERT_NE(background, nullptr);
    // Held by the test as well as by its parent, so that it can still be read whatever the refresh
    // does to the children.
    const engine::Retained<NUiPane> mark = NUiPane::createNUi();
    mark->setTag(999);
    constexpr engine::Color3 kOwnColor{200, 40, 40};
    mark->SetColorBase(kOwnColor, false);
    background->addChild(mark);
    // The mark is added before this refresh, so that the tint is applied again with a child in
    // place that it could wrongly reach.
    screens::Switchboard().getUiGameHellGate()->ReUpdateHellGate();

    EXPECT_EQ(background->getColor(), (engine::Color3{100, 100, 100}));
    // Taking the highlight away returns a widget to its base colour. Had the grey been set as a
    // passing colour only, the background would turn bright again here.
    background->SetHighlightedColorRate(0);
    EXPECT_EQ(background->getColor(), (engine::Color3{100, 100, 100})) << "the tint is the background's resting colour";
    EXPECT_EQ(mark->getColor(), kOwnColor) << "a widget on the background keeps its own resting colour";
}

TEST_F(Dungeons, TheTowersCountdownAsksForTheTowerWhileItsScreenShows) {
    LogIn();
    OpenFromHub(LobbyScreen::HellGate);
    // Leaves one second on the countdown, which then runs out during the 1.5 seconds below.
    g_pNMyInfo->m_fHellGateTime = 1;
    TakeRequests();
    RunSeconds(1.5f);
    EXPECT_THAT(TakeRequests(), Contains(Id::HellInfo));
    RunUntilIdle();
    EXPECT_GT(g_pNMyInfo->m_fHellGateTime, kSecondsPerHour) << "the reply brings the next reset";

    // Its panels slide out, and then the screen goes.
    Back();
    RunUntilIdle();
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Hub);
    EXPECT_FALSE(screens::Switchboard().getUiGameHellGate()->isVisible());
}

TEST_F(Dungeons, SingleModeOpensOnThePlayersChapterAndAStageIsWonWithStars) {
    LogIn();
    OpenFromHub(LobbyScreen::SingleMode);
    Screenshot("single");
    const auto* screen = screens::Switchboard().getUiGameSingleMode();
    EXPECT_EQ(screen->GetShownChapter(), 2);
    EXPECT_EQ(screen->GetProgressStage(), 3);
    // Chapter 2 is the second page, so its tags start at 10000. Stages count from 0, which puts
    // stage 2-3 at 10030 and the lock of 2-4 at 10030 + 15 + 31 = 10076.
    const int shown = kPageStep;
    const int stage3 = shown + 2 * kStageStep;
    EXPECT_TRUE(IsShown(stage3 + kMarker));
    EXPECT_TRUE(IsShown(shown + kStageStep + kStageStars));
    EXPECT_TRUE(IsShown(stage3 + kStageStep + kStageLock)) << "2-4 is not reached yet";
    Tap(shown + kInfoButton);
    EXPECT_TRUE(IsPopUpShown(PopUp::GuildExplain)) << "the mode's rules";
    Screenshot("single_rules");
    Back();

    Tap(stage3 + kStageButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::Ready));
    SendParty({1, 2, 3, 4});
    Tap(kGoBattle);
    // The id joins chapter and stage: 203 is stage 3 of chapter 2.
    EXPECT_EQ(LastRequest(Id::SingleModeStart).Int("nID"), 203);
    WinBattle();
    LeaveResultBy(kToStages);

    EXPECT_EQ(CurrentScreen(), LobbyScreen::SingleMode);
    // Index 2 is the third stage. The number of stars depends on how the battle went, so one is
    // the least to expect.
    EXPECT_GE(g_pNMyInfo->GetSingleModeInfoNID(2)->nStar[2], 1);
    EXPECT_TRUE(IsShown(stage3 + kStageStars)) << "the stage shows its stars";
    EXPECT_TRUE(IsShown(stage3 + kStageStep + kMarker)) << "the marker stands on 2-4";
    Screenshot("single_won");
}

TEST_F(Dungeons, ADragOfAQuarterScreenTurnsTheChapterAndOneOfATenthSnapsBack) {
    LogIn();
    OpenFromHub(LobbyScreen::SingleMode);
    const auto* screen = screens::Switchboard().getUiGameSingleMode();
    const float width = WidgetOf(kMap)->getContentSize().width;

    // The map glides to its page for half a second, and then replays the chapter's title, which holds the input.
    const auto waitForTitle = [this] {
        // The title takes hold of the input only after the glide. A wait on the count alone could
        // end during the glide, before the title has begun.
        RunSeconds(0.5f);
        RunUntil([] { return g_pNIndicator->GetCount() == 0; });
    };
    waitForTitle();
    // A tenth of the width is too short to turn the page, a quarter is enough; both tell where the
    // threshold lies between.
    Drag(kMap, {-width / 10, 0});
    waitForTitle();
    EXPECT_EQ(screen->GetShownChapter(), 2);

    Drag(kMap, {-width / 4, 0});
    waitForTitle();
    EXPECT_EQ(screen->GetShownChapter(), 3);
    EXPECT_TRUE(IsShown(kLeftArrow));
    // Chapter 3 lies beyond the progress, so all of its stages are locked.
    Screenshot("single_chapter3");

    Tap(kLeftArrow);
    waitForTitle();
    EXPECT_EQ(screen->GetShownChapter(), 2);
}

// The stage buttons of the next chapter show before it is the chapter shown; they are its own, all locked here.
TEST_F(Dungeons, AStageOfTheChapterTheMapGlidesToStartsNoBattleOfTheChapterItLeaves) {
    const float width = OpenSingleModeAtRest();
    const auto* screen = screens::Switchboard().getUiGameSingleMode();

    DragMapTowardsNext(width, 10);
    // Four frames are enough to start the glide but not to end it, so that chapter 3 is in view
    // while chapter 2 still counts as the one shown.
    RunFrames(4);
    ASSERT_EQ(screen->GetShownChapter(), 2) << "the map is still on its way";
    // The button of stage 3-1: the third page starts at 20000, and its first stage adds 32. TryTap
    // is used because the button may rightly refuse the touch.
    TryTap(2 * kPageStep + kStageButton);

    EXPECT_FALSE(IsPopUpShown(PopUp::Ready)) << "3-1 is locked, and 2-1 was not tapped";
    // The refused tap must not stop the map, which still arrives at chapter 3.
    RunUntil([screen] { return screen->GetShownChapter() == 3; });
}

// The same holds for the mission button of the chapter coming into view: it would show the missions of the one left.
TEST_F(Dungeons, TheMissionButtonOfTheChapterTheMapGlidesToOpensNoMissionsOfTheChapterItLeaves) {
    const float width = OpenSingleModeAtRest();
    const auto* screen = screens::Switchboard().getUiGameSingleMode();

    // Three quarters of a chapter, further than turning the page needs, so that the mission button
    // comes into view before the glide ends.
    DragMapTowardsNext(width, 30);
    constexpr int nextMissions = 2 * kPageStep + kRewardButton;
    RunUntil([this] { return IsShown(nextMissions); });
    ASSERT_EQ(screen->GetShownChapter(), 2) << "the map is still on its way";
    TryTap(nextMissions);

    EXPECT_FALSE(IsPopUpShown(PopUp::SingleMisson));
    RunUntil([screen] { return screen->GetShownChapter() == 3; });
}

// An arrow tapped while the map still glides back from a short drag turns the page to the next chapter's own place.
TEST_F(Dungeons, AnArrowTappedWhileTheMapGlidesBringsTheChapterWholeIntoView) {
    const float width = OpenSingleModeAtRest();
    const auto* screen = screens::Switchboard().getUiGameSingleMode();
    const auto* map = WidgetOf<NUiScrollView>(kMap);

    DragMapTowardsNext(width, 4);
    RunFrames(2);
    // The second page rests at an offset of -width. Any other value shows that the arrow is tapped
    // in mid-glide.
    ASSERT_NE(map->getContentOffset().x, -width) << "the map is still on its way back";
    Tap(kRightArrow);
    RunSeconds(1);
    RunUntil([] { return g_pNIndicator->GetCount() == 0; });

    EXPECT_EQ(screen->GetShownChapter(), 3);
    // The third page rests at exactly two widths. A step counted from the offset at the moment of
    // the tap would stop short of it or beyond it.
    EXPECT_FLOAT_EQ(map->getContentOffset().x, -2 * width);
}

TEST_F(Dungeons, TheChaptersTitleStaysOnTheMapUntilThePlayerMovesOn) {
    LogIn();
    OpenFromHub(LobbyScreen::SingleMode);
    RunUntil([] { return g_pNIndicator->GetCount() == 0; });
    ASSERT_TRUE(IsShown(kChapterTitle));
    // Kept to tell the two titles apart later, without fixing their words here.
    const std::string second = TextOf(kChapterTitle);
    RunSeconds(5);
    EXPECT_TRUE(IsShown(kChapterTitle)) << "the title rests, and the map can be used beneath it";
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
    Screenshot("single_title");

    // Moving on cuts it short, and the next chapter's title takes its place.
    Tap(kLeftArrow);
    RunUntil([] { return g_pNIndicator->GetCount() == 0; });
    EXPECT_EQ(screens::Switchboard().getUiGameSingleMode()->GetShownChapter(), 1);
    EXPECT_TRUE(IsShown(kChapterTitle));
    EXPECT_NE(TextOf(kChapterTitle), second);
}

// Whatever takes the player elsewhere meanwhile, such as a reply or a second finger on the top bar.
TEST_F(Dungeons, TheChaptersTitleHoldsTheTouchesOnlyWhileItsScreenShows) {
    enum ShopMenu { kGoldMenu = 2 };
    LogIn();
    OpenFromHub(LobbyScreen::SingleMode);
    // Pressed and released by hand, one frame at a time, so that the test can look while the page
    // is turning and the touches are still held.
    Press(kLeftArrow);
    RunFrames(1);
    Release();
    RunFrames(1);
    ASSERT_GT(g_pNIndicator->GetCount(), 0) << "the page turns, and holds the touches until its title has played";
    screens::Switchboard().ShowShop(kGoldMenu);
    // The count has to fall to 0 with the shop on screen: a title that kept its hold after its
    // screen had gone would lock the whole lobby.
    RunUntil([] { return CurrentScreen() == LobbyScreen::Shop && g_pNIndicator->GetCount() == 0; });

    EXPECT_TRUE(IsInputEnabled());

    // Back on the page, the title goes on from where it stood, and comes to rest.
    screens::Switchboard().SetLobbyUiVisible(LobbyScreen::SingleMode);
    RunUntil([] { return CurrentScreen() == LobbyScreen::SingleMode; });
    RunSeconds(3);
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
    EXPECT_EQ(screens::Switchboard().getUiGameSingleMode()->GetShownChapter(), 1);
    EXPECT_TRUE(IsShown(kChapterTitle));
}

// The page measures its chapter's current mission in stars; the mission's own row in the popup counts the same, and
// can be claimed once the page's bar is full.
TEST_F(Dungeons, TheChaptersPageAndTheRowOfItsCurrentMissionAgree) {
    const auto expectPageAndRowAgree = [this](std::string_view when) {
        // The lookups below name their root, because the tags of the pages and of the mission rows
        // overlap: 36 is the claimed mark of the first row and also the stars of the second stage
        // on the first page.
        NUiGame* screen = screens::Switchboard().getUiGameSingleMode();
        const std::string title = WidgetOf<NUiText>({screen, kPageStep + kMissionHeading})->GetText();
        const std::string bar = TextOf({screen, kPageStep + kBarText});
        Tap({screen, kPageStep + kRewardButton});
        ASSERT_TRUE(IsPopUpShown(PopUp::SingleMisson));
        Screenshot(fmt::format("single_page_and_missions_{}", when));
        NUiGamePopUpBase* missions = g_pNPopUpMgr->GetPopUp(PopUp::SingleMisson);
        int row = 0;
        // The current mission can stand in any of the six rows, so it is looked up by its title. A
        // title found nowhere leaves row at 6, which the next check reports.
        while (row < 6 && WidgetOf<NUiText>({missions, row * kMissionRowStep + kMissionTitle})->GetText() != title)
            ++row;
        ASSERT_LT(row, 6) << title << " " << when;
        EXPECT_EQ(TextOf({missions, row * kMissionRowStep + kMissionCount}), bar) << title << " " << when;
        const std::string::size_type slash = bar.find('/');
        // Compares the two sides of the slash as text: "3/3" is full and "8/10" is not.
        const bool full = bar.substr(0, slash) == bar.substr(slash + 1);
        EXPECT_EQ(WidgetOf({missions, row * kMissionRowStep + kClaimButton})->isEnabled(), full)
            << title << " " << when;
        // Closes the popup, so that the next call reads the page again and opens the missions
        // afresh.
        Back();
        RunUntilIdle();
    };
    LogIn();
    OpenFromHub(LobbyScreen::SingleMode);
    RunUntil([] { return g_pNIndicator->GetCount() == 0; });
    ASSERT_EQ(screens::Switchboard().getUiGameSingleMode()->GetShownChapter(), 2);
    expectPageAndRowAgree("before");

    // Stage 2-3 won, and the chapter's first mission paid: the next one is measured.
    Tap(kPageStep + 2 * kStageStep + kStageButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::Ready));
    SendParty({1, 2, 3, 4});
    Tap(kGoBattle);
    WinBattle();
    LeaveResultBy(kToStages);
    Tap(kPageStep + kRewardButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::SingleMisson));
    // The bare tag is that of the first row, which holds the chapter's first mission.
    Tap(kClaimButton);
    EXPECT_TRUE(IsShown(kClaimed));
    Back();
    RunUntilIdle();
    expectPageAndRowAgree("after");
}

TEST_F(Dungeons, AChapterMissionIsPaidFromItsPopup) {
    LogIn();
    OpenFromHub(LobbyScreen::SingleMode);
    RunUntil([] { return g_pNIndicator->GetCount() == 0; });
    Tap(kLeftArrow);
    RunUntil([] { return g_pNIndicator->GetCount() == 0; });
    // Chapter 1 is page 0, so the tags of its widgets are used below without a page step.
    EXPECT_EQ(screens::Switchboard().getUiGameSingleMode()->GetShownChapter(), 1);
    // The first page now shows chapter 1; its current mission wants 3 stars.
    EXPECT_EQ(TextOf(kBarText), "3/3");

    Tap(kRewardButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::SingleMisson));
    EXPECT_EQ(TextOf(kMissionCount), "3/3");
    // Each row, the copies too, shows its own mission of the chapter: missions 1 to 6.
    const std::array<std::pair<std::string, std::string>, 6> missions{{{"First Steps", "3/3"},
                                                                       {"On the Way", "6/6"},
                                                                       {"Rising Star", "10/10"},
                                                                       {"Halfway There", "15/15"},
                                                                       {"Bright Star", "20/20"},
                                                                       {"Flawless", "25/30"}}};
    // The chapter has 25 stars, and each row stops the count at its own goal: 3/3 for the first
    // and 20/20 for the fifth, while the last, which wants 30, shows 25/30.
    for (int row = 0; row < 6; ++row) {
        const auto* title = WidgetOf<NUiText>(row * kMissionRowStep + kMissionTitle);
        const auto* count = WidgetOf<NUiText>(row * kMissionRowStep + kMissionCount);
        // Both widgets are checked before their texts are read, since either lookup can give null.
        ASSERT_TRUE(title && count) << "row " << row;
        EXPECT_EQ(std::pair(title->GetText(), count->GetText()), missions[row]) << "row " << row;
    }
    Screenshot("single_missions");
    const int gold = g_pNMyInfo->m_nMoney;
    Tap(kClaimButton);
    // The reward is in the player's gold as soon as the tap has been answered, without leaving the
    // popup.
    EXPECT_EQ(g_pNMyInfo->m_nMoney, gold + 500);
    EXPECT_TRUE(IsShown(kClaimed));
    EXPECT_FALSE(TryTap(kClaimButton)) << "a paid mission cannot be claimed again";
}

}  // namespace

TEST_F(Dungeons, AChaptersStarTotalStopsWhereTheServersStarsRunPastWhatTheCountHolds) {
    LogIn();
    stSingleModeInfo* chapter = g_pNMyInfo->GetSingleModeInfoNID(2);
    // Two stages at INT_MAX already add up to more than an int can hold; a plain int sum would
    // overflow, and could come out negative. They are set before the screen opens, so that the
    // page is built from them.
    chapter->nStar[0] = chapter->nStar[1] = INT_MAX;
    OpenFromHub(LobbyScreen::SingleMode);
    ASSERT_EQ(screens::Switchboard().getUiGameSingleMode()->GetShownChapter(), 2);
    const std::string bar = TextOf(kPageStep + kBarText);
    const std::string::size_type slash = bar.find('/');
    ASSERT_NE(slash, std::string::npos) << bar;
    // The bar must show its goal on both sides of the slash: the huge total is cut to the goal as
    // an ordinary surplus is.
    EXPECT_EQ(bar.substr(0, slash), bar.substr(slash + 1)) << "the whole goal is reached";
}

// The rewards around the hub: the treasure hunt, the mailbox, the missions, the log-in calendar and stamina.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "core/NLobby.h"
#include "data/GameText.h"
#include "data/MissionTables.h"
#include "net/realtime/NChatTCP.h"
#include "sandbox/pack/ByteWriter.h"
#include "state/NChatInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/Scenario.h"
#include "ui/lists/NUiScrollMission.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/item/NUiGamePopUpUseItem.h"
#include "ui/popups/shop/NUiGamePopUpDayPackage.h"
#include "ui/screens/attendance/NUiGameAttendance.h"
#include "ui/screens/mail/NUiGameMail.h"
#include "ui/screens/mission/NUiGameMission.h"
#include "ui/screens/treasure/NUiGameTreasureHunt.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

using test::InRow;
using PopUp = ePOPUP_TYPE;

// The scenarios log a player in, tap widgets by tag, and compare what the screens show with the
// player state in g_pNMyInfo and with the requests sent. A server answer that a test needs is put
// in place before the tap or call that asks for it, or handed straight to the client with Receive.
// Treasure tests share one helper that carries a draw from the button to the end of its reveal.
// Several of them also check that the indicator count is back at 0, since a count left raised
// would keep the input from the player. Tags belong to a screen or pop-up, so one number can name
// different widgets: 11 is used here for a message, a close button and a dot.
enum MessageTag { kMessage = 11, kConfirm = 15 };
enum RevealTag { kRevealDone = 9 };
enum HubTag { kHubBackBar = 243 };
// The title, message, time left, sender and Receive tags repeat in each mail row and are reached
// through InRow or TextsInRows. The others are looked up without a row.
enum MailTag {
    kPresentsDot = 10,
    kStaminaTab = 12,
    kStaminaDot = 15,
    kMailCount = 47,
    kReceiveAll = 49,
    kReceiveAllGrey = 51,
    kMailTitle = 27,
    kMailMessage = 28,
    kMailTimeLeft = 29,
    kReceive = 38,
    kMailSender = 41,
    kMailRefresh = 3,
};
enum VipTag { kVipUpClose = 11, kVipClose = 18 };
// The row, tip, action, caption and tip button tags are used with InRow. The tabs and their dots
// exist once for the screen, so they are tapped or checked directly.
enum MissionTag {
    kDailyTab = 3,
    kWeeklyTab = 8,
    kDailyDot = 6,
    kWeeklyDot = 11,
    kMissionRow = 26,
    kTip = 27,
    kAction = 52,
    kActionCaption = 57,
    kTipButton = 58
};
// The tile, its highlight and its taken mark are looked up per tile with InRow. The draw button,
// price and caption are single widgets.
enum TreasureTag { kTile = 22, kSelect = 25, kTaken = 34, kDrawButton = 49, kPrice = 52, kDrawCaption = 53 };

// Tiles are counted from 0 in the client and from 1 in the server's messages, so ID 3 in a reply
// is tile 2 here. Loops that build a board run from 1 to kTiles, and loops that read one run from
// 0.
constexpr int kTiles = NUiGameTreasureHunt::kTileCount;

// The fixture adds no state of its own. What a test changes lives in the session that the scenario
// base drives and in the player globals.
class Rewards : public test::Scenario {
protected:
    // The screen is asked for afresh on each call, so the waiting lambdas need no captured
    // pointer.
    static NUiGameTreasureHunt* TreasureHunt() { return screens::Switchboard().getUiGameTreasureHunt(); }

    // Confirms a draw and watches its reveal to the reward, which it closes. Returns the won tile.
    int Draw(Caller caller = Caller::current()) {
        // The default argument of caller is evaluated where Draw is called. Passing it on to the
        // taps and the wait lets them name the test's line instead of this helper's.
        Tap(kDrawButton, caller);
        // This has to be an EXPECT: the fatal ASSERT macros return without a value and do not
        // compile in a function that returns int.
        EXPECT_TRUE(IsPopUpShown(PopUp::AskTreasureHuntReward));
        Tap(kConfirm, caller);
        // Both conditions count. The pop-up has to be up and the run over the tiles finished
        // before the reward can be read or closed.
        RunUntil([] { return IsPopUpShown(PopUp::ClassPieceOpen) && !TreasureHunt()->IsRevealing(); }, kPatience,
                 caller);
        RunUntilIdle();
        // The reveal order ends on the won tile, which is why its last entry is the result. An
        // empty order gives -1, which no tile index equals, so callers can tell that nothing was
        // revealed.
        const std::vector<int>& order = TreasureHunt()->GetRevealOrder();
        Tap(kRevealDone, caller);
        return order.empty() ? -1 : order.back();
    }
};

// The test wins the whole board one tile at a time, loses one reply on the way, then buys a new
// board. The expected balance is worked out in advance from the tiles and the prices, and compared
// at the end.
TEST_F(Rewards, TheTreasureHuntUncoversAllSixteenTilesOnceEachAndLaysOutANewBoard) {
    LogIn();
    OpenFromHub(LobbyScreen::TreasureHunt);
    Screenshot("rewards_treasure");
    EXPECT_EQ(TextOf(kDrawCaption), GameText(389));
    // The board's own gems are paid as they are won.
    int cash = g_pNMyInfo->m_nCash;
    // This sum has to be taken before the first draw. As each tile is going to be won, all gem
    // tiles count towards the final balance: 1000 gems with tiles of 20 and 30 make 1050 before
    // the draws are charged.
    for (int tile = 0; tile < kTiles; ++tile) {
        const stTreasureHuntInfo& cell = *g_pNMyInfo->GetTreasureHuntInfoIdx(tile);
        if (cell.nItemType == eREWARD_TYPE::Cash) cash += cell.nItemCount;
    }

    // insert reports false for a tile that was won before. With as many draws as tiles, a
    // successful insert each time means that each tile came up exactly once.
    std::set<int> won;
    for (int draw = 0; draw < kTiles; ++draw) {
        // The flags are copied before the draw because the draw itself marks the won tile as
        // taken. The copy serves to check both the prize and the tiles that the reveal passes
        // over.
        const std::vector<bool> takenBefore = [] {
            std::vector<bool> taken;
            for (int tile = 0; tile < kTiles; ++tile) taken.push_back(g_pNMyInfo->GetTreasureHuntInfoIdx(tile)->bHave);
            return taken;
        }();
        // Three tiles have been won at this point, so the buy count has to stay at 3 after the
        // lost reply. The regular draw below then carries on with the same number.
        if (draw == 3) {
            // A lost draw leaves the board as it was, and the next one goes through.
            Web().Drop(Id::GetTreasureHuntReward);
            Tap(kDrawButton);
            Tap(kConfirm);
            RunUntilIdle();
            // The request raised the indicator, so a lost reply has to lower it again or the
            // screen would stay blocked.
            EXPECT_EQ(g_pNIndicator->GetCount(), 0);
            EXPECT_FALSE(IsPopUpShown(PopUp::ClassPieceOpen));
            EXPECT_EQ(g_pNMyInfo->GetTreasureBuyCount(), draw);
        }
        const int tile = Draw();
        // The fatal check guards the indexing below: a result of -1 would read outside
        // takenBefore.
        ASSERT_GE(tile, 0);
        EXPECT_FALSE(takenBefore[tile]) << "draw " << draw;
        EXPECT_TRUE(won.insert(tile).second);
        EXPECT_TRUE(IsShown(InRow(tile, kTaken)));

        // The order outlives the closing of the reveal pop-up, so it can still be examined here.
        const std::vector<int>& order = TreasureHunt()->GetRevealOrder();
        // The loop below indexes up to kRevealSteps - 2 and looks one step back, so a wrong length
        // has to stop the test first.
        ASSERT_EQ(order.size(), NUiGameTreasureHunt::kRevealSteps);
        // The last step is left out because it is the won tile, which was checked above. The steps
        // before it may only light tiles that were hidden when the draw began.
        for (int step = 0; step + 1 < NUiGameTreasureHunt::kRevealSteps; ++step) {
            EXPECT_FALSE(takenBefore[order[step]]) << "step " << step;
            // With one tile left every step shows it; otherwise no tile lights twice in a row.
            if (draw < kTiles - 1 && step > 0) {
                EXPECT_NE(order[step], order[step - 1]) << "step " << step;
            }
        }
        if (draw == 0) Screenshot("rewards_treasure_reveal");
    }
    // The lost draw does not count as a purchase, although it was confirmed like the others.
    EXPECT_EQ(g_pNMyInfo->GetTreasureBuyCount(), kTiles);
    // One draw of the board is free and the rest cost 50 each. With sixteen tiles that is 15 * 50
    // = 750 gems off the balance worked out above.
    EXPECT_EQ(g_pNMyInfo->m_nCash, cash - (kTiles - 1) * 50);
    EXPECT_EQ(TextOf(kPrice), "100");
    EXPECT_EQ(TextOf(kDrawCaption), GameText(2007));
    Screenshot("rewards_treasure_full");

    // The same button now leads to a different question: with no hidden tile left it offers a new
    // board instead of a draw.
    Tap(kDrawButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::AskRefreshTreasureHunt));
    Tap(kConfirm);
    EXPECT_EQ(g_pNMyInfo->GetTreasureBuyCount(), 0);
    // The new board costs 100 on top of the draws, so with sixteen tiles the balance ends 850
    // below the sum of starting gems and gem tiles.
    EXPECT_EQ(g_pNMyInfo->m_nCash, cash - (kTiles - 1) * 50 - 100);
    // Tile 5 was taken like all the rest, so its cleared mark shows that the tiles were redrawn
    // for the new board.
    EXPECT_FALSE(IsShown(InRow(5, kTaken)));
    EXPECT_EQ(TextOf(kPrice), "50");
}

TEST_F(Rewards, TheIdleHighlightMovesOnceASecondOverTilesThatAreStillHidden) {
    LogIn();
    OpenFromHub(LobbyScreen::TreasureHunt);
    // The draw leaves one taken tile on the board, which gives the highlight something to avoid
    // later on.
    Draw();
    // A draw stops the highlight until the screen is shown again.
    RunSeconds(1.05f);
    EXPECT_EQ(TreasureHunt()->GetIdleTile(), -1);
    Back();
    OpenFromHub(LobbyScreen::TreasureHunt);

    std::set<int> seen;
    // Each pass runs slightly longer than the one-second interval, so the highlight has moved
    // before it is read. Eight passes add up to 8.4 seconds, too little for the extra time to
    // amount to another move.
    for (int second = 0; second < 8; ++second) {
        RunSeconds(1.05f);
        const int tile = TreasureHunt()->GetIdleTile();
        // The index is used on the next line, so -1, which means no highlight, has to end the test
        // here.
        ASSERT_GE(tile, 0);
        EXPECT_FALSE(g_pNMyInfo->GetTreasureHuntInfoIdx(tile)->bHave);
        EXPECT_TRUE(IsShown(InRow(tile, kSelect)));
        seen.insert(tile);
    }
    // The highlight may come back to a tile it has shown, so only two different tiles are asked
    // for, not eight.
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(Rewards, ADrawOfATileThatTheBoardLacksOrABoardWithoutAHiddenTileLeavesTheScreenUsable) {
    LogIn();
    OpenFromHub(LobbyScreen::TreasureHunt);
    const int cash = g_pNMyInfo->m_nCash;
    // ID 40 would be tile 39, far beyond the board. The reply still reports success, so the client
    // has to notice by itself that there is no such tile, start no reveal and lower the indicator.
    Web().ReplaceReply(Id::GetTreasureHuntReward, {{"Result", 1},
                                                   {"ID", 40},
                                                   {"FreeCount", 0},
                                                   {"NewCash", cash},
                                                   {"nItemType", 0},
                                                   {"nItemID", 0},
                                                   {"nItemCount", 5}});
    Tap(kDrawButton);
    Tap(kConfirm);
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
    EXPECT_FALSE(IsPopUpShown(PopUp::ClassPieceOpen));
    EXPECT_TRUE(TreasureHunt()->GetRevealOrder().empty());

    // A new board of three taken cells: the rest of the tiles go, and nothing is left to draw.
    JsonBuilder board{{"Result", 1}, {"Cash", cash}, {"nCount", 0}};
    for (int cell = 1; cell <= 3; ++cell) {
        board.Append("LIST", {{"nID", cell}, {"nItemType", 0}, {"nItemID", 0}, {"nItemCount", 100}, {"bHave", 1}});
    }
    Receive(Id::RefreshTreasureHunt, board);
    // Two seconds would be enough for the idle highlight to light a tile if it still found a
    // hidden one.
    RunSeconds(2);
    EXPECT_EQ(TreasureHunt()->GetIdleTile(), -1);
    // IDs 1 to 3 fill tiles 0 to 2, so tile 2 is the last one shown and tile 3 the first one
    // hidden.
    EXPECT_TRUE(IsShown(InRow(2, kTile)));
    EXPECT_FALSE(IsShown(InRow(3, kTile)));
    // Three taken cells make a full board here: the caption depends on whether a hidden tile is
    // left, not on a fixed sixteen.
    EXPECT_EQ(TextOf(kDrawCaption), GameText(2007));
    Tap(kDrawButton);
    EXPECT_TRUE(IsPopUpShown(PopUp::AskRefreshTreasureHunt));
}

// A draw whose count and free draws left the server counts below none reveals none and offers no free draw.
TEST_F(Rewards, ADrawThatTheServerCountsBelowNoneRevealsNoneAndOffersNoFreeDraw) {
    constexpr int kRevealCount = 26;
    LogIn();
    OpenFromHub(LobbyScreen::TreasureHunt);
    // The tile itself is valid, so the reveal runs as usual and only the two counts of -1 are put
    // to the test.
    Web().ReplaceReply(Id::GetTreasureHuntReward, {{"Result", 1},
                                                   {"ID", 1},
                                                   {"FreeCount", -1},
                                                   {"NewCash", g_pNMyInfo->m_nCash},
                                                   {"nItemType", 0},
                                                   {"nItemID", 0},
                                                   {"nItemCount", -1}});
    // The steps of Draw are written out because the count has to be read while the pop-up is open,
    // and Draw closes it before returning.
    Tap(kDrawButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::AskTreasureHuntReward));
    Tap(kConfirm);
    RunUntil([] { return IsPopUpShown(PopUp::ClassPieceOpen) && !TreasureHunt()->IsRevealing(); }, kPatience);
    RunUntilIdle();
    EXPECT_EQ(TextOf(kRevealCount), "0");
    Tap(kRevealDone);
    EXPECT_TRUE(IsShown(kPrice)) << "a draw that is not free shows its price";
}

TEST_F(Rewards, ADrawOfATileThatTheBoardHoldsAsTakenIsStillRevealedAndShown) {
    LogIn();
    OpenFromHub(LobbyScreen::TreasureHunt);
    // An ordinary draw comes first to get a tile that the client already holds as taken.
    const int taken = Draw();
    ASSERT_GE(taken, 0);
    // The server paid the tile again: the player sees what was paid.
    Web().ReplaceReply(Id::GetTreasureHuntReward, {{"Result", 1},
                                                   {"ID", taken + 1},
                                                   {"FreeCount", 0},
                                                   {"NewCash", g_pNMyInfo->m_nCash},
                                                   {"nItemType", 0},
                                                   {"nItemID", 0},
                                                   {"nItemCount", 5}});
    // The reply names taken + 1 because its IDs start at 1. If the first draw won tile 4, the
    // reply says ID 5 and the reveal has to end on tile 4 again.
    EXPECT_EQ(Draw(), taken);
    // A paid tile that was already taken does not shorten the run: the reveal still has its full
    // number of steps.
    EXPECT_EQ(TreasureHunt()->GetRevealOrder().size(), NUiGameTreasureHunt::kRevealSteps);
    EXPECT_TRUE(IsShown(InRow(taken, kTaken)));
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
}

// The draw raised the indicator however the board looked when it was confirmed; the reveal lowers it all the same.
TEST_F(Rewards, ADrawPaidAfterTheBoardFilledUpStillGivesTheInputBack) {
    LogIn();
    OpenFromHub(LobbyScreen::TreasureHunt);
    // The question is opened while the board still has hidden tiles. On a full board this button
    // would ask about a refresh instead.
    Tap(kDrawButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::AskTreasureHuntReward));
    // A board that came in meanwhile shows every tile as taken.
    JsonBuilder board{{"nCount", 0}};
    for (int cell = 1; cell <= kTiles; ++cell) {
        board.Append("LIST", {{"nID", cell}, {"nItemType", 0}, {"nItemID", 0}, {"nItemCount", 100}, {"bHave", 1}});
    }
    Receive(Id::GetTreasureHuntInfo, board);
    // ID 3 is tile 2, taken like the rest of the new board, so the reveal has no hidden tile to
    // pass over on its way.
    Web().ReplaceReply(Id::GetTreasureHuntReward, {{"Result", 1},
                                                   {"ID", 3},
                                                   {"FreeCount", 0},
                                                   {"NewCash", g_pNMyInfo->m_nCash},
                                                   {"nItemType", 0},
                                                   {"nItemID", 0},
                                                   {"nItemCount", 5}});
    Tap(kConfirm);
    RunUntil([] { return IsPopUpShown(PopUp::ClassPieceOpen) && !TreasureHunt()->IsRevealing(); }, kPatience);
    RunUntilIdle();
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
}

// The news names the ticket of the tile only for an item that the ticket drew; the ticket paid as itself is none.
TEST_F(Rewards, ARareItemFromATicketTileMakesNewsOnlyWhenTheDrawPaysTheItem) {
    constexpr int kDragonAxe = 1005;
    constexpr eREWARD_TYPE kTicket = eREWARD_TYPE::Grade5ItemTicket1;
    LogIn();
    // The news is counted among the chat lines, so the chat has to be logged in before the draws.
    // The wait below also ends when a failure has been recorded, so it cannot go on after one.
    g_ChatTcp->SendTcpServerInfo();
    while (!g_ChatTcp->IsLoggedIn() && !HasFailure()) RunFrames(1);
    JsonBuilder board{{"nCount", 2}};
    // Each tile holds the ticket, so both draws below come from a ticket tile and differ only in
    // what is paid.
    for (int cell = 1; cell <= kTiles; ++cell) {
        board.Append("LIST", {{"nID", cell}, {"nItemType", kTicket}, {"nItemID", 0}, {"nItemCount", 1}, {"bHave", 0}});
    }
    Receive(Id::GetTreasureHuntInfo, board);
    OpenFromHub(LobbyScreen::TreasureHunt);

    // Tile 1 pays the ticket itself and tile 2 pays an item drawn from it. Only the second may
    // make news, so both draws together leave one line.
    for (const auto& [tile, paid] : {std::pair{1, kTicket}, std::pair{2, eREWARD_TYPE::Item}}) {
        Web().ReplaceReply(Id::GetTreasureHuntReward, {{"Result", 1},
                                                       {"ID", tile},
                                                       {"FreeCount", 1},
                                                       {"NewCash", g_pNMyInfo->m_nCash},
                                                       {"nItemType", paid},
                                                       {"nItemID", kDragonAxe},
                                                       {"nItemCount", 1},
                                                       {"SID", 800000 + tile},
                                                       {"nID", kDragonAxe},
                                                       {"nCount", 1}});
        // The reply's ID counts from 1 and Draw returns an index from 0, so IDs 1 and 2 come back
        // as 0 and 1.
        EXPECT_EQ(Draw(), tile - 1);
    }

    // An exact count catches both mistakes: 2 would mean news for the plain ticket, 0 would mean
    // none for the item.
    EXPECT_EQ(std::ranges::count(ChatLinesSoFar(), ChatType::TicketItem), 1);
}

TEST_F(Rewards, APresentsWordsComeFromItsMessageAndAnyOtherMessageTellsTheReward) {
    enum { kRefresh = 3 };
    LogIn();
    OpenFromHub(LobbyScreen::Mail);
    // Both presents share these fields, and each copy adds only its own index, message and sender.
    // That way a difference between the rows can only come from those three.
    const JsonBuilder present{{"ItemType", 0}, {"ItemID", 0}, {"ItemCount", 700}, {"from_nID", 0}, {"EndSec", 0}};
    Web().ReplaceReply(Id::MailPresentList,
                       JsonBuilder()
                           .Append("LIST", JsonBuilder(present).Set({{"i", 9}, {"msgID", 1111}, {"from_name", "Ada"}}))
                           .Append("LIST", JsonBuilder(present).Set({{"i", 8}, {"msgID", 702}, {"from_name", ""}})));
    Tap(kRefresh);
    const std::string gold = NHelper::GetRewardItemName(eREWARD_TYPE::Gold, 0);
    // The rows keep the order of the reply: message 1111 gives the first title and message 702 the
    // second.
    EXPECT_EQ(TextsInRows(kMailTitle), (std::vector<std::string>{GameText(1189), GameText(706)}));
    // Any other id names the text that tells the reward, under the usual title, whatever that text asks to fill.
    EXPECT_EQ(TextsInRows(kMailMessage), (std::vector<std::string>{GameText(1111, "Ada", gold), "Mail: " + gold}));
    // An EndSec of 0 means that the present has no time limit to show, so the row hides the time
    // left.
    EXPECT_FALSE(IsShown(InRow(0, kMailTimeLeft)));
}

// A server's "never" is the most seconds that an int holds; it shows as some 68 years.
TEST_F(Rewards, ABonusATreasureBoardAndAPresentThatTheServerNeverEndsShowALongWait) {
    enum { kRefresh = 3, kBoardCountdown = 46, kHubGoldBonusTime = 273 };
    // 2147483647 seconds divided by 86400 is a little over 24855 days. Ruling out a minus sign
    // catches a sum that ran past the range of int and came out negative.
    const auto longWait = testing::AllOf(testing::HasSubstr("24855d"), testing::Not(testing::HasSubstr("-")));
    LogIn();
    Web().ReplaceReply(Id::GetUserBonus,
                       JsonBuilder().Append("LIST", {{"nID", 1}, {"eType", 0}, {"nVal", 50}, {"EndSec", INT_MAX}}));
    // The request is sent directly, after the reply has been replaced, because no screen has to be
    // opened for the hub's bonus time.
    g_Http->SendGetUserBonusReq();
    RunUntilIdle();
    Screenshot("rewards_hub_bonus_never_ends");
    EXPECT_THAT(TextOf(kHubGoldBonusTime), longWait);

    // As the hour turns.
    Web().ReplaceReply(Id::GetEventInfo, JsonBuilder().SetEmptyList("MAPLIST").Append(
                                             "LIST", {{"nID", GameEvent::TreasureHunt}, {"nSec", INT_MAX}}));
    g_Http->SendGetEventInfoReq();
    RunUntilIdle();
    OpenFromHub(LobbyScreen::TreasureHunt);
    Screenshot("rewards_treasure_never_reset");
    EXPECT_THAT(TextOf(kBoardCountdown), longWait);
    Back();

    // The mail screen is opened before its reply is replaced, so it is the refresh that brings in
    // the present with the long wait.
    OpenFromHub(LobbyScreen::Mail);
    Web().ReplaceReply(Id::MailPresentList, JsonBuilder().Append("LIST", {{"i", 9},
                                                                          {"msgID", 702},
                                                                          {"from_name", ""},
                                                                          {"from_nID", 0},
                                                                          {"ItemType", 0},
                                                                          {"ItemID", 0},
                                                                          {"ItemCount", 700},
                                                                          {"EndSec", INT_MAX}}));
    Tap(kRefresh);
    Screenshot("rewards_mail_never_expires");
    EXPECT_THAT(TextOf(InRow(0, kMailTimeLeft)), longWait);
}

// The second row first shows one gift, then another whose message the game has no words for.
TEST_F(Rewards, AStaminaGiftNamesItsOwnSenderWhateverItsMessage) {
    constexpr int kFriendGift = 715;
    constexpr int kUnknownMessage = 999;
    LogIn();
    OpenFromHub(LobbyScreen::Mail);
    // The first gift is the same in both replies. Only the second row's message and sender change,
    // so a wrong name there has to come from the row's earlier content.
    const auto gifts = [](int secondMessage, const char* secondSender) {
        const JsonBuilder gift{{"from_nID", 1}, {"ItemType", 3}, {"ItemID", 0}, {"ItemCount", 5}, {"EndSec", 0}};
        return JsonBuilder()
            .Append("LIST", JsonBuilder(gift).Set({{"i", 2}, {"msgID", kFriendGift}, {"from_name", "Ann"}}))
            .Append("LIST", JsonBuilder(gift).Set({{"i", 1}, {"msgID", secondMessage}, {"from_name", secondSender}}));
    };
    // The refresh asks for the list of the open tab, so the stamina tab has to be chosen before
    // the replaced gift list can arrive.
    Tap(kStaminaTab);
    Web().ReplaceReply(Id::MailGiftStaminaList, gifts(kFriendGift, "Bob"));
    Tap(kMailRefresh);
    // This has to hold for the rest to mean anything: the row must show Bob first, or there would
    // be no old name to be left over.
    ASSERT_EQ(TextOf(InRow(1, kMailSender)), "Bob");

    Web().ReplaceReply(Id::MailGiftStaminaList, gifts(kUnknownMessage, "Ben"));
    Tap(kMailRefresh);
    EXPECT_EQ(TextOf(InRow(1, kMailSender)), "Ben") << "it would name the sender of the gift shown before";
    // A message without words leaves the text empty, so the words of the earlier gift must be
    // cleared as well.
    EXPECT_EQ(TextOf(InRow(1, kMailMessage)), "");
}

TEST_F(Rewards, MailIsReceivedOneByOneAndAllAtOnceOnBothTabs) {
    LogIn();
    OpenFromHub(LobbyScreen::Mail);
    Screenshot("rewards_mail");
    NMyInfo& me = *g_pNMyInfo;
    const int presents = me.GetMailCountForType(MailKind::Present);
    // The test needs one present to receive singly and others for Receive All, so it stops if the
    // account starts with too few.
    ASSERT_GE(presents, 3);
    EXPECT_EQ(TextOf(kMailCount), GameText(702, presents));
    EXPECT_TRUE(IsShown(kPresentsDot));
    EXPECT_TRUE(IsShown(kStaminaDot));
    // The list shows at most four rows at once: six presents give four titles, three give three.
    EXPECT_EQ(TextsInRows(kMailTitle).size(), std::min(presents, 4));
    // A present waiting for Receive says what it holds, not that it was received.
    EXPECT_THAT(TextsInRows(kMailMessage), testing::Contains("A reward for you: EXP Potion"));
    EXPECT_THAT(TextsInRows(kMailMessage), testing::Not(testing::Contains(testing::HasSubstr("received"))));

    // The index is noted before the tap because row 0 holds another present afterwards. The loop
    // below uses it to show that the tapped present went, not just any one.
    const int first = me.GetMailInfoIdx(0, MailKind::Present)->nIndex;
    Tap(InRow(0, kReceive));
    EXPECT_EQ(me.GetMailCountForType(MailKind::Present), presents - 1);
    EXPECT_EQ(TextOf(kMailCount), GameText(702, presents - 1));
    for (const stMailInfo& mail : me.m_vecPresentMail) EXPECT_NE(mail.nIndex, first);

    const int gold = me.m_nMoney;
    // This empties the record of requests, so the check below sees only what Receive All caused.
    TakeRequests();
    Tap(kReceiveAll);
    // One of the presents raises the VIP level, and a ticket shows the hero that it drew.
    ASSERT_TRUE(IsPopUpShown(PopUp::VipLevelUp));
    EXPECT_THAT(TakeRequests(), testing::Contains(Id::GetWorldHeroPieceList));
    ASSERT_TRUE(IsPopUpShown(PopUp::ClassPieceOpen));
    RunSeconds(1);
    Screenshot("rewards_vip_up");
    Tap(kVipUpClose);
    Tap(kRevealDone);
    EXPECT_EQ(me.GetMailCountForType(MailKind::Present), 0);
    // The presents left after the first one hold 500 gold between them.
    EXPECT_EQ(me.m_nMoney, gold + 500);
    EXPECT_EQ(TextOf(kMailCount), GameText(702, 0));
    EXPECT_FALSE(IsShown(kPresentsDot));
    EXPECT_TRUE(IsShown(kReceiveAllGrey));
    EXPECT_TRUE(TextsInRows(kMailTitle).empty());
    // TryTap reports whether the tap was possible instead of failing the test. With nothing to
    // receive, the button must refuse it.
    EXPECT_FALSE(TryTap(kReceiveAll));

    Tap(kStaminaTab);
    const int gifts = me.GetMailCountForType(MailKind::Stamina);
    ASSERT_GE(gifts, 1);
    // front() on an empty vector is undefined, so the list has to be checked first.
    ASSERT_FALSE(TextsInRows(kMailTitle).empty());
    EXPECT_EQ(TextsInRows(kMailTitle).front(), GameText(700));
    Screenshot("rewards_mail_stamina");
    const int stamina = me.m_nStamina;
    Tap(kReceiveAll);
    EXPECT_EQ(me.GetMailCountForType(MailKind::Stamina), 0);
    EXPECT_GT(me.m_nStamina, stamina);
    EXPECT_FALSE(IsShown(kStaminaDot));
}

TEST_F(Rewards, AMissionIsClaimedAndAnotherLeadsToItsScreenAndBack) {
    LogIn();
    // A daily mission done, and a weekly world battle half way.
    Web().ReplaceReply(Id::GetMissionInfo, JsonBuilder()
                                               .Append("LIST", {{"ID", 1}, {"Count", 3}, {"State", 2}})
                                               .Append("LIST", {{"ID", 101}, {"Count", 5}, {"State", 1}}));
    OpenFromHub(LobbyScreen::Mission);
    Screenshot("rewards_missions");
    NMyInfo& me = *g_pNMyInfo;
    // State 2 on daily mission 1 lights the dot for something to claim. State 1 on weekly mission
    // 101 means that it is still in progress, so its tab stays without one.
    EXPECT_TRUE(IsShown(kDailyDot));
    EXPECT_FALSE(IsShown(kWeeklyDot));
    EXPECT_EQ(TextOf(InRow(0, kActionCaption)), GameText(341));

    const int gold = me.m_nMoney;
    Tap(InRow(0, kAction));
    // The expected gold is read from the mission chart, so the test follows the chart when the
    // reward is changed there.
    EXPECT_EQ(me.m_nMoney, gold + g_pNTblMission->GetRecord(1)->rewardCount);
    EXPECT_EQ(me.GetMissionInfonId(1, MissionList::Daily)->eState, MissionState::Rewarded);
    EXPECT_FALSE(IsShown(kDailyDot));

    // The same button opens and closes the tip. The short runs give it time to appear or go before
    // it is looked up.
    Tap(InRow(0, kTipButton));
    RunSeconds(0.3f);
    EXPECT_TRUE(IsShown(InRow(0, kTip)));
    Tap(InRow(0, kTipButton));
    RunSeconds(0.3f);
    EXPECT_FALSE(IsShown(InRow(0, kTip)));

    Tap(kWeeklyTab);
    // An unfinished mission has a different caption, and its action leads to the screen where it
    // is played instead of claiming.
    EXPECT_EQ(TextOf(InRow(0, kActionCaption)), GameText(1910));
    Tap(InRow(0, kAction));
    EXPECT_EQ(CurrentScreen(), LobbyScreen::WorldMap);
    // The way back may pass through other screens, so up to three presses are allowed. The limit
    // keeps the loop from running on if the mission screen does not come back.
    for (int press = 0; press < 3 && CurrentScreen() != LobbyScreen::Mission; ++press) {
        Back();
        RunUntilIdle();
    }
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Mission);
}

TEST_F(Rewards, AMissionRowWithoutAMissionIsHiddenAndClaimsNothing) {
    LogIn();
    OpenFromHub(LobbyScreen::Mission);
    // The weekly tab comes first so that row 2 is filled with a weekly mission. Without that the
    // row would have nothing to carry over into the daily list.
    Tap(kWeeklyTab);
    ASSERT_TRUE(IsShown(InRow(2, kMissionRow)));
    // The chart counts more daily missions than the player's list holds.
    std::vector<stMissionInfo>& daily = g_pNMyInfo->m_vecMissionInfo[MissionList::Daily];
    // The list has to be longer than two, or resize would add empty missions instead of removing
    // some.
    ASSERT_GT(daily.size(), 2u);
    daily.resize(2);

    // Two missions fill rows 0 and 1, so row 2 is the first without one and has to disappear.
    Tap(kDailyTab);
    EXPECT_TRUE(IsShown(InRow(1, kMissionRow)));
    EXPECT_FALSE(IsShown(InRow(2, kMissionRow))) << "it would still show, and claim, a weekly mission";
}

TEST_F(Rewards, AStampThatCannotPlayStillLetsTheCalendarGo) {
    LogIn();
    std::filesystem::create_directories(NHelper::GetResFilePath());
    // The text takes the place of the stamp animation and cannot be read as one. It is written
    // before the new log-in, which is what opens the calendar.
    std::ofstream(std::filesystem::path(NHelper::GetResFilePath()) / "checkin.nani") << "no animation";
    // With this flag on the server's account, the next log-in counts as the first of the day and
    // opens the calendar by itself.
    WithAccount([](server::Account& account) { account.firstLoginToday = true; });
    LogInAgain();
    ASSERT_TRUE(RunUntil([] { return CurrentScreen() == LobbyScreen::Attendance; }));
    const auto* calendar = screens::Switchboard().getUiGameAttendance();
    ASSERT_TRUE(calendar);
    // The stamp normally ends the lock on the calendar. Without one that can play, the lock still
    // has to end or the player could not leave.
    EXPECT_TRUE(RunUntil([calendar] { return !calendar->IsStamping(); }));
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
}

// A stamp that plays but never reaches an end event lets the calendar go once its motion has had its time, and an
// endless one after the longest time that the calendar allows a stamp.
TEST_F(Rewards, AStampThatNeverEndsStillLetsTheCalendarGo) {
    enum CardTag { kCard = 21 };
    enum Control { kLoop = 0, kHold = 3, kEnd = 4 };
    // Only these two values differ between the test events. The other two numbers that the format
    // has for an event are written as 0.
    struct Event {
        int frame, control;
    };
    // The first three motions last 15 frames but lack a reachable end event. The last one loops
    // and claims the longest length an int can hold, so only the calendar's own limit can end it.
    const struct {
        const char* what;
        int frames;
        std::vector<Event> events;
    } kStamps[] = {
        {"without an end", 15, {}},
        {"held before its end", 15, {{5, kHold}, {15, kEnd}}},
        {"looping before its end", 15, {{10, kLoop}, {15, kEnd}}},
        {"looping, as long as a motion can be", std::numeric_limits<int>::max(), {{10, kLoop}}},
    };
    // The delay before the stamp, and a frame of the slowest scene's for the lock's own.
    constexpr float kLockedAtMost = 2 + NUiGameAttendance::kLongestStampSec + 1.0f / 30;
    LogIn();
    std::filesystem::create_directories(NHelper::GetResFilePath());
    for (const auto& stamp : kStamps) {
        SCOPED_TRACE(stamp.what);
        // One motion without layers, as the format has it: version, no sheets, one motion, its events.
        pack::ByteWriter out;
        // The numbers follow the layout in order: the 5 is the length of the name "stamp", then
        // come the motion's frames, no layers and the number of events. A field of another width
        // would shift all that follow.
        out.I32(1).U16(0).U16(1).U8(5).Raw("stamp").I32(stamp.frames).U16(0).U16(std::ssize(stamp.events));
        for (const Event& event : stamp.events) out.I32(event.frame).I32(0).I32(event.control).I32(0);
        // Binary mode matters because frame 10 is stored as the byte 0x0A, which text mode on
        // Windows would turn into two bytes. The stream is a temporary, so the file is closed at
        // the end of the statement, before the log-in below.
        std::ofstream(std::filesystem::path(NHelper::GetResFilePath()) / "checkin.nani", std::ios::binary)
            .write(reinterpret_cast<const char*>(out.Data().data()), std::ssize(out.Data()));
        WithAccount([](server::Account& account) { account.firstLoginToday = true; });
        LogInAgain();
        ASSERT_TRUE(RunUntil([] { return CurrentScreen() == LobbyScreen::Attendance; }));
        const auto* calendar = screens::Switchboard().getUiGameAttendance();
        ASSERT_TRUE(calendar);
        // The wait is limited to the delay, the longest stamp and one frame. A lock that ends
        // later than that fails, even if it would end at some point.
        EXPECT_TRUE(RunUntil([calendar] { return !calendar->IsStamping(); }, kLockedAtMost));
        EXPECT_EQ(g_pNIndicator->GetCount(), 0);
        // It was stamped, not passed over.
        EXPECT_EQ(WidgetOf(InRow(g_pNMyInfo->m_nLoginCount - 1, kCard))->getColor(), (engine::Color3{110, 110, 110}));
    }
}

// A card is a copy of the first, so the server's count of days is not taken as it comes.
TEST_F(Rewards, TheCalendarBuildsAtMostAThousandCards) {
    LogIn();
    JsonBuilder reply;
    // 1001 days is one more than the limit, the shortest list that shows the cut.
    for (int day = 1; day <= 1001; ++day) {
        reply.Append("LIST", {{"nID", day}, {"eRewardType", 0}, {"nRewardCount", 100}, {"nRewardID", 0}});
    }
    Web().ReplaceReply(Id::Attendance, reply);
    OpenFromHub(LobbyScreen::Attendance);
    const auto* calendar = screens::Switchboard().getUiGameAttendance();
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->GetCardCount(), 1000);
}

TEST_F(Rewards, TheDaysFirstLogInStampsItsCardAndLeavingOffersTheVipPass) {
    enum CardTag { kCard = 21, kCheck = 31, kStamp = 32 };
    LogIn();
    WithAccount([](server::Account& account) { account.firstLoginToday = true; });
    LogInAgain();
    RunUntil([] { return CurrentScreen() == LobbyScreen::Attendance; });
    const auto* calendar = screens::Switchboard().getUiGameAttendance();
    ASSERT_TRUE(calendar);
    const int days = g_pNMyInfo->GetAttendanceInfoCount();
    EXPECT_EQ(calendar->GetCardCount(), days);
    // The flag is used up once the calendar is open, so it no longer marks this log-in as the
    // first.
    EXPECT_FALSE(g_pNMyInfo->m_bFirstLogin);
    RunUntil([calendar] { return !calendar->IsStamping(); });
    RunUntilIdle();
    Screenshot("rewards_attendance");

    const int collected = g_pNMyInfo->m_nLoginCount;
    // At least one earlier day has to be collected, or the loop below would find no check mark to
    // confirm.
    ASSERT_GT(collected, 1);
    for (int day = 0; day < days; ++day) {
        // With 3 days collected, rows 0 and 1 carry a check because 1 and 2 are below 3. Row 2 is
        // today's: it gets no check but the stamp tested below.
        EXPECT_EQ(IsShown(InRow(day, kCheck)), day + 1 < collected) << "day " << day + 1;
    }
    EXPECT_TRUE(IsShown(InRow(collected - 1, kStamp)));
    EXPECT_EQ(WidgetOf(InRow(collected - 1, kCard))->getColor(), (engine::Color3{110, 110, 110}));
    // The card after today's keeps its full colour, so the tint has not spread to a day still to
    // come.
    EXPECT_EQ(WidgetOf(InRow(collected, kCard))->getColor(), (engine::Color3{255, 255, 255}));

    // Leaving the calendar that the log-in opened brings up the pass. Opened from the hub
    // afterwards, the same calendar closes without it.
    Back();
    EXPECT_TRUE(IsPopUpShown(PopUp::Vip));
    Screenshot("rewards_vip");
    Tap(kVipClose);
    OpenFromHub(LobbyScreen::Attendance);
    Back();
    EXPECT_FALSE(IsPopUpShown(PopUp::Vip));
}

TEST_F(Rewards, APotionPickedForTheQuickSlotsGoesIntoTheSlotWhoseArrowIsTapped) {
    // The first cell of the potion list, the second quick slot and its arrow.
    enum Tag {
        kFirstCell = 9,
        // The cells repeat the same widgets with tags 6 apart, so the second potion's cell is 9 +
        // 6 = 15.
        kCellStep = 6,
        kItemName = 51,
        kSecondSlotCaption = 66,
        kSecondSlotImage = 67,
        kSecondSlotCount = 68,
        kFirstArrow = 69,
        kSecondArrow = 72
    };
    LogIn();
    // Something other than a potion is picked, as it would be after the inventory.
    NMyInfo& me = *g_pNMyInfo;
    g_pNLobby->SetSelectItemSID(0);
    // Slot index 1 is the second quick slot. It is emptied first so that its caption, and later
    // its image and count, can be seen to change.
    me.SetItemSlotItem(1, 0);
    ASSERT_TRUE(g_pNPopUpMgr->AddPopUp<NUiGamePopUpUseItem>());
    RunUntilIdle();
    const stItemInfo* first = me.GetItemInfoIdxWithType(0, ItemKind::Consumable, ItemListMode::QuickPotion);
    const stItemInfo* second = me.GetItemInfoIdxWithType(1, ItemKind::Consumable, ItemListMode::QuickPotion);
    // Both potions are dereferenced below, so the test needs an account that holds at least two
    // kinds.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(g_pNLobby->GetSelectItemSID(), first->nSID) << "the first potion stands in for what was picked";
    EXPECT_TRUE(IsShown(kFirstArrow));
    EXPECT_TRUE(IsShown(kSecondSlotCaption)) << "an empty slot names itself";
    EXPECT_FALSE(IsShown(kSecondSlotCount));

    Tap(kFirstCell + kCellStep);
    EXPECT_EQ(g_pNLobby->GetSelectItemSID(), second->nSID);
    EXPECT_EQ(TextOf(kItemName), ItemName(second->nID));
    Screenshot("rewards_quick_potions");
    Tap(kSecondArrow);
    // The request counts slots from 0, so the second arrow sends 1. It names the potion by its
    // SID, not by its place in the list.
    EXPECT_EQ(LastRequest(Id::SetPotion).Int("Index"), 1);
    EXPECT_EQ(LastRequest(Id::SetPotion).Int("SID"), second->nSID);
    ASSERT_TRUE(me.GetItemSlotInfo(1));
    EXPECT_EQ(me.GetItemSlotInfo(1)->nSID, second->nSID);
    EXPECT_TRUE(IsShown(kSecondSlotImage));
    EXPECT_FALSE(IsShown(kSecondSlotCaption));
    EXPECT_EQ(TextOf(kSecondSlotCount), NHelper::GetCommaString(second->nCount));
}

TEST_F(Rewards, StaminaIsBoughtForGems) {
    enum { kStaminaButton = 249, kBuy = 23 };
    LogIn();
    NMyInfo& me = *g_pNMyInfo;
    const int cash = me.m_nCash;
    const int stamina = me.m_nStamina;
    TapOnHub(kStaminaButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::BuyStamina));
    Screenshot("rewards_buy_stamina");
    Tap(kBuy);
    EXPECT_FALSE(IsPopUpShown(PopUp::BuyStamina));
    // One purchase trades 50 gems for 100 stamina, and both sides are checked against the values
    // noted before the pop-up opened.
    EXPECT_EQ(me.m_nCash, cash - 50);
    EXPECT_EQ(me.m_nStamina, stamina + 100);
}

TEST_F(Rewards, StaminaIsNotSoldWithoutGemsOrPurchasesLeft) {
    enum { kStaminaButton = 249, kBuy = 23, kPurchases = 19, kLackClose = 15, kLackPurchases = 13 };
    LogIn();
    // None of the three purchases is left, so Buy has to be refused however many gems the player
    // has.
    Web().ReplaceReply(Id::BuyStaminaInfo, {{"nCount", 0}, {"nMaxCount", 3}});
    TapOnHub(kStaminaButton);
    EXPECT_EQ(TextOf(kPurchases), GameText(1952, g_pNMyInfo->m_nVipLevel, 0, 3));
    // Opening the pop-up has already sent a request. Clearing the record here leaves only what the
    // tap on Buy would send.
    TakeRequests();
    Tap(kBuy);
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
    EXPECT_FALSE(IsPopUpShown(PopUp::BuyStamina));
    ASSERT_TRUE(IsPopUpShown(PopUp::LackChangeCount));
    EXPECT_EQ(TextOf(kLackPurchases), GameText(1952, g_pNMyInfo->m_nVipLevel, 0, 3));
    Tap(kLackClose);

    // 49 is one gem short of the price of 50, the nearest amount that has to be refused.
    g_pNMyInfo->SetCash(49);
    TapOnHub(kStaminaButton);
    Tap(kBuy);
    // The one request comes from opening the pop-up. Buy sends none, as the client sees the lack
    // of gems itself and offers the shop.
    EXPECT_THAT(TakeRequests(), testing::ElementsAre(Id::BuyStaminaInfo));
    EXPECT_TRUE(IsPopUpShown(PopUp::AskGoShop));
}

// Purchases left and allowed that a server sends below 0 are none.
TEST_F(Rewards, StaminaPurchasesBelowNoneAreNone) {
    enum { kStaminaButton = 249, kPurchases = 19 };
    LogIn();
    // One count is just below 0 and the other is the lowest int, where even changing the sign
    // would overflow. Both have to read 0.
    Web().ReplaceReply(Id::BuyStaminaInfo, {{"nCount", -1}, {"nMaxCount", std::numeric_limits<int>::min()}});
    TapOnHub(kStaminaButton);
    EXPECT_EQ(TextOf(kPurchases), GameText(1952, g_pNMyInfo->m_nVipLevel, 0, 0));
}

// A hero ticket's pieces are told from the server's new total and those held; a total below them drew none, and the
// reveal shows no count below 0.
TEST_F(Rewards, AHeroTicketWhoseTotalIsBelowThePiecesHeldRevealsNone) {
    enum { kRevealCount = 26, kRevealTip = 14, kKnight = 1, kFirstHeroTicket = 11 };
    LogIn();
    OpenFromHub(LobbyScreen::Mail);
    ASSERT_GE(g_pNMyInfo->GetMailCountForType(MailKind::Present), 1);
    // The reply has to name a present that the player really holds, so its index is taken from the
    // list.
    const int mail = g_pNMyInfo->GetMailInfoIdx(0, MailKind::Present)->nIndex;
    // The player holds 50 pieces and the server reports a total of 10, a difference of -40 that
    // has to show as 0. A total of 60 would show 10.
    g_pNMyInfo->SetCharPiece(kKnight, 50);
    Web().ReplaceReply(
        Id::RecvMailPresent,
        JsonBuilder().Append("LIST",
                             {{"index", mail}, {"ItemType", kFirstHeroTicket}, {"nID", kKnight}, {"nPiece", 10}}));
    Tap(kReceiveAll);
    // The pop-up may be up before its reveal has finished, so the wait also asks for the tip
    // before the count is read.
    ASSERT_TRUE(RunUntil([this] { return IsPopUpShown(PopUp::ClassPieceOpen) && IsShown(kRevealTip); }));
    EXPECT_EQ(TextOf(kRevealCount), "0");
    Tap(kRevealDone);
}

TEST_F(Rewards, TheDayPackageCanBeHiddenUntilTomorrow) {
    enum { kClose = 8, kNotToday = 30, kNotTodayCheck = 31 };
    LogIn();
    g_Http->SendGetDayPackageListReq();
    RunUntilIdle();
    ASSERT_TRUE(IsPopUpShown(PopUp::DayPackage));
    Screenshot("rewards_day_package");
    // Two taps tick the box and clear it again, so closing the pop-up afterwards must not send the
    // request to hide it.
    Tap(kNotToday);
    EXPECT_TRUE(IsShown(kNotTodayCheck));
    Tap(kNotToday);
    EXPECT_FALSE(IsShown(kNotTodayCheck));
    TakeRequests();
    Tap(kClose);
    EXPECT_THAT(TakeRequests(), testing::Not(testing::Contains(Id::NoDayPopup)));

    // The package was not hidden, so asking for the list again brings the pop-up back, this time
    // to be closed with the box ticked.
    g_Http->SendGetDayPackageListReq();
    RunUntilIdle();
    Tap(kNotToday);
    Tap(kClose);
    EXPECT_FALSE(IsPopUpShown(PopUp::DayPackage));
    EXPECT_THAT(TakeRequests(), testing::Contains(Id::NoDayPopup));
}

}  // namespace

// One finger on the draw, a second on the way back: the question stays over the hub, and the reveal that its reply
// starts off the stage waits, without holding the touches, for the screen to come back.
TEST_F(Rewards, ADrawConfirmedAfterItsScreenWentLetsTheTouchesGoAndIsRevealedOnReturn) {
    LogIn();
    OpenFromHub(LobbyScreen::TreasureHunt);
    // This has to succeed for the rest to make sense: the draw must be confirmed after the
    // treasure screen has gone, or its reveal would simply run there.
    ASSERT_TRUE(AnswerOverTheHubAsTheScreenGoes(kDrawButton, kHubBackBar, PopUp::AskTreasureHuntReward, kConfirm, 5));
    EXPECT_TRUE(TouchesAreFree());

    OpenFromHub(LobbyScreen::TreasureHunt);
    // The draw is not repeated here: opening the screen again is enough to start the waiting
    // reveal.
    EXPECT_TRUE(RunUntil([] { return IsPopUpShown(PopUp::ClassPieceOpen); }));
    // A count of 1 shows that the draw made over the hub was booked once and that coming back did
    // not buy another.
    EXPECT_EQ(g_pNMyInfo->GetTreasureBuyCount(), 1);
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
}

// The rewards around the hub: the treasure hunt, the mailbox, the missions, the log-in calendar and stamina.
#include <set>

#include "core/NIndicator.h"
#include "data/GameText.h"
#include "data/MissionTables.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "tests/support/Scenario.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lists/NUiScrollMission.h"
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

enum MessageTag { kMessage = 11, kConfirm = 15 };
enum RevealTag { kRevealDone = 9 };
enum TreasureTag { kTile = 22, kSelect = 25, kTaken = 34, kDrawButton = 49, kPrice = 52, kDrawCaption = 53 };

constexpr int kTiles = NUiGameTreasureHunt::kTileCount;

class Rewards : public test::Scenario {
protected:
    static NUiGameTreasureHunt* TreasureHunt() { return screens::Switchboard().getUiGameTreasureHunt(); }

    // Confirms a draw and watches its reveal to the reward, which it closes. Returns the won tile.
    int Draw(Caller caller = Caller::current()) {
        Tap(kDrawButton, caller);
        EXPECT_TRUE(IsPopUpShown(PopUp::AskTreasureHuntReward));
        Tap(kConfirm, caller);
        RunUntil([] { return IsPopUpShown(PopUp::ClassPieceOpen) && !TreasureHunt()->IsRevealing(); }, kPatience,
                 caller);
        RunUntilIdle();
        const std::vector<int>& order = TreasureHunt()->GetRevealOrder();
        Tap(kRevealDone, caller);
        return order.empty() ? -1 : order.back();
    }
};

TEST_F(Rewards, TheTreasureHuntUncoversAllSixteenTilesOnceEachAndLaysOutANewBoard) {
    LogIn();
    OpenFromHub(LobbyScreen::TreasureHunt);
    Screenshot("rewards_treasure");
    EXPECT_EQ(TextOf(kDrawCaption), GameText(389));
    // The board's own gems are paid as they are won.
    int cash = g_pNMyInfo->m_nCash;
    for (int tile = 0; tile < kTiles; ++tile) {
        const stTreasureHuntInfo& cell = *g_pNMyInfo->GetTreasureHuntInfoIdx(tile);
        if (cell.nItemType == eREWARD_TYPE::Cash) cash += cell.nItemCount;
    }

    std::set<int> won;
    for (int draw = 0; draw < kTiles; ++draw) {
        const std::vector<bool> takenBefore = [] {
            std::vector<bool> taken;
            for (int tile = 0; tile < kTiles; ++tile) taken.push_back(g_pNMyInfo->GetTreasureHuntInfoIdx(tile)->bHave);
            return taken;
        }();
        if (draw == 3) {
            // A lost draw leaves the board as it was, and the next one goes through.
            Web().Drop(Id::GetTreasureHuntReward);
            Tap(kDrawButton);
            Tap(kConfirm);
            RunUntilIdle();
            EXPECT_EQ(g_pNIndicator->GetCount(), 0);
            EXPECT_FALSE(IsPopUpShown(PopUp::ClassPieceOpen));
            EXPECT_EQ(g_pNMyInfo->GetTreasureBuyCount(), draw);
        }
        const int tile = Draw();
        ASSERT_GE(tile, 0);
        EXPECT_FALSE(takenBefore[tile]) << "draw " << draw;
        EXPECT_TRUE(won.insert(tile).second);
        EXPECT_TRUE(IsShown(InRow(tile, kTaken)));

        const std::vector<int>& order = TreasureHunt()->GetRevealOrder();
        ASSERT_EQ(order.size(), NUiGameTreasureHunt::kRevealSteps);
        for (int step = 0; step + 1 < NUiGameTreasureHunt::kRevealSteps; ++step) {
            EXPECT_FALSE(takenBefore[order[step]]) << "step " << step;
            // With one tile left every step shows it; otherwise no tile lights twice in a row.
            if (draw < kTiles - 1 && step > 0) {
                EXPECT_NE(order[step], order[step - 1]) << "step " << step;
            }
        }
        if (draw == 0) Screenshot("rewards_treasure_reveal");
    }
    EXPECT_EQ(g_pNMyInfo->GetTreasureBuyCount(), kTiles);
    EXPECT_EQ(g_pNMyInfo->m_nCash, cash - (kTiles - 1) * 50);
    EXPECT_EQ(TextOf(kPrice), "100");
    EXPECT_EQ(TextOf(kDrawCaption), GameText(2007));
    Screenshot("rewards_treasure_full");

    Tap(kDrawButton);
    ASSERT_TRUE(IsPopUpShown(PopUp::AskRefreshTreasureHunt));
    Tap(kConfirm);
    EXPECT_EQ(g_pNMyInfo->GetTreasureBuyCount(), 0);
    EXPECT_EQ(g_pNMyInfo->m_nCash, cash - (kTiles - 1) * 50 - 100);
    EXPECT_FALSE(IsShown(InRow(5, kTaken)));
    EXPECT_EQ(TextOf(kPrice), "50");
}

TEST_F(Rewards, TheIdleHighlightMovesOnceASecondOverTilesThatAreStillHidden) {
    LogIn();
    OpenFromHub(LobbyScreen::TreasureHunt);
    Draw();
    // A draw stops the highlight until the screen is shown again.
    RunSeconds(1.05f);
    EXPECT_EQ(TreasureHunt()->GetIdleTile(), -1);
    Back();
    OpenFromHub(LobbyScreen::TreasureHunt);

    std::set<int> seen;
    for (int second = 0; second < 8; ++second) {
        RunSeconds(1.05f);
        const int tile = TreasureHunt()->GetIdleTile();
        ASSERT_GE(tile, 0);
        EXPECT_FALSE(g_pNMyInfo->GetTreasureHuntInfoIdx(tile)->bHave);
        EXPECT_TRUE(IsShown(InRow(tile, kSelect)));
        seen.insert(tile);
    }
    EXPECT_GT(seen.size(), 1u);
}

}  // namespace

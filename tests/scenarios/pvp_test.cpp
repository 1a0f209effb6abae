// The arena and the day PvP, fought through to the damage ranking, and the week battle's screen.
#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "core/NLobby.h"
#include "data/GameText.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "state/Team.h"
#include "tests/support/Scenario.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/NUiGamePopUpDamage.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/screens/week/NUiGameWeekBattle.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"
#include "ui/toolkit/widgets/NUiProgressBar.h"

namespace {

using test::InRow;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using PopUp = ePOPUP_TYPE;

enum LadderTag {
    kRewardsTab = 7,
    kRankView = 17,
    kRewardRank = 108,
    kRewardIcon = 114,
    kRewardAmount = 115,
    kOpponentsTab = 120,
    kDefenceTab = 123,
    kRulesTab = 126,
    kFirstName = 138,
    kFirstFight = 173,
    kFirstFightPane = 175,
    kFirstWait = 178,
    kFirstDefenderName = 297,
    kFirstDefenderNumber = 309,
    kTickets = 392,
    kRefresh = 393,
    kNoTickets = 397,
    kDefenceButton = 398,
};
// The confirm button starts a fight against another player's team, the battle button any other.
enum ReadyTag { kGoBattle = 106, kConfirm = 110, kFirstSlot = 114 };
enum ResultTag { kLobbyButton = 129 };
enum DamageTag { kFirstMyDamage = 20, kFirstEnemyRow = 24, kFirstMyBar = 16, kClose = 48 };
enum WeekTag { kItemPane = 26, kItemCount = 29, kPlayCount = 32, kThirdDayTab = 9, kColumnBattle = 87 };
enum MessageTag { kMessageText = 11, kYesButton = 15 };
enum Hero { kKestrel = 5 };
constexpr int kFirstSundayBattle = 11;

constexpr int kOpponentStep = 48;
constexpr int kDefenderStep = 23;
constexpr int kDamageRowStep = 10000;
constexpr int kRewardRowStep = 10000;

constexpr int kResetPrice = 30;
constexpr int kDayPvPEntries = 5;

struct stLadderCase {
    const char* name;
    eLOBBY_UI_TYPE screen;
    enWEBProtocol opponents;
    enWEBProtocol reset;
    enWEBProtocol otherReset;
    int price;
};

class PvP : public test::Scenario {
protected:
    // Straight from the switchboard, as the hub's PvP choice does.
    void OpenLadder(eLOBBY_UI_TYPE screen) {
        screens::Switchboard().SetLobbyUiVisible(screen);
        RunUntil([screen] { return CurrentScreen() == screen; });
        RunUntilIdle();
    }

    // The first four heroes that the preparation offers.
    void PickParty() {
        auto* ready = g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>();
        ASSERT_NE(ready, nullptr);
        for (const stCharInfo& hero : g_pNMyInfo->m_vecCharInfo) {
            if (g_pNMyInfo->GetPartyCount() >= kPartySize) break;
            if (NUiPane* button = ready->GetHeroUiBtn(hero.nID);
                button && !g_pNMyInfo->GetIsPartyMemberFromID(hero.nID))
                Tap(button);
        }
    }

    // Lets the heroes fight a while, then wins, until the damage ranking has counted up.
    void WinFight(PopUp result = PopUp::Damage) {
        RunUntilScene(eSCENE_TYPE::Battle);
        RunUntil([] { return g_pNStage->GetIsBattleState() && !g_pNStage->IsGameOver(); });
        RunSeconds(6);
        g_pNStage->SetGameState(eGAME_STATE::AllEnemiesDead);
        RunUntil([result] { return IsPopUpShown(result); });
        RunUntil([] { return g_pNIndicator->GetCount() == 0; });
        RunSeconds(2);
    }

    static PvPLadder Ladder(eLOBBY_UI_TYPE screen) {
        return g_pNMyInfo->GetPvPLadder(screen == eLOBBY_UI_TYPE::Arena ? PvPKind::Arena : PvPKind::DayPvP);
    }
};

TEST_F(PvP, TheArenaShowsItsOpponentsRankingRewardsTeamAndRules) {
    LogIn();
    OpenLadder(eLOBBY_UI_TYPE::Arena);
    Screenshot("arena");

    EXPECT_EQ(TextOf(kFirstName), Ladder(eLOBBY_UI_TYPE::Arena).enemies[0].strNick);
    EXPECT_TRUE(IsShown(InRow(1, kRankView + 2)));
    const PvPLadder ladder = Ladder(eLOBBY_UI_TYPE::Arena);
    EXPECT_EQ(TextOf(kTickets), fmt::format("{}/{}", ladder.count, ladder.maxCount));
    EXPECT_FALSE(IsShown(kNoTickets));

    Tap(kRewardsTab);
    std::vector<std::string> bands;
    for (int row = 0; row < 4; ++row) bands.push_back(TextOf(kRewardRank + row * kRewardRowStep));
    EXPECT_EQ(bands, (std::vector<std::string>{"1st", "2nd", "3rd", "4 - 10"}));
    EXPECT_EQ(TextOf(kRewardAmount + 3 * kRewardRowStep), "400");
    Tap(kDefenceTab);
    EXPECT_FALSE(IsShown(kRefresh));
    EXPECT_EQ(TextOf(kFirstDefenderName), HeroName(g_pNMyInfo->GetDefenderNID(0)));
    EXPECT_FALSE(IsShown(kFirstDefenderNumber));
    Screenshot("arena_defence");
    Tap(kRulesTab);
    Screenshot("arena_rules");
}

TEST_F(PvP, TheDayPvPPrizeFollowsTheServersWeekday) {
    struct stDay {
        int weekday;
        const char* sheet;
        int frame;
        const char* amount;
    };
    // The fourth band pays 10 materials or 4 class pieces; a weekday that the server should not send names no prize.
    constexpr stDay kDays[] = {
        {1, "classpiece.nspr", 5, "4"},
        {4, "icon_item_3_3.nspr", 2, "10"},
        {7, "classpiece.nspr", 6, "4"},
        {9, "", 0, ""},
    };
    LogIn();
    for (const stDay& day : kDays) {
        SCOPED_TRACE(day.weekday);
        m_Servers.WithRealm([&](server::Realm& realm) { realm.weekday = day.weekday; });
        LogInAgain();
        OpenLadder(eLOBBY_UI_TYPE::DayPvP);
        Tap(kRewardsTab);
        const int icon = kRewardIcon + 3 * kRewardRowStep;
        EXPECT_EQ(TextOf(kRewardAmount + 3 * kRewardRowStep), day.amount);
        ASSERT_EQ(IsShown(icon), *day.sheet != 0);
        if (!IsShown(icon)) continue;
        EXPECT_THAT(WidgetOf(icon)->GetSheet()->GetTefoName(), HasSubstr(day.sheet));
        EXPECT_EQ(WidgetOf(icon)->GetSprIdx(), day.frame);
        if (day.weekday == 4) Screenshot("day_pvp_rewards");
    }
}

TEST_F(PvP, AnArenaFightSavesTheDefenceTeamFirstAndEndsOnTheDamageRankingBackInTheArena) {
    LogIn();
    OpenLadder(eLOBBY_UI_TYPE::Arena);
    Tap(kDefenceTab);
    Tap(kDefenceButton);
    Tap(kFirstSlot);
    Tap(g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()->GetHeroUiBtn(kKestrel));
    Tap(kConfirm);
    EXPECT_TRUE(g_pNMyInfo->GetIsDefender(kKestrel));
    EXPECT_THAT(TextsInRows(kFirstDefenderName), Contains(HeroName(kKestrel)));

    Tap(kOpponentsTab);
    Tap(kFirstFight + kOpponentStep);
    PickParty();
    Tap(kConfirm);
    WinFight();
    Screenshot("damage_ranking");

    const auto* ranking = g_pNPopUpMgr->GetPopUp<NUiGamePopUpDamage>();
    const DamageTable& mine = g_pNMyInfo->m_mapMyPartyDamage;
    ASSERT_EQ(SizeOf(ranking->GetMyPartyRows()), mine.GetCount());
    EXPECT_EQ(SizeOf(ranking->GetEnemyPartyRows()), g_pNMyInfo->m_mapEnemyPartyDamage.GetCount());
    ASSERT_GT(ranking->GetHighestDamage(), 0);
    for (int row = 0; row < mine.GetCount(); ++row) {
        const int damage = mine.GetDamage(mine.GetID(row));
        EXPECT_EQ(TextOf(kFirstMyDamage + row * kDamageRowStep), NHelper::GetCommaString(damage));
        const float rate = WidgetOf<NUiProgressBar>(kFirstMyBar + row * kDamageRowStep)->GetRate();
        EXPECT_FLOAT_EQ(rate, static_cast<float>(damage) / static_cast<float>(ranking->GetHighestDamage()));
    }
    EXPECT_TRUE(IsShown(kFirstEnemyRow + kDamageRowStep));

    Tap(kClose);
    RunUntilScene(eSCENE_TYPE::Lobby);
    EXPECT_EQ(CurrentScreen(), eLOBBY_UI_TYPE::Arena);
}

TEST_F(PvP, ADayPvPFightEndsOnTheDamageRankingWhoseBackKeyLeadsBackToTheDayPvP) {
    LogIn();
    OpenLadder(eLOBBY_UI_TYPE::DayPvP);
    Screenshot("day_pvp");
    Tap(kFirstFight);
    PickParty();
    Tap(kConfirm);
    WinFight();
    Screenshot("damage_ranking_day_pvp");

    Back();
    RunUntilScene(eSCENE_TYPE::Lobby);
    EXPECT_EQ(CurrentScreen(), eLOBBY_UI_TYPE::DayPvP);
}

TEST_F(PvP, WithoutEntriesRefreshBuysBackThoseOfItsOwnLadder) {
    // The stand-in's day PvP still has entries, so it buys nothing back and only tells the count.
    const stLadderCase cases[] = {
        {"arena", eLOBBY_UI_TYPE::Arena, Id::GetPvPTarget, Id::ResetPvPCount, Id::ResetDayPvPCount, kResetPrice},
        {"day PvP", eLOBBY_UI_TYPE::DayPvP, Id::GetDayPvPTarget, Id::ResetDayPvPCount, Id::ResetPvPCount, 0},
    };
    LogIn();
    const int arenaPerDay = WithAccount([](server::Account& account) {
        account.arenaTickets.left = 0;
        return account.arenaTickets.perDay;
    });
    for (const stLadderCase& ladder : cases) {
        SCOPED_TRACE(ladder.name);
        const int perDay = ladder.screen == eLOBBY_UI_TYPE::Arena ? arenaPerDay : kDayPvPEntries;
        Web().ReplaceReply(ladder.opponents, {{"nCount", 0}, {"nMaxCount", perDay}});
        OpenLadder(ladder.screen);
        EXPECT_TRUE(IsShown(kNoTickets));
        EXPECT_EQ(TextOf(kTickets), fmt::format("0/{}", perDay));
        const int cash = g_pNMyInfo->m_nCash;
        TakeRequests();

        Tap(kRefresh);
        ASSERT_TRUE(IsPopUpShown(PopUp::AskResetPvPCount));
        Tap(kYesButton);
        const auto requests = TakeRequests();
        EXPECT_THAT(requests, Contains(ladder.reset));
        EXPECT_THAT(requests, Not(Contains(ladder.otherReset)));
        EXPECT_THAT(requests, Not(Contains(ladder.opponents)));
        EXPECT_EQ(TextOf(kTickets), fmt::format("{}/{}", perDay, perDay));
        EXPECT_FALSE(IsShown(kNoTickets));
        EXPECT_EQ(g_pNMyInfo->m_nCash, cash - ladder.price);
    }
}

TEST_F(PvP, TheGatesRefuseAFightWithoutARequest) {
    LogIn();
    OpenLadder(eLOBBY_UI_TYPE::DayPvP);
    PvPLadder ladder = Ladder(eLOBBY_UI_TYPE::DayPvP);

    // Half a second left already shows the buttons, but the wait still holds.
    ladder.waitSec = 0.5f;
    RunFrames(1);
    EXPECT_TRUE(IsShown(kFirstFightPane));
    EXPECT_FALSE(IsShown(kFirstWait));
    TakeRequests();
    Tap(kFirstFight);
    EXPECT_EQ(TextOf(kMessageText), "You must wait before your next fight.");
    Tap(kYesButton);

    ladder.waitSec = 90;
    RunFrames(1);
    EXPECT_FALSE(IsShown(kFirstFightPane));
    EXPECT_THAT(TextOf(kFirstWait), HasSubstr("Resets in"));

    ladder.waitSec = 0;
    ladder.defenders[3] = team::kEmptySlot;
    RunFrames(1);
    Tap(kFirstFight);
    EXPECT_EQ(TextOf(kMessageText), "Put four heroes in your day PvP defence team first.");
    Tap(kYesButton);
    EXPECT_FALSE(IsPopUpShown(PopUp::Ready));
    EXPECT_THAT(TakeRequests(), Not(Contains(Id::DayPvPStart)));
}

TEST_F(PvP, TheWeekBattleOpensOnTodayAndShowsTheDaysMaterial) {
    LogIn();
    OpenFromHub(LobbyScreen::WeekBattle);
    Screenshot("week_battle");
    auto* screen = static_cast<NUiGameWeekBattle*>(screens::Switchboard().GetUiGame(LobbyScreen::WeekBattle));
    EXPECT_EQ(screen->GetSelectMenu(), NHelper::GetConvertWeekDayStoC(g_pNMyInfo->m_nWeekBattleWeek));
    EXPECT_EQ(TextOf(kPlayCount),
              fmt::format("Plays left {}/{}", g_pNMyInfo->m_nWeekBattleCount, g_pNMyInfo->m_nWeekBattleMaxCount));

    Tap(kThirdDayTab);
    EXPECT_EQ(screen->GetSelectMenu(), 2);
    EXPECT_EQ(TextOf(kItemCount), NHelper::GetCommaString(g_pNMyInfo->GetHeroEnItem(2)));
    Tap(kThirdDayTab + 3 * 3);
    EXPECT_FALSE(IsShown(kItemPane));
}

TEST_F(PvP, AWeekBattleIsWonAndLeadsBackToTheWeekBattle) {
    LogIn();
    OpenFromHub(LobbyScreen::WeekBattle);
    const NMyInfo& me = *g_pNMyInfo;
    const int plays = me.m_nWeekBattleCount;
    ASSERT_GT(plays, 0);

    Screenshot("week_battle_today");
    Tap(kColumnBattle);
    ASSERT_TRUE(IsPopUpShown(PopUp::Ready));
    PickParty();
    Tap(kGoBattle);
    WinFight(PopUp::Result);
    EXPECT_EQ(LastRequest(Id::WeekBattleResult).Int("nID"), kFirstSundayBattle);
    Tap(kLobbyButton);
    RunUntilScene(eSCENE_TYPE::Lobby);

    EXPECT_EQ(CurrentScreen(), LobbyScreen::WeekBattle);
    EXPECT_EQ(me.m_nWeekBattleCount, plays - 1);
    EXPECT_EQ(TextOf(kPlayCount), fmt::format("Plays left {}/{}", plays - 1, me.m_nWeekBattleMaxCount));
}

}  // namespace

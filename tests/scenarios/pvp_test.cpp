// The arena and the day PvP, fought through to the damage ranking, and the week battle's screen.
#include <ctime>

#include "battle/stage/NStage.h"
#include "core/Clock.h"
#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "core/NLobby.h"
#include "data/GameText.h"
#include "data/NTblPartyBuff.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "state/Team.h"
#include "state/records/ShopRecords.h"
#include "tests/support/Scenario.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/NUiGamePopUpDamage.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/screens/arena/NUiGamePvPBase.h"
#include "ui/screens/week/NUiGameWeekBattle.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/heroes/FigureFit.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"
#include "ui/toolkit/widgets/NUiProgressBar.h"

namespace {

using test::InRow;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using PopUp = ePOPUP_TYPE;

// Tags of the first opponent, defender and reward row. The later ones are reached by adding a
// step: the second opponent's fight button is 173 + 48 = 221, the fourth defender's name 297 + 3 *
// 23 = 366.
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
    kFirstDefenderFrame = 294,
    kFirstDefenderName = 297,
    kFirstDefenderNumber = 309,
    kShopButton = 387,
    kTickets = 392,
    kRefresh = 393,
    kNoTickets = 397,
    kDefenceButton = 398,
};
// The confirm button starts a fight against another player's team, the battle button any other.
enum ReadyTag { kGoBattle = 106, kConfirm = 110, kFirstSlot = 114 };
enum ResultTag { kLobbyButton = 129 };
enum DamageTag { kFirstMyBar = 16, kFirstMyDamage = 20, kFirstEnemyRow = 24, kClose = 48, kModeCaption = 50 };
enum WeekTag {
    kFirstDayTab = 3,
    kItemPane = 26,
    kItemCount = 29,
    kPlayCount = 32,
    kColumnTitle = 41,
    kColumnEnemy = 42,
    kColumnBattle = 87,
    kColumnCaption = 90,
};
// Day tabs lie three tags apart: tab 2 is 3 + 2 * 3 = 9.
constexpr int kDayTabStep = 3;
enum MessageTag { kMessageText = 11, kYesButton = 15 };
enum Hero { kKestrel = 5 };
// The battle number that the first column sends with its result on a Sunday.
constexpr int kFirstSundayBattle = 11;
enum GuildBattleTag { kWeekTime = 122 };
// The server's weekdays count from Sunday.
enum ServerDay { kServerSunday = 1, kServerTuesday = 3 };
// Tabs count from Monday as 0, unlike the server's days, so the server's 3 is tab 1.
constexpr int kTuesdayTab = 1;

constexpr int kOpponentStep = 48;
constexpr int kDefenderStep = 23;
// Rows of a list repeat the same tags 10000 apart, so the second row's damage is 20 + 10000 =
// 10020.
constexpr int kDamageRowStep = 10000;
constexpr int kRewardRowStep = 10000;

constexpr int kResetPrice = 30;
constexpr int kSecondsPerDay = 24 * 60 * 60;
// The rollover waits for the first minute after the hour.
constexpr int kRolloverSecond = 90;

// One ladder with the requests it may and may not send when its entries are bought back, and the
// cash that this costs.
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
    // The veteran's day PvP team may fight on a Sunday, and the week battle's battles below are Sunday's.
    PvP() {
        // The constructor does not log in, so a test can still change the realm before its own
        // LogIn.
        m_Servers.WithRealm([](server::Realm& realm) { realm.weekday = kServerSunday; });
    }

    // By the hub's PvP button and the choice that it offers.
    void OpenLadder(eLOBBY_UI_TYPE screen) { OpenFromHub(screen); }

    // Puts into the first slot of the ladder's defence team a hero that stood in none, by the preparation popup.
    int ChangeFirstDefender(eLOBBY_UI_TYPE screen, const std::string& shot) {
        Tap(kDefenceTab);
        Tap(kDefenceButton);
        auto* ready = g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>();
        // The zero makes the caller's ASSERT_GT stop the test when the popup did not open.
        if (!ready) return 0;
        Screenshot(shot + "_defence_popup");
        const PvPLadder ladder = Ladder(screen);
        int newcomer = 0;
        for (const stCharInfo& hero : g_pNMyInfo->m_vecCharInfo) {
            // A newcomer must stand in none of the four slots and also have a button in the popup,
            // or there would be nothing to tap.
            if (team::IndexOf(ladder.defenders, hero.nID) < 0 && ready->GetHeroUiBtn(hero.nID)) {
                newcomer = hero.nID;
                break;
            }
        }
        // The first slot is emptied before the newcomer is tapped, so that he lands in the gap at
        // the front and becomes defenders[0].
        Tap(kFirstSlot);
        Tap(ready->GetHeroUiBtn(newcomer));
        Tap(kConfirm);
        return newcomer;
    }

    // The first four heroes that the preparation offers.
    void PickParty() {
        auto* ready = g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>();
        ASSERT_NE(ready, nullptr);
        for (const stCharInfo& hero : g_pNMyInfo->m_vecCharInfo) {
            // Members that the popup already holds count too: with three in place one more is
            // tapped, with four none.
            if (g_pNMyInfo->GetPartyCount() >= kPartySize) break;
            // Heroes without a button, or already in the party, are passed over.
            if (NUiPane* button = ready->GetHeroUiBtn(hero.nID);
                button && !g_pNMyInfo->GetIsPartyMemberFromID(hero.nID))
                Tap(button);
        }
    }

    // Lets the heroes fight a while, then wins, until the damage ranking has counted up.
    void WinFight(PopUp result = PopUp::Damage) {
        RunUntilScene(eSCENE_TYPE::Battle);
        // The win is forced further down, so the fight must really be running first; a state set
        // while the scene still starts would not end a fight.
        RunUntil([] { return g_pNStage->GetIsBattleState() && !g_pNStage->IsGameOver(); });
        RunSeconds(6);
        // Ends the fight as if the last enemy had fallen, so the outcome does not depend on how
        // strong the teams are.
        g_pNStage->SetGameState(eGAME_STATE::AllEnemiesDead);
        RunUntil([result] { return IsPopUpShown(result); });
        // The result may still be waiting for a reply; the two seconds after it let the numbers
        // finish counting.
        RunUntil([] { return g_pNIndicator->GetCount() == 0; });
        RunSeconds(2);
    }

    // The device's, in the game's clock.
    static std::tm LocalTime() {
        // Taken from the game's clock, so AdvanceClock moves it. In the result tm_wday counts from
        // Sunday as 0, one less than the server's day.
        const std::time_t now = std::chrono::system_clock::to_time_t(GetWallTime());
        std::tm local{};
        localtime_r(&now, &local);
        return local;
    }

    // The ladder comes by value, but its members reach the player's own state: writing to waitSec
    // or defenders[3] through it changes what the screens and gates see. A screen other than the
    // arena gives the day PvP's.
    static PvPLadder Ladder(eLOBBY_UI_TYPE screen) {
        return g_pNMyInfo->GetPvPLadder(screen == eLOBBY_UI_TYPE::Arena ? PvPKind::Arena : PvPKind::DayPvP);
    }
};

TEST_F(PvP, TheArenaShowsItsOpponentsRankingRewardsTeamAndRules) {
    LogIn();
    // A team that lost a hero shows only the number of the empty slot.
    Ladder(eLOBBY_UI_TYPE::Arena).defenders[3] = team::kEmptySlot;
    OpenLadder(eLOBBY_UI_TYPE::Arena);
    Screenshot("arena");

    EXPECT_EQ(TextOf(kFirstName), Ladder(eLOBBY_UI_TYPE::Arena).enemies[0].strNick);
    // The ranking is checked by its second row, since the first could be there without the list
    // having been filled.
    EXPECT_TRUE(IsShown(InRow(1, kRankView + 2)));
    const PvPLadder ladder = Ladder(eLOBBY_UI_TYPE::Arena);
    EXPECT_EQ(TextOf(kTickets), fmt::format("{}/{}", ladder.count, ladder.maxCount));
    EXPECT_FALSE(IsShown(kNoTickets));

    Tap(kRewardsTab);
    std::vector<std::string> bands;
    // The first three places have a band each; the fourth band covers places 4 to 10, and its
    // amount, 400, is read from the same row below.
    for (int row = 0; row < 4; ++row) bands.push_back(TextOf(kRewardRank + row * kRewardRowStep));
    EXPECT_EQ(bands, (std::vector<std::string>{"1st", "2nd", "3rd", "4 - 10"}));
    EXPECT_EQ(TextOf(kRewardAmount + 3 * kRewardRowStep), "400");
    Tap(kDefenceTab);
    // Refresh belongs to the opponents, so the defence tab must hide it.
    EXPECT_FALSE(IsShown(kRefresh));
    EXPECT_EQ(TextOf(kFirstDefenderName), HeroName(g_pNMyInfo->GetDefenderNID(0)));
    EXPECT_FALSE(IsShown(kFirstDefenderNumber));
    // The offset of the fourth defender, 3 * 23 = 69, whose slot was emptied before the screen
    // opened. A filled slot shows name and frame, an empty one just its number.
    const int lastSlot = 3 * kDefenderStep;
    EXPECT_EQ(TextOf(kFirstDefenderNumber + lastSlot), "Hero 4");
    EXPECT_FALSE(IsShown(kFirstDefenderName + lastSlot));
    EXPECT_FALSE(IsShown(kFirstDefenderFrame + lastSlot)) << "an empty slot shows no portrait frame";
    EXPECT_TRUE(IsShown(kFirstDefenderFrame + 2 * kDefenderStep));
    Screenshot("arena_defence");
    Tap(kRulesTab);
    Screenshot("arena_rules");

    // The arena's shop, and back.
    Tap(kShopButton);
    // The shop replaces the screen some frames after the tap, so the test waits for it before
    // checking which shop it is.
    RunUntil([] { return CurrentScreen() == LobbyScreen::EventShop; });
    RunUntilIdle();
    EXPECT_EQ(g_pNMyInfo->m_nEventShopType, ShopKind::PvP);
    Screenshot("arena_shop");
    Back();
    RunUntilIdle();
    EXPECT_EQ(CurrentScreen(), LobbyScreen::Arena);
}

// A player below the first place is not on the ranking: the row shows no number for the place.
TEST_F(PvP, ARankingRowBelowTheFirstPlaceShowsNoRank) {
    constexpr int kRowRank = 58;
    LogIn();
    // The reply is replaced before the ladder opens, because opening it loads the ranking.
    Web().ReplaceReply(Id::GetPvPRank, JsonBuilder{{"nRank", 0}}
                                           .Append("LIST", {{"UID", 5}, {"nRank", -1}, {"Nick", "Far"}})
                                           .Append("LIST", {{"UID", 6}, {"nRank", 3}, {"Nick", "Near"}}));
    OpenLadder(eLOBBY_UI_TYPE::Arena);
    // Both players stay in the list: the one without a place loses his number, not his row.
    ASSERT_EQ(Ladder(eLOBBY_UI_TYPE::Arena).ranking.size(), 2U);
    EXPECT_EQ(TextOf(InRow(0, kRowRank)), "");
    EXPECT_EQ(TextOf(InRow(1, kRowRank)), "3");
}

// An opponent below the first place is not on the ranking either.
TEST_F(PvP, AnOpponentBelowTheFirstPlaceShowsNoRank) {
    constexpr int kOpponentRank = 172;
    constexpr int kOpponentStep = 48;
    LogIn();
    OpenLadder(eLOBBY_UI_TYPE::Arena);
    // Places -1 and 0 both mean unranked, and 1 is the first that shows a number; the three cards'
    // labels are tags 172, 220 and 268.
    Ladder(eLOBBY_UI_TYPE::Arena).enemies[0].nRank = -1;
    Ladder(eLOBBY_UI_TYPE::Arena).enemies[1].nRank = 0;
    Ladder(eLOBBY_UI_TYPE::Arena).enemies[2].nRank = 1;
    // The places were changed behind the open screen's back, so it has to be told to fill its
    // cards again.
    static_cast<NUiGamePvPBase*>(screens::Switchboard().GetUiGame(eLOBBY_UI_TYPE::Arena))->UpdatePvPEnemyInfo();
    EXPECT_EQ(TextOf(kOpponentRank), "");
    EXPECT_EQ(TextOf(kOpponentRank + kOpponentStep), "");
    EXPECT_NE(TextOf(kOpponentRank + 2 * kOpponentStep), "");
}

TEST_F(PvP, AnOpponentsPlaceWithoutAHeroStillShowsItsLevelAndGrade) {
    constexpr int kLastHeroGrade = 169;
    constexpr int kLastHeroLevel = 170;
    LogIn();
    OpenLadder(eLOBBY_UI_TYPE::Arena);
    // Empties the last of the first opponent's four places. Its labels must stay, with the level
    // written as level 0.
    Ladder(eLOBBY_UI_TYPE::Arena).enemies[0].Hero[kPartySize - 1] = {};
    static_cast<NUiGamePvPBase*>(screens::Switchboard().GetUiGame(eLOBBY_UI_TYPE::Arena))->UpdatePvPEnemyInfo();
    EXPECT_TRUE(IsShown(kLastHeroLevel));
    EXPECT_EQ(TextOf(kLastHeroLevel), NHelper::GetLevelText(0));
    EXPECT_TRUE(IsShown(kLastHeroGrade));
}

TEST_F(PvP, TheDayPvPPrizeFollowsTheServersWeekday) {
    // What the fourth reward band must show on one weekday: the sprite sheet's name, the frame in
    // it and the amount.
    struct stDay {
        int weekday;
        const char* sheet;
        int frame;
        const char* amount;
    };
    // The fourth band pays 10 materials or 4 class pieces; a weekday that the server should not send names no prize,
    // and its icon shows its first frame beside no amount.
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
        // The weekday reaches the player's state by logging in, so changing the realm alone would
        // leave the old prize.
        LogInAgain();
        OpenLadder(eLOBBY_UI_TYPE::DayPvP);
        Tap(kRewardsTab);
        // The fourth row's icon, 114 + 3 * 10000 = 30114.
        const int icon = kRewardIcon + 3 * kRewardRowStep;
        EXPECT_EQ(TextOf(kRewardAmount + 3 * kRewardRowStep), day.amount);
        ASSERT_TRUE(IsShown(icon));
        if (*day.sheet) {
            EXPECT_THAT(WidgetOf(icon)->GetSheet()->GetTefoName(), HasSubstr(day.sheet));
        }
        // Checked for the unknown day 9 as well: the icon is still shown there, on frame 0.
        EXPECT_EQ(WidgetOf(icon)->GetSprIdx(), day.frame);
        if (day.weekday == 4) Screenshot("day_pvp_rewards");
        if (day.weekday == 9) Screenshot("day_pvp_rewards_no_prize");
    }
}

TEST_F(PvP, TheFirstHourlyRolloverAfterMidnightBuildsTheDayPvPAnewForTheNewDaysPrize) {
    LogIn();
    OpenLadder(eLOBBY_UI_TYPE::DayPvP);
    // Kept just to compare addresses. The rollover replaces this screen, so the pointer must not
    // be read afterwards.
    const NUiGame* before = screens::Switchboard().GetUiGame(eLOBBY_UI_TYPE::DayPvP);
    Tap(kRewardsTab);
    const int icon = kRewardIcon + 3 * kRewardRowStep;
    EXPECT_EQ(WidgetOf(icon)->GetSprIdx(), 5) << "Sunday's class pieces";

    const std::tm local = LocalTime();
    // At 22:30:15 this is 86400 - 81000 - 15 = 5385 seconds; with the 90 added below the clock
    // stands at 00:01:30 of the next day.
    const int secondsToMidnight = kSecondsPerDay - (local.tm_hour * 60 + local.tm_min) * 60 - local.tm_sec;
    AdvanceClock(std::chrono::seconds(secondsToMidnight + kRolloverSecond));
    // The fixture fixed the server on Sunday, so its day has to be moved along with the clock, and
    // before the rollover asks for it.
    m_Servers.WithRealm([](server::Realm& realm) { realm.weekday = 2; });
    // Makes the hourly rollover due now instead of waiting out what is left of the countdown.
    g_pNMyInfo->m_fHourTime = 0;
    // A new object alone is not enough: the screen was open, so its successor must also have
    // become visible.
    RunUntil([before] {
        const NUiGame* now = screens::Switchboard().GetUiGame(eLOBBY_UI_TYPE::DayPvP);
        return now && now != before && now->isVisible();
    });
    RunUntilIdle();
    EXPECT_EQ(CurrentScreen(), eLOBBY_UI_TYPE::DayPvP);
    EXPECT_EQ(g_pNMyInfo->m_nServerWeek, 2);
    Tap(kRewardsTab);
    EXPECT_THAT(WidgetOf(icon)->GetSheet()->GetTefoName(), HasSubstr("icon_item_3_3.nspr"));
    EXPECT_EQ(WidgetOf(icon)->GetSprIdx(), 0) << "Monday's material";

    // Out of sight, it is only dropped, and built again when it is next opened.
    Back();
    RunUntilIdle();
    // The second rollover comes with the hub in front, so the lookup below must find no day PvP at
    // all.
    g_pNMyInfo->m_fHourTime = 0;
    RunFrames(1);
    RunUntilIdle();
    EXPECT_EQ(screens::Switchboard().GetUiGame(eLOBBY_UI_TYPE::DayPvP), nullptr);
}

TEST_F(PvP, TheLaddersMarkTheSetsPastTheFifthWithAFrameOfTheirOwn) {
    // Tags 311 and 312 for the first defender; the second's lie 23 further, at 334 and 335.
    constexpr int kFirstMarker = kFirstDefenderName + 14;
    constexpr int kSecondMarker = kFirstDefenderName + 15;
    constexpr int kSomeBuff = 101;
    LogIn();
    for (const eLOBBY_UI_TYPE screen : {eLOBBY_UI_TYPE::Arena, eLOBBY_UI_TYPE::DayPvP}) {
        SCOPED_TRACE(static_cast<int>(screen));
        const DefenceTeam& team = Ladder(screen).defenders;
        // The first defender is in the first set and the sixth, the second in the first five.
        g_pNTblPartyBuff->Clear();
        for (int set = 1; set <= 6; ++set) {
            // Set 1 gets both defenders, sets 2 to 5 the second alone and set 6 the first alone.
            const std::array<int, 2> members{set == 1 || set == 6 ? team[0] : -1, set < 6 ? team[1] : -1};
            g_pNTblPartyBuff->AddTable({.partyBuffId = set,
                                        .setGroup = set,
                                        .buffId1 = kSomeBuff,
                                        .member = {members[0], members[1], -1, -1}});
        }
        g_pNTblPartyBuff->SetLoaded();

        // Opened after the table is filled, so that the markers are worked out from these six
        // sets.
        OpenLadder(screen);
        Tap(kDefenceTab);
        EXPECT_EQ(WidgetOf(kFirstMarker)->GetSprIdx(), 119);
        // The first defender's second marker stands for set 6, past the fifth, and takes frame
        // 255. The second defender's stands for set 2 and takes the usual 117. The preparation
        // popup differs: it hides the sixth.
        EXPECT_EQ(WidgetOf(kSecondMarker)->GetSprIdx(), 255);
        EXPECT_EQ(WidgetOf(kSecondMarker + kDefenderStep)->GetSprIdx(), 117);
        EXPECT_TRUE(IsShown(kSecondMarker));
        Back();
        RunUntilIdle();
    }
}

TEST_F(PvP, EachLadderSavesADefenceTeamAndEndsItsFightOnTheDamageRankingBackOnItsOwnScreen) {
    // One ladder's way through saving a team, fighting and leaving the ranking; mode is the
    // caption that the ranking must show.
    struct stFightCase {
        const char* name;
        eLOBBY_UI_TYPE screen;
        enWEBProtocol saveTeam;
        const char* mode;
        // The ranking's close button, or the back key, which must lead the same way.
        bool byBackKey;
        const char* shot;
    };
    const stFightCase cases[] = {
        {"arena", eLOBBY_UI_TYPE::Arena, Id::SetPvPTeam, "Arena", false, "arena"},
        {"day PvP", eLOBBY_UI_TYPE::DayPvP, Id::SetDayPvPTeam, "Daily Arena", true, "day_pvp"},
    };
    LogIn();
    for (const stFightCase& fight : cases) {
        SCOPED_TRACE(fight.name);
        OpenLadder(fight.screen);
        Screenshot(fmt::format("{}_opponents", fight.shot));
        // Empties the request log, so that the save found below can only come from this change of
        // team.
        TakeRequests();
        const int newcomer = ChangeFirstDefender(fight.screen, fight.shot);
        ASSERT_GT(newcomer, 0);
        EXPECT_THAT(TakeRequests(), Contains(fight.saveTeam));
        EXPECT_EQ(Ladder(fight.screen).defenders[0], newcomer);
        EXPECT_EQ(TextOf(kFirstDefenderName), HeroName(newcomer));
        EXPECT_FALSE(IsPopUpShown(PopUp::Ready));
        Screenshot(fmt::format("{}_team_saved", fight.shot));

        Tap(kOpponentsTab);
        // The second opponent's button, 173 + 48 = 221, so a tap that went to the first card's tag
        // by mistake would not pass as this one.
        Tap(kFirstFight + kOpponentStep);
        PickParty();
        Screenshot(fmt::format("{}_ready", fight.shot));
        Tap(kConfirm);
        // A ladder's fight ends on the damage ranking, the default popup that WinFight waits for.
        WinFight();
        Screenshot(fmt::format("damage_ranking_{}", fight.shot));

        const auto* ranking = g_pNPopUpMgr->GetPopUp<NUiGamePopUpDamage>();
        ASSERT_NE(ranking, nullptr);
        EXPECT_EQ(TextOf(kModeCaption), fight.mode);
        const DamageTable& mine = g_pNMyInfo->m_mapMyPartyDamage;
        // One row for each hero in the table. This is an ASSERT because the loop below looks up
        // the rows by the table's count.
        ASSERT_EQ(SizeOf(ranking->GetMyPartyRows()), mine.GetCount());
        EXPECT_EQ(SizeOf(ranking->GetEnemyPartyRows()), g_pNMyInfo->m_mapEnemyPartyDamage.GetCount());
        // Guards the division below, which would have no meaning if nobody had done damage.
        ASSERT_GT(ranking->GetHighestDamage(), 0);
        for (int row = 0; row < mine.GetCount(); ++row) {
            const int damage = mine.GetDamage(mine.GetID(row));
            EXPECT_EQ(TextOf(kFirstMyDamage + row * kDamageRowStep), NHelper::GetCommaString(damage));
            const float rate = WidgetOf<NUiProgressBar>(kFirstMyBar + row * kDamageRowStep)->GetRate();
            // A bar is filled by the hero's share of the highest damage: 500 beside a highest of
            // 2000 gives 0.25.
            EXPECT_FLOAT_EQ(rate, static_cast<float>(damage) / static_cast<float>(ranking->GetHighestDamage()));
        }
        EXPECT_TRUE(IsShown(kFirstEnemyRow + kDamageRowStep));

        if (fight.byBackKey) {
            Back();
        } else {
            Tap(kClose);
        }
        RunUntilScene(eSCENE_TYPE::Lobby);
        // The lobby scene can be up before its screen is, so the test lets it settle before asking
        // which one it is.
        RunUntilIdle();
        EXPECT_EQ(CurrentScreen(), fight.screen);
        EXPECT_EQ(Ladder(fight.screen).defenders[0], newcomer) << "the saved team outlives the battle";
        Back();
        RunUntilIdle();
        // The next case opens its ladder from the hub, so the loop cannot go on from anywhere
        // else.
        ASSERT_EQ(CurrentScreen(), LobbyScreen::Hub);
    }
}

TEST_F(PvP, WithoutEntriesRefreshBuysBackThoseOfItsOwnLadder) {
    const stLadderCase cases[] = {
        {"arena", eLOBBY_UI_TYPE::Arena, Id::GetPvPTarget, Id::ResetPvPCount, Id::ResetDayPvPCount, kResetPrice},
        {"day PvP", eLOBBY_UI_TYPE::DayPvP, Id::GetDayPvPTarget, Id::ResetDayPvPCount, Id::ResetPvPCount, kResetPrice},
    };
    LogIn();
    // Both ladders are emptied on the server, so that buying back the wrong one would show.
    WithAccount([](server::Account& account) {
        account.arenaTickets.left = 0;
        account.dayPvPTickets.left = 0;
    });
    for (const stLadderCase& ladder : cases) {
        SCOPED_TRACE(ladder.name);
        OpenLadder(ladder.screen);
        const int perDay = Ladder(ladder.screen).maxCount;
        // With a maximum of 0 the texts 0/0 before and after would match without a purchase.
        ASSERT_GT(perDay, 0);
        EXPECT_TRUE(IsShown(kNoTickets));
        EXPECT_EQ(TextOf(kTickets), fmt::format("0/{}", perDay));
        const int cash = g_pNMyInfo->m_nCash;
        TakeRequests();

        // With entries left this button fetches new opponents; without them it offers to buy
        // entries back.
        Tap(kRefresh);
        ASSERT_TRUE(IsPopUpShown(PopUp::AskResetPvPCount));
        Screenshot(std::string("reset_") + (ladder.screen == eLOBBY_UI_TYPE::Arena ? "arena" : "day_pvp"));
        Tap(kYesButton);
        const auto requests = TakeRequests();
        EXPECT_THAT(requests, Contains(ladder.reset));
        // The two ladders share this popup, so the request must be that of the ladder it was
        // opened from, and no new opponents may be fetched along with it.
        EXPECT_THAT(requests, Not(Contains(ladder.otherReset)));
        EXPECT_THAT(requests, Not(Contains(ladder.opponents)));
        EXPECT_EQ(TextOf(kTickets), fmt::format("{}/{}", perDay, perDay));
        EXPECT_FALSE(IsShown(kNoTickets));
        // The price is taken once: 30 less than before the popup.
        EXPECT_EQ(g_pNMyInfo->m_nCash, cash - ladder.price);
        Back();
        RunUntilIdle();
    }
}

TEST_F(PvP, TheGatesRefuseAFightWithoutARequest) {
    LogIn();
    OpenLadder(eLOBBY_UI_TYPE::DayPvP);
    // Writing to this ladder changes the state that the screen reads, so the test can set the wait
    // and the team directly.
    PvPLadder ladder = Ladder(eLOBBY_UI_TYPE::DayPvP);

    // Half a second left already shows the buttons, but the wait still holds.
    ladder.waitSec = 0.5f;
    // The screen takes the new wait over when it is updated, so one frame has to pass before
    // looking.
    RunFrames(1);
    EXPECT_TRUE(IsShown(kFirstFightPane));
    EXPECT_FALSE(IsShown(kFirstWait));
    TakeRequests();
    Tap(kFirstFight);
    EXPECT_EQ(TextOf(kMessageText), "You must wait before your next fight.");
    Tap(kYesButton);

    // A wait of 90 seconds swaps the fight buttons for the countdown.
    ladder.waitSec = 90;
    RunFrames(1);
    EXPECT_FALSE(IsShown(kFirstFightPane));
    EXPECT_THAT(TextOf(kFirstWait), HasSubstr("Resets in"));

    ladder.waitSec = 0;
    // The wait is cleared along with it: it would otherwise refuse the fight first, and the
    // missing defender would not be reached.
    ladder.defenders[3] = team::kEmptySlot;
    RunFrames(1);
    Tap(kFirstFight);
    EXPECT_EQ(TextOf(kMessageText), "Put four heroes in your day PvP defence team first.");
    Tap(kYesButton);
    EXPECT_FALSE(IsPopUpShown(PopUp::Ready));
    // The log was last emptied before the first refused tap, so this covers both refusals.
    EXPECT_THAT(TakeRequests(), Not(Contains(Id::DayPvPStart)));
}

TEST_F(PvP, TheWeekBattleOpensOnTheServersDayAndFightsOnlyItsBattles) {
    // The server's day is the device's next day; its week-battle list names the device's day.
    const int deviceDay = LocalTime().tm_wday + 1;
    // The day after, in 1 to 7: Wednesday's 4 gives 5, and Saturday's 7 gives 7 % 7 + 1 = 1,
    // Sunday.
    const int serverDay = deviceDay % 7 + 1;
    m_Servers.WithRealm([&](server::Realm& realm) { realm.weekday = serverDay; });
    LogIn();
    // The list names the device's day on purpose: a screen that followed it would open on the
    // wrong tab.
    Web().ReplaceReply(Id::GetWeekBattleInfo, {{"nWeek", deviceDay}, {"nCount", 3}, {"nMaxCount", 3}});
    OpenFromHub(LobbyScreen::WeekBattle);
    Screenshot("week_battle");
    auto* screen = static_cast<NUiGameWeekBattle*>(screens::Switchboard().GetUiGame(LobbyScreen::WeekBattle));
    ASSERT_EQ(g_pNMyInfo->m_nServerWeek, serverDay);
    // The tab follows the day received at login, not the one in the list's reply.
    EXPECT_EQ(screen->GetSelectMenu(), NHelper::GetConvertWeekDayStoC(serverDay));
    EXPECT_EQ(TextOf(kPlayCount), "Plays left 3/3");
    for (int column = 0; column < 4; ++column) {
        EXPECT_TRUE(WidgetOf(InRow(column, kColumnBattle))->isEnabled()) << "column " << column;
        EXPECT_EQ(TextOf(InRow(column, kColumnCaption)), "Battle");
    }

    const int deviceTab = NHelper::GetConvertWeekDayStoC(deviceDay);
    // On the device's own day the battles are still closed, since the server is a day ahead.
    Tap(kFirstDayTab + deviceTab * kDayTabStep);
    EXPECT_EQ(screen->GetSelectMenu(), deviceTab);
    for (int column = 0; column < 4; ++column) {
        EXPECT_FALSE(WidgetOf(InRow(column, kColumnBattle))->isEnabled()) << "column " << column;
        EXPECT_EQ(TextOf(InRow(column, kColumnCaption)), "Not today");
    }
    Screenshot("week_battle_other_day");
}

// The server keeps the weekday of its clock, and the guild's battle week ends with that week: on a Tuesday the week
// battle opens on Tuesday's tab and fights its battles, and the guild's week runs until the night before Monday.
TEST_F(PvP, OnATuesdayTheWeekBattleAndTheGuildsWeekGoByTheServersClock) {
    // Drops the Sunday set by the fixture, so that the server takes the weekday from its own
    // clock.
    m_Servers.WithRealm([](server::Realm& realm) { realm.weekday.reset(); });
    // Six days on from the Wednesday is a Tuesday. The clock moves before LogIn, which fetches the
    // day.
    AdvanceClock(std::chrono::days(6));
    const std::tm local = LocalTime();
    ASSERT_EQ(local.tm_wday, 2) << "the Tuesday after the Wednesday on which the tests begin";
    LogIn();
    OpenFromHub(LobbyScreen::WeekBattle);
    auto* screen = static_cast<NUiGameWeekBattle*>(screens::Switchboard().GetUiGame(LobbyScreen::WeekBattle));
    EXPECT_EQ(g_pNMyInfo->m_nServerWeek, kServerTuesday);
    EXPECT_EQ(screen->GetSelectMenu(), kTuesdayTab);
    for (int column = 0; column < 4; ++column) {
        EXPECT_TRUE(WidgetOf(InRow(column, kColumnBattle))->isEnabled()) << "column " << column;
        EXPECT_EQ(TextOf(InRow(column, kColumnCaption)), "Battle");
    }
    Screenshot("week_battle_tuesday");

    Back();
    RunUntilIdle();
    OpenFromHub(LobbyScreen::GuildBattle);
    const int sinceMidnight = (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
    // From Tuesday's midnight to Monday's are six days. At 10:00 that leaves 518400 - 36000 =
    // 482400 seconds, or 5 days and 14 hours, hence the "5d " below.
    const int untilMonday = 6 * kSecondsPerDay - sinceMidnight;
    // A minute of slack covers the time that passes in the game between reading the clock and
    // opening the screen.
    EXPECT_NEAR(g_pNGuildInfo->m_fGuildBattleSec, untilMonday, 60);
    EXPECT_THAT(TextOf(kWeekTime), testing::StartsWith("5d "));
    Screenshot("guild_battle_week_tuesday");
}

TEST_F(PvP, AWeekDayTabShowsThatDaysMaterialAndTheWeeksEndNone) {
    LogIn();
    OpenFromHub(LobbyScreen::WeekBattle);
    auto* screen = static_cast<NUiGameWeekBattle*>(screens::Switchboard().GetUiGame(LobbyScreen::WeekBattle));
    // Tab 2 is Wednesday, at tag 3 + 2 * 3 = 9; the material's index is the tab's own number.
    Tap(kFirstDayTab + 2 * kDayTabStep);
    EXPECT_EQ(screen->GetSelectMenu(), 2);
    EXPECT_TRUE(IsShown(kItemPane));
    EXPECT_EQ(TextOf(kItemCount), NHelper::GetCommaString(g_pNMyInfo->GetHeroEnItem(2)));
    // Tab 5 is Saturday, which has no material, so the whole pane goes and not just its count.
    Tap(kFirstDayTab + 5 * kDayTabStep);
    EXPECT_FALSE(IsShown(kItemPane));
}

TEST_F(PvP, EveryDaysWeekBattleMonstersStandInsideTheirCardsUnderTheirTitles) {
    LogIn();
    OpenFromHub(LobbyScreen::WeekBattle);
    // A small monster keeps its own size; the ogre at 1.5 times would reach into its title and out of its card.
    constexpr float kSlack = 1;
    for (int day = 0; day < 7; ++day) {
        Tap(kFirstDayTab + day * kDayTabStep);
        // Gives the newly chosen day's monsters time to appear before they are measured.
        RunSeconds(0.5f);
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE(testing::Message() << "day " << day << ", column " << column);
            // The pane is the space meant for the monster, while DrawnBox gives what is really
            // drawn in it; the two can differ, so both are compared in world coordinates.
            const NUiPane* host = WidgetOf(InRow(column, kColumnEnemy));
            const engine::Rect frame = host->getWorldBoundingBox();
            const engine::Rect drawn = DrawnBox(*host);
            // Without a drawn monster the limits below would say nothing.
            ASSERT_GT(drawn.size.height, 0);
            EXPECT_GE(drawn.minX(), frame.minX() - kSlack);
            EXPECT_LE(drawn.maxX(), frame.maxX() + kSlack);
            EXPECT_LE(drawn.maxY(), frame.maxY() + kSlack);
            // The y axis points up, so minY is the title's lower edge, and the monster's top must
            // not pass it even where the pane would let it.
            EXPECT_LE(drawn.maxY(), WidgetOf(InRow(column, kColumnTitle))->getWorldBoundingBox().minY() + kSlack);
        }
    }
}

TEST_F(PvP, AWeekBattleIsWonAndLeadsBackToTheWeekBattle) {
    LogIn();
    OpenFromHub(LobbyScreen::WeekBattle);
    // A reference, so the count read after the battle is the new one, while plays keeps the old
    // number.
    const NMyInfo& me = *g_pNMyInfo;
    const int plays = me.m_nWeekBattleCount;
    ASSERT_GT(plays, 0);

    Screenshot("week_battle_today");
    // The bare tag finds the first column's button, which is why the result below must carry
    // battle 11.
    Tap(kColumnBattle);
    ASSERT_TRUE(IsPopUpShown(PopUp::Ready));
    PickParty();
    Screenshot("week_battle_ready");
    Tap(kGoBattle);
    // A week battle ends on the result popup and has no damage ranking to wait for.
    WinFight(PopUp::Result);
    Screenshot("week_battle_result");
    EXPECT_EQ(LastRequest(Id::WeekBattleResult).Int("nID"), kFirstSundayBattle);
    Tap(kLobbyButton);
    RunUntilScene(eSCENE_TYPE::Lobby);

    EXPECT_EQ(CurrentScreen(), LobbyScreen::WeekBattle);
    // The battle costs one play, and both the state and the text on the reopened screen must show
    // it.
    EXPECT_EQ(me.m_nWeekBattleCount, plays - 1);
    EXPECT_EQ(TextOf(kPlayCount), fmt::format("Plays left {}/{}", plays - 1, me.m_nWeekBattleMaxCount));
}

}  // namespace

// Outside the unnamed namespace, but in the same source file, so the fixture and the tags can
// still be used.
TEST_F(PvP, TheWeekBattleShowsTheCountsWhenReopenedOnItsOwnDayOrOnADayWithoutATab) {
    constexpr int kTab = 2;
    LogIn();
    OpenFromHub(LobbyScreen::WeekBattle);
    // Used again after the screen was left and reopened, so Back must keep this screen and not
    // drop it.
    auto* screen = static_cast<NUiGameWeekBattle*>(screens::Switchboard().GetUiGame(LobbyScreen::WeekBattle));
    NMyInfo& me = *g_pNMyInfo;
    // The first day belongs to the tab that is already chosen; day 9 has no tab, so the choice
    // stays on 2. In neither case does the chosen tab change on reopening.
    const struct {
        int serverDay;
        int tab;
    } cases[] = {{NHelper::GetConvertWeekDayCtoS(kTab), kTab}, {9, kTab}};
    for (const auto& [serverDay, tab] : cases) {
        SCOPED_TRACE(serverDay);
        // Leaves tab 2 chosen before the screen is closed.
        Tap(kFirstDayTab + kTab * kDayTabStep);
        Back();
        RunUntilIdle();
        me.m_nServerWeek = serverDay;
        // The count drops while the screen is closed, so the text is right just if opening writes
        // it anew even though the tab stays the same.
        --me.m_nWeekBattleCount;
        OpenFromHub(LobbyScreen::WeekBattle);
        EXPECT_EQ(screen->GetSelectMenu(), tab);
        EXPECT_EQ(TextOf(kPlayCount), fmt::format("Plays left {}/{}", me.m_nWeekBattleCount, me.m_nWeekBattleMaxCount));
        EXPECT_TRUE(IsShown(kItemPane));
    }
}

// The right tabs take the inventory look's heights: the chosen one stands taller than the others.
TEST_F(PvP, TheChosenRightTabStandsTallerThanTheOthers) {
    constexpr float kChosenHeight = 52;
    constexpr float kRestingHeight = 42;
    LogIn();
    OpenLadder(eLOBBY_UI_TYPE::Arena);
    // Going from one tab to the other also shows that the tab left behind shrinks back to 42.
    for (const int chosen : {kOpponentsTab, kDefenceTab}) {
        Tap(chosen);
        for (const int tab : {kOpponentsTab, kDefenceTab, kRulesTab}) {
            EXPECT_EQ(WidgetOf(tab)->getContentSize().height, tab == chosen ? kChosenHeight : kRestingHeight)
                << "tab " << tab << " with " << chosen << " chosen";
        }
    }
}

// A screen size, and the name that marks its test and its screenshot.
struct Shape {
    const char* name;
    engine::Size screen;
};
class PvPShapes : public PvP, public testing::WithParamInterface<Shape> {};

// The heroes fight alone, but the potions and skills stay the player's to press: one pressed as the fight ends lands on
// the damage ranking, whose button leaves it, and meets no button there.
TEST_P(PvPShapes, TheDamageRankingsButtonStandsClearOfThePotionsAndSkills) {
    // The potions and skills of the battle's display, which stays beneath the ranking.
    enum HudTag { kHealthPotion = 251, kManaPotion = 260, kFirstSkill = 269, kSecondSkill = 278, kThirdSkill = 287 };
    // The screen size is handed over at login, so the layout is built for it from the start.
    LogIn(Preset::Veteran, GetParam().screen);
    OpenLadder(eLOBBY_UI_TYPE::Arena);
    Tap(kOpponentsTab);
    Tap(kFirstFight);
    PickParty();
    Tap(kConfirm);
    WinFight();
    Screenshot(fmt::format("damage_ranking_{}", GetParam().name));
    // World boxes, because the button and the slots belong to different parents and their own
    // positions could not be compared.
    const engine::Rect close = WidgetOf(kClose)->getWorldBoundingBox();
    for (const int slot : {kHealthPotion, kManaPotion, kFirstSkill, kSecondSkill, kThirdSkill}) {
        EXPECT_FALSE(close.intersects(WidgetOf(slot)->getWorldBoundingBox())) << slot;
    }
}

// The name function makes the test names readable, so a shape's name must be unique and hold
// nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, PvPShapes,
                         testing::Values(Shape{"phone", kDesignSize}, Shape{"wide", {1560, 720}},
                                         Shape{"tablet", test::kTabletScreen}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

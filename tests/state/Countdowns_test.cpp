/*
 * Drives the timers of the global player and guild by calling their update methods with chosen
 * spans of seconds, then reads back the fields those methods lower. No test waits for real time,
 * and only the hourly one replaces the clock. Together they fix where a timer stops, what it sets
 * off when it gets there and that short frames are not lost from a long remainder. Most timers
 * here stop at zero, but the tax timer rests at minus five and a special city's event time runs on
 * below zero.
 */
#include <ctime>
#include <functional>

#include "core/Clock.h"
#include "state/NGuildInfo.h"
#include "tests/state/PlayerFixture.h"

namespace {

using testing::ElementsAre;

class Countdowns : public PlayerFixture {};

TEST_F(Countdowns, EachRunsDownToZeroAndStaysThere) {
    // Pairs each field with the method that lowers it, so one loop can serve them all. The shop
    // and free draw fields are arrays, tested here through a single element.
    const std::pair<CountdownSeconds*, void (NMyInfo::*)(float)> countdowns[] = {
        {&player.m_fStaminaTime, &NMyInfo::UpdateStaminaTime},
        {&player.m_fCityShieldSec, &NMyInfo::UpdateShieldTime},
        {&player.m_fHellGateTime, &NMyInfo::UpdateHellGateTime},
        {&player.m_fTreasureHuntSec, &NMyInfo::UpdateTreasureHuntSec},
        {&player.m_fPvPWaitSec, &NMyInfo::UpdatePvPWaitSec},
        {&player.m_fDayPvPWaitSec, &NMyInfo::UpdateDayPvPWaitSec},
        {&player.m_fEventShopRemainSec[ShopKind::Raid], &NMyInfo::UpdateEventShopRemainSec},
        {&player.m_fGotchaFreeTime[FreeGacha::GoldTen], &NMyInfo::UpdateGotchaFreeTime},
    };
    for (const auto& [seconds, update] : countdowns) {
        *seconds = 30;
        std::invoke(update, player, 10);
        EXPECT_EQ(*seconds, 20);
        // Only 20 seconds are left, so a plain subtraction of 600 would leave -580.
        std::invoke(update, player, 600);
        EXPECT_EQ(*seconds, 0);
    }
}

// A countdown of days is lowered by a frame's sixtieth of a second at a time, and keeps every one of them: a minute of
// frames takes a minute off two days, four, a week and a month alike.
TEST_F(Countdowns, DaysRunDownFrameByFrameAtTheClocksPace) {
    NGuildInfo& guild = *g_pNGuildInfo;
    // The records have to exist before the table below is used, because its entries find them by
    // city id or as element 0 of a vector.
    guild.AddMyGuildMembetInfo({.nUID = 1});
    player.AddCityInfo({.nID = 1, .nState = CityState::Owned});
    player.AddCityInfo({.nID = 2, .nState = CityState::Special});
    player.AddCaveInfo({.nID = 1, .bRun = true});
    player.AddMailInfo({.bExpiring = true}, MailKind::Present);
    player.AddPackageInfo({});
    struct Countdown {
        const char* name;
        std::function<void(double)> set;
        std::function<double()> get;
        std::function<void(float)> update;
    };
    // A countdown read and written through the place that holds it.
    const auto at = [](const char* name, auto place, std::function<void(float)> update) {
        // The place is called anew for each read and write, so no pointer into a vector is held
        // from one update to the next.
        return Countdown{name, [place](double seconds) { *place() = seconds; }, [place] { return *place(); },
                         std::move(update)};
    };
    NMyInfo* const me = &player;
    // The returned lambda outlives this call, so it copies the method pointer; a reference to the
    // parameter would dangle.
    const auto of = [me](void (NMyInfo::*update)(float)) { return [me, update](float dt) { (me->*update)(dt); }; };
    const Countdown countdowns[] = {
        at(
            "stamina", [&] { return &player.m_fStaminaTime; }, of(&NMyInfo::UpdateStaminaTime)),
        at(
            "shield", [&] { return &player.m_fCityShieldSec; }, of(&NMyInfo::UpdateShieldTime)),
        at(
            "hell gate", [&] { return &player.m_fHellGateTime; }, of(&NMyInfo::UpdateHellGateTime)),
        at(
            "treasure hunt", [&] { return &player.m_fTreasureHuntSec; }, of(&NMyInfo::UpdateTreasureHuntSec)),
        at(
            "arena", [&] { return &player.m_fPvPWaitSec; }, of(&NMyInfo::UpdatePvPWaitSec)),
        at(
            "day arena", [&] { return &player.m_fDayPvPWaitSec; }, of(&NMyInfo::UpdateDayPvPWaitSec)),
        at(
            "shop", [&] { return &player.m_fEventShopRemainSec[ShopKind::Guild]; },
            of(&NMyInfo::UpdateEventShopRemainSec)),
        at(
            "free draw", [&] { return &player.m_fGotchaFreeTime[FreeGacha::CashSingle]; },
            of(&NMyInfo::UpdateGotchaFreeTime)),
        at(
            "tax", [&] { return &player.GetCityInfo(1)->fTaxRecvSec; }, of(&NMyInfo::UpdateTaxAndSpecialTime)),
        at(
            "special city", [&] { return &player.GetCityInfo(2)->fEventTimeSec; },
            of(&NMyInfo::UpdateTaxAndSpecialTime)),
        at(
            "cave", [&] { return &player.m_vecCaveInfo[0].fCaveEndSec; },
            [&](float dt) { player.UpdateCaveSearchTime(dt); }),
        at(
            "mail", [&] { return &player.m_vecPresentMail[0].fEndSec; }, of(&NMyInfo::UpdateMailTime)),
        at(
            "package", [&] { return &player.m_vecPackageInfo[0].fEndSec; }, of(&NMyInfo::UpdatePackageItemTime)),
        at(
            "guild battle", [&] { return &guild.m_fGuildBattleSec; },
            [&](float dt) { guild.UpdateGuildBattleTime(dt); }),
    };
    constexpr int kFramesPerSecond = 60;
    constexpr float kFrame = 1.0F / kFramesPerSecond;
    constexpr double kSecondsPerDay = 24.0 * 60 * 60;
    for (const Countdown& countdown : countdowns) {
        // The four lengths would each go wrong differently in single precision, where neighbouring
        // values lie 1/64, 1/32, 1/16 and 1/4 of a second apart. Taking off 1/60 would round to
        // 1/64, to 1/32 and then to nothing, so 3600 frames would remove 56.25, 112.5, 0 and 0
        // seconds instead of 60.
        for (const double days : {2.0, 4.0, 7.0, 30.0}) {
            countdown.set(days * kSecondsPerDay);
            for (int frame = 0; frame < 60 * kFramesPerSecond; ++frame) countdown.update(kFrame);
            // The tolerance allows for the rounding of kFrame, which is itself a float, yet is
            // smaller than one frame of about 0.0167 seconds.
            EXPECT_NEAR(countdown.get(), days * kSecondsPerDay - 60, 0.01) << countdown.name << ", " << days << " days";
        }
    }
}

TEST_F(Countdowns, AnExpeditionReportsItsEndOnceAlsoOnExactlyZero) {
    player.AddCaveInfo({.nID = 1, .bRun = true, .fCaveEndSec = 2});
    // This expedition is not running, so its single second must not make the first update report
    // an end.
    player.AddCaveInfo({.nID = 2, .bRun = false, .fCaveEndSec = 1});

    EXPECT_FALSE(player.UpdateCaveSearchTime(1));
    EXPECT_FALSE(player.GetIsCaveReward());
    // 2 - 1 - 1 is exactly 0, which already counts as the end. The next update returns false, so a
    // caller may act on each true without remembering it.
    EXPECT_TRUE(player.UpdateCaveSearchTime(1));
    EXPECT_TRUE(player.GetIsCaveReward());
    EXPECT_FALSE(player.UpdateCaveSearchTime(1));
}

TEST_F(Countdowns, ATaxIsAskedForFiveSecondsLateAndOnlyOnceTheLastIsCollected) {
    player.AddCityInfo({.nID = 1, .nState = CityState::Owned, .fTaxRecvSec = 1});
    // City 2 differs from city 1 only in the 50 of tax it still holds, which is what keeps its
    // request back.
    player.AddCityInfo({.nID = 2, .nState = CityState::Owned, .nTax = 50, .fTaxRecvSec = 1});
    player.AddCityInfo({.nID = 3, .nState = CityState::Special, .fTaxRecvSec = 1, .fEventTimeSec = 1});
    const auto requested = [&] { return Column(player.m_vecCityInfo, &stCityInfo::bTaxRequest); };

    // 1 - 5 = -4, so the tax is due but not yet five seconds overdue.
    player.UpdateTaxAndSpecialTime(5);
    EXPECT_THAT(requested(), ElementsAre(false, false, false));
    player.UpdateTaxAndSpecialTime(1);
    // The update before this one reached -5, and the timer stays there. City 3 is special: its tax
    // timer keeps its 1 while its event time falls to 1 - 7 = -6.
    player.UpdateTaxAndSpecialTime(1);
    EXPECT_THAT(requested(), ElementsAre(true, false, false));
    EXPECT_THAT(Column(player.m_vecCityInfo, &stCityInfo::fTaxRecvSec), ElementsAre(-5, -5, 1));
    EXPECT_EQ(player.GetCityInfo(3)->fEventTimeSec, -6);

    player.GetCityInfo(2)->nTax = 0;
    // The request follows from the overdue timer and the empty tax alone, without another update.
    player.CheckTaxTime();
    EXPECT_THAT(requested(), ElementsAre(true, true, false));
}

TEST_F(Countdowns, ExpiredPackagesLeaveButMailWaitsForItsScreen) {
    // The two packages that run out stand side by side ahead of the third. Removing them must not
    // make an update pass over the last one, which loses 2 twice: 9 - 4 = 5.
    for (const float seconds : {1.0F, 0.0F, 9.0F}) player.AddPackageInfo({.fEndSec = seconds});
    player.AddMailInfo({.fEndSec = 1, .bExpiring = true}, MailKind::Present);
    player.AddMailInfo({.fEndSec = -30, .bExpiring = true}, MailKind::Present);

    for (int frame = 0; frame < 2; ++frame) {
        player.UpdatePackageItemTime(2);
        player.UpdateMailTime(2);
    }

    EXPECT_THAT(Column(player.m_vecPackageInfo, &stPackgeInfo::fEndSec), ElementsAre(5));
    // An overdue mail shows 0 too, not a negative time.
    EXPECT_THAT(Column(player.m_vecPresentMail, &stMailInfo::fEndSec), ElementsAre(0, 0));
}

TEST_F(Countdowns, TheHourlyWorkIsDueAtOnceAndThenAMinutePastTheHour) {
    // Built from local time, the moment reads 14:37:20 in whatever zone the test runs; -1 leaves
    // it to mktime to find out whether summer time applies.
    std::tm local{.tm_sec = 20, .tm_min = 37, .tm_hour = 14, .tm_mday = 1, .tm_year = 120, .tm_isdst = -1};
    const WallTime now = std::chrono::system_clock::from_time_t(std::mktime(&local));
    SetClockSource([now] { return now; });

    // An update of 0 seconds is enough to start the first wait. It is counted in whole minutes,
    // from 14:37 to 15:01, which gives 24 * 60 = 1440; the 20 seconds are left out.
    player.UpdateHourTime(0);
    EXPECT_EQ(player.m_fHourTime, 1440);
    player.UpdateHourTime(40);
    EXPECT_EQ(player.m_fHourTime, 1400);
}

TEST_F(Countdowns, OnlyAMemberRefreshesTheGuildAtTheEndOfTheBattleWeek) {
    NGuildInfo& guild = *g_pNGuildInfo;
    guild.m_fGuildBattleSec = 1;
    // The battle time runs out here too, but without a guild member no refresh is asked for.
    guild.UpdateGuildBattleTime(2);
    EXPECT_FALSE(guild.m_bGuildBattleRefresh);

    guild.AddMyGuildMembetInfo({.nUID = 1});
    // Joining after the end does not make up for it: the refresh belongs to the update in which
    // the time runs out, so the timer is set again below.
    guild.UpdateGuildBattleTime(2);
    EXPECT_FALSE(guild.m_bGuildBattleRefresh);

    guild.m_fGuildBattleSec = 1;
    guild.UpdateGuildBattleTime(2);
    EXPECT_TRUE(guild.m_bGuildBattleRefresh);
}

}  // namespace

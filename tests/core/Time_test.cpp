/*
 * Checks the wall clock, the millisecond tick and the date arithmetic, in part against a clock
 * source that the tests set themselves. The fixture fixes the time zone, so local times do not
 * depend on the machine, and its destructor takes the source away again.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "core/CMyTime.h"
#include "core/Clock.h"

namespace {

using namespace std::chrono_literals;

class Time : public testing::Test {
protected:
    // One hour east, with summer time from the end of March.
    Time() {
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    ~Time() override { SetClockSource({}); }
};

TEST_F(Time, NowIsTheClockSourceInLocalTime) {
    // 08:05 UTC on a Saturday in winter, hence 09:05 local time.
    SetClockSource([] { return WallTime(1425715500s); });
    const CMyTime now;
    EXPECT_EQ(now.GetAllTime(), 20150307090500u);
    EXPECT_EQ(now.GetDayOfWeek(), 6);
    std::tm utc;
    EXPECT_EQ(now.GetGmtTm(&utc)->tm_hour, 8);
    EXPECT_EQ(CMyTime(std::numeric_limits<std::time_t>::max()).GetYear(), -1);
    // The calendar's fields still hold the last hours of the year 2^31 - 1 + 1900, whose full number no int holds.
    std::tm last{.tm_sec = 59, .tm_min = 59, .tm_hour = 21, .tm_mday = 31, .tm_mon = 11};
    last.tm_year = std::numeric_limits<int>::max();
    const CMyTime farthest(timegm(&last));
    EXPECT_EQ(farthest.GetYear(), -1);
    EXPECT_EQ(farthest.GetMonth(), 12);
}

TEST_F(Time, TickDifferencesSurviveTheWrap) {
    WallTime now(0xFFFFFFFEms);
    SetClockSource([&] { return now; });
    // The low 32 bits are read as signed: 0xFFFFFFFE is -2, and seven milliseconds later the tick
    // has wrapped to 5.
    const std::int64_t before = GetTime();
    EXPECT_EQ(before, -2);
    now += 7ms;
    EXPECT_EQ(GetTickCount(), 5u);
    EXPECT_EQ(GetDiffTime(before), 7);
    EXPECT_EQ(GetDiffTime(5, 10), 5);
    // One step past the largest value is the smallest, so the difference is 1.
    EXPECT_EQ(GetDiffTime(0x7FFFFFFF, -0x80000000LL), 1);
}

TEST_F(Time, ServerTextsParseWithAnyRunOfBlanks) {
    for (const char* text : {"2015-3-7  9:05:00", "2015-03-07 09:05:00"}) {
        EXPECT_EQ(CMyTime::GetConvertTimeStringDay(text), 20150307u);
        EXPECT_EQ(CMyTime::GetConvertTimeStringTime(text), 90500u);
        EXPECT_EQ(CMyTime::__ConvertStrTimeToTime(text), 1425715500);
    }
}

TEST_F(Time, AnIncompleteTextGivesZeroAndSaysWhy) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(CMyTime::GetConvertTimeStringDay("2015-03-07"), 0u);
    EXPECT_EQ(CMyTime::__ConvertStrTimeToTime(nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "GetConvertTimeString-value is wrong format(2015-03-07), scan-count(3)\ntime-string is null!!\n");
}

TEST_F(Time, DifferencesIgnoreSummerTime) {
    EXPECT_EQ(CMyTime::DiffDay(20150228u, 20150301u), 1);
    // Reversed dates give 0, not -1.
    EXPECT_EQ(CMyTime::DiffDay(20150301u, 20150228u), 0);
    // The clocks go forward on 29 March, so this day has 23 hours and still counts as one.
    EXPECT_EQ(CMyTime::DiffDay(20150329u, 20150330u), 1);
    // One second apart, but across midnight: the dates count, not the hours.
    EXPECT_EQ(CMyTime::DiffDay(20151231235959LL, 20160101000000LL), 1);
    EXPECT_EQ(CMyTime::Diff(20150101, 20150101, 235959, 0), -86399);
}

}  // namespace

/*
 * Converts between a time_t, calendar fields in the device's time zone, and dates and times packed
 * into decimal digits. The single-field getters go through GetField, and Pack joins their results
 * into the packed forms. Text is scanned by Parse, then either packed or turned into a time_t by
 * MakeTime, which also underlies the differences between packed values.
 */
#include "core/CMyTime.h"

#include <cstdio>
#include <limits>
#include <optional>

#include "core/Clock.h"
#include "core/Format.h"

namespace {

constexpr int kFirstYear = 1900;
constexpr int kSecondsPerDay = 86400;
// What a date is multiplied by in YYYYMMDDhhmmss.
constexpr long long kDateWeight = 1000000;
constexpr int kNoSummerTime = 0;
constexpr int kSystemSummerTime = -1;

struct Fields {
    int year, month, day, hour, minute, second;
};

struct Complaints {
    const char* nullText;
    const char* wrongFormat;
};
constexpr Complaints kTimeComplaints = {"time-string is null!!\n", "time-value is wrong format(%s), scan-count(%d)\n"};
constexpr Complaints kPackedComplaints = {"GetConvertTimeString-string is null!!\n",
                                          "GetConvertTimeString-value is wrong format(%s), scan-count(%d)\n"};

// 2024, 3 and 9 give 20240309; 7, 5 and 30 give 70530, without a leading zero. The lower two parts
// must stay below 100, or they spill into the part above.
unsigned Pack(unsigned high, unsigned middle, unsigned low) {
    return high * 10000 + middle * 100 + low;
}

// mktime reads the fields as local time and carries those out of range onwards, so 32 January
// becomes 1 February.
std::time_t MakeTime(const Fields& fields, int dst) {
    std::tm local{};
    // Wraps instead of overflowing, since a server's text may hold any number.
    local.tm_year = static_cast<int>(std::int64_t{fields.year} - kFirstYear);
    local.tm_mon = static_cast<int>(std::int64_t{fields.month} - 1);
    local.tm_mday = fields.day;
    local.tm_hour = fields.hour;
    local.tm_min = fields.minute;
    local.tm_sec = fields.second;
    local.tm_isdst = dst;
    return std::mktime(&local);
}

// Leaving summer time out keeps midnights on either side of a summer-time change a whole number of
// 86400-second days apart, which the division in DiffDay needs.
std::time_t UnpackTime(unsigned date, unsigned time) {
    Fields fields;
    fields.year = CMyTime::GetYear(date);
    fields.month = CMyTime::GetMonth(date);
    fields.day = CMyTime::GetDay(date);
    fields.hour = CMyTime::GetHour(time);
    fields.minute = CMyTime::GetMin(time);
    fields.second = CMyTime::GetSec(time);
    return MakeTime(fields, kNoSummerTime);
}

std::optional<Fields> Parse(const char* text, const char* format, const Complaints& complaints) {
    constexpr int kFieldCount = 6;
    if (!text) {
        std::fputs(complaints.nullText, stderr);
        return std::nullopt;
    }
    Fields f{};
    const int count = std::sscanf(text, format, &f.year, &f.month, &f.day, &f.hour, &f.minute, &f.second);
    // A text that ends after the minute yields five fields and is refused, as is an empty one, for
    // which sscanf returns a negative count. The values themselves are not checked for range.
    if (count < kFieldCount) {
        std::fputs(FormatText(complaints.wrongFormat, text, count).c_str(), stderr);
        return std::nullopt;
    }
    return f;
}

std::optional<Fields> ParseServerText(const char* text) {
    return Parse(text, CMyTime::DEFAULT_TIME_STRINGFORMAT, kPackedComplaints);
}

}  // namespace

CMyTime::CMyTime() : m_Time(std::chrono::system_clock::to_time_t(GetWallTime())) {}

CMyTime::CMyTime(int year, int month, int day, int hour, int minute, int second, int dst)
    : m_Time(MakeTime({year, month, day, hour, minute, second}, dst)) {}

// Picks one field of the local time by member pointer and adds the offset: a tm_year of 124 with
// 1900 gives 2024.
int CMyTime::GetField(int std::tm::*field, int offset) const {
    std::tm local;
    if (!GetLocalTm(&local)) return -1;
    // The calendar's own field holds a year 1900 short of the full one, which an int may not hold.
    const std::int64_t value = std::int64_t{local.*field} + offset;
    return value <= std::numeric_limits<int>::max() ? static_cast<int>(value) : -1;
}

int CMyTime::GetYear() const {
    return GetField(&std::tm::tm_year, kFirstYear);
}

int CMyTime::GetMonth() const {
    return GetField(&std::tm::tm_mon, 1);
}

int CMyTime::GetDay() const {
    return GetField(&std::tm::tm_mday);
}

int CMyTime::GetHour() const {
    return GetField(&std::tm::tm_hour);
}

int CMyTime::GetMinute() const {
    return GetField(&std::tm::tm_min);
}

int CMyTime::GetSecond() const {
    return GetField(&std::tm::tm_sec);
}

int CMyTime::GetDayOfWeek() const {
    return GetField(&std::tm::tm_wday);
}

unsigned CMyTime::GetDate() const {
    return Pack(GetYear(), GetMonth(), GetDay());
}

unsigned CMyTime::GetIntTime() const {
    return Pack(GetHour(), GetMinute(), GetSecond());
}

std::uint64_t CMyTime::GetAllTime() const {
    // The weight is a long long, so the product is worked out in 64 bits: 20240309 and 70530 give
    // 20240309070530.
    return GetDate() * kDateWeight + GetIntTime();
}

std::tm* CMyTime::GetGmtTm(std::tm* fields) const {
    return fields ? gmtime_r(&m_Time, fields) : nullptr;
}

std::tm* CMyTime::GetLocalTm(std::tm* fields) const {
    return fields ? localtime_r(&m_Time, fields) : nullptr;
}

std::time_t CMyTime::__ConvertStrTimeToTime(const char* text, const char* format) {
    const std::optional<Fields> fields = Parse(text, format, kTimeComplaints);
    // Here the system decides on summer time, unlike in the packed differences.
    return fields ? MakeTime(*fields, kSystemSummerTime) : 0;
}

unsigned CMyTime::GetConvertTimeStringDay(const char* text) {
    const std::optional<Fields> fields = ParseServerText(text);
    return fields ? Pack(fields->year, fields->month, fields->day) : 0;
}

unsigned CMyTime::GetConvertTimeStringTime(const char* text) {
    const std::optional<Fields> fields = ParseServerText(text);
    return fields ? Pack(fields->hour, fields->minute, fields->second) : 0;
}

// Takes both dates first, then both times. From 20240309 at 235900 to 20240310 at 100 is 120
// seconds; the result is negative when the second moment is earlier.
int CMyTime::Diff(unsigned date1, unsigned date2, unsigned time1, unsigned time2) {
    return static_cast<int>(UnpackTime(date2, time2) - UnpackTime(date1, time1));
}

int CMyTime::DiffDay(unsigned date1, unsigned date2) {
    // Packed dates compare in calendar order because the year holds the highest digits. From
    // 20240228 to 20240301 is 2 days, as 2024 is a leap year.
    if (date2 < date1) return 0;
    return static_cast<int>((UnpackTime(date2, 0) - UnpackTime(date1, 0)) / kSecondsPerDay);
}

int CMyTime::DiffDay(long long full1, long long full2) {
    // Dropping the six time digits makes this count calendar days: 20240309235900 to
    // 20240310000100 is one day, though only two minutes pass.
    return DiffDay(static_cast<unsigned>(full1 / kDateWeight), static_cast<unsigned>(full2 / kDateWeight));
}

std::uint32_t CMyTime::GetTickCount() {
    // The leading :: selects the global function; without it this method would call itself.
    return ::GetTickCount();
}

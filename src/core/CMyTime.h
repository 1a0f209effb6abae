// One calendar time, read in the device's time zone, and arithmetic on dates and times packed into decimal digits:
// YYYYMMDD, HHMMSS and YYYYMMDDhhmmss.
#pragma once

#include <cstdint>
#include <ctime>

class CMyTime {
public:
    // How the server writes a date and time.
    static constexpr const char* DEFAULT_TIME_STRINGFORMAT = "%d-%d-%d  %d:%d:%d";

    // Now.
    CMyTime();
    explicit CMyTime(std::time_t time) : m_Time(time) {}
    // `dst` as for mktime: 1 summer time, 0 none, -1 let the system decide.
    CMyTime(int year, int month, int day, int hour, int minute, int second, int dst);
    static CMyTime GetCurrentTime() { return {}; }

    void InitTime(std::time_t time) { m_Time = time; }

    // Each is -1 for a time that the calendar cannot hold.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    // 0 is Sunday.
    int GetDayOfWeek() const;

    unsigned GetDate() const;
    unsigned GetIntDate() const { return GetDate(); }
    unsigned GetIntTime() const;
    std::uint64_t GetAllTime() const;

    // Both fill `fields` and return it, or return null.
    std::tm* GetGmtTm(std::tm* fields) const;
    std::tm* GetLocalTm(std::tm* fields) const;

    static constexpr unsigned GetYear(unsigned date) { return date / 10000; }
    static constexpr unsigned GetMonth(unsigned date) { return date / 100 % 100; }
    static constexpr unsigned GetDay(unsigned date) { return date % 100; }
    static constexpr unsigned GetHour(unsigned time) { return time / 10000; }
    static constexpr unsigned GetMin(unsigned time) { return time / 100 % 100; }
    static constexpr unsigned GetSec(unsigned time) { return time % 100; }

    // These give 0, and a line on standard error, for a text without six numbers. `format` has six %d.
    static std::time_t __ConvertStrTimeToTime(const char* text, const char* format = DEFAULT_TIME_STRINGFORMAT);
    static unsigned GetConvertTimeStringDay(const char* text);
    static unsigned GetConvertTimeStringTime(const char* text);

    // Seconds from the first moment to the second, ignoring summer time.
    static int Diff(unsigned date1, unsigned date2, unsigned time1, unsigned time2);
    // Whole days from the first date to the second; 0 when the second is earlier.
    static int DiffDay(unsigned date1, unsigned date2);
    static int DiffDay(long long full1, long long full2);

    static std::uint32_t GetTickCount();

private:
    int GetField(int std::tm::*field, int offset = 0) const;

    std::time_t m_Time;
};

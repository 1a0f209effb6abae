/*
 * Supplies the clock in whole seconds that the deadlines use, the calendar values derived from it
 * in local time, and the creation and lookup of accounts.
 */
#include "sandbox/server/model/Realm.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "core/Clock.h"
#include "core/Containers.h"
#include "sandbox/server/model/Presets.h"

namespace server {

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(GetWallTime().time_since_epoch()).count();
}

int SecondsUntil(std::int64_t moment) {
    return static_cast<int>(std::max<std::int64_t>(moment - Now(), 0));
}

namespace {

std::tm LocalTime(std::int64_t seconds) {
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

}  // namespace

int SecondsLeftInWeek() {
    constexpr int kDaysInWeek = 7;
    constexpr int kMonday = 1;
    const std::int64_t now = Now();
    // Days to add are 7 less those since Monday: Wednesday (3) gives 7 - 2 = 5, Sunday (0) gives 7
    // - 6 = 1. mktime carries a day past the month's end into the next month.
    std::tm monday = LocalTime(now);
    // Today is the first day of its week, so a Monday waits for the next.
    monday.tm_mday += kDaysInWeek - (monday.tm_wday - kMonday + kDaysInWeek) % kDaysInWeek;
    monday.tm_hour = monday.tm_min = monday.tm_sec = 0;
    // Lets mktime work out whether summer time holds on that Monday, which can differ from today.
    monday.tm_isdst = -1;
    return SecondsUntil(std::mktime(&monday));
}

int Realm::Weekday() const {
    // Without a set weekday, counts from 1 for Sunday to 7 for Saturday, as tm_wday starts at 0.
    return weekday.value_or(LocalTime(Now()).tm_wday + 1);
}

std::string MakeSecret() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}", source(), source());
}

Account& Realm::CreateAccount() {
    // Relies on accounts never being removed; after a removal the count could give a uid that is
    // still in use.
    const int uid = kFirstUid + SizeOf(accounts);
    Account& account = accounts.try_emplace(uid, *this, uid, preset).first->second;
    account.name = fmt::format("player{}", uid);
    account.password = MakeSecret();
    ApplyPreset(account);
    return account;
}

Account* Realm::FindAccount(int uid) {
    const auto found = accounts.find(uid);
    return found == accounts.end() ? nullptr : &found->second;
}

int Realm::Roll(int count) {
    // The test also keeps a count of 0 from dividing by zero.
    return count > 0 ? static_cast<int>(m_Dice() % count) : 0;
}

}  // namespace server

// Attendance, the running events, the log-in calendar, a coupon and the gift for reading the credits.
#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "sandbox/server/model/Mailbox.h"
#include "sandbox/server/model/RunningEvents.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"
#include "state/records/EventRecords.h"

namespace server {
namespace {

using Type = eREWARD_TYPE;

enum CouponRefusal { kCouponUnknown = -1, kCouponUsed = -2 };
enum CreditRefusal { kCreditGiftTaken = -1 };
enum LoginRefusal { kNoLoginEvent = -1, kDayNotReached = -2, kDayClaimed = -3 };

// Both calendars repeat these.
constexpr Goods kWeekOfGifts[] = {
    {Type::Gold, 2'000},      {Type::Item, 5, item::kExpPotion},
    {Type::Cash, 10},         {Type::Item, 5, item::kSweepTicket},
    {Type::HeroPieces, 5, 2}, {Type::Item, 1, 2004},
    {Type::Cash, 50},
};
// Four rounds of the seven gifts.
constexpr int kAttendanceDays = 28;
// Of the seven days listed, only the first three can be claimed.
constexpr int kVeteranLoginEventDays = 3;

constexpr std::string_view kCouponCode = "WELCOME";
constexpr Goods kCouponGift{Type::Cash, 100};
constexpr int kCreditGems = 50;

constexpr const char* kEventStart = "2026-12-01";
constexpr const char* kEventEnd = "2027-01-31";
constexpr int kTreasureHuntSeconds = 3 * kDay;
// The cities whose hero pieces the city events raise.
constexpr int kEventCities[] = {1, 2};
constexpr int kEventPercent = 50;

struct Gifts {
    // A veteran counts as paid up to the present log-in, and has claimed day 1 of the log-in
    // event. A new player starts from 0, so the first log-in that is counted brings a gift.
    explicit Gifts(const Account& account) : attendancePaidDay(account.IsVeteran() ? account.loginCount : 0) {
        if (account.IsVeteran()) claimedLoginDays.insert(1);
    }

    int attendancePaidDay;
    std::set<int> claimedLoginDays;
    bool couponUsed = false;
};

const Goods& GiftOfDay(int day) {
    // Days count from 1 and repeat after seven: day 8 gives the gold of day 1 again. Callers must
    // pass 1 or more.
    return kWeekOfGifts[(day - 1) % SizeOf(kWeekOfGifts)];
}

JsonBuilder Attendance(Account& account, const JsonView&) {
    // Stores the log-in count and compares the old one in a single step, so asking again at the
    // same count sends nothing. If the count went from 3 to 5 in between, only the gift of day 5
    // is sent.
    if (std::exchange(account.Part<Gifts>().attendancePaidDay, account.loginCount) < account.loginCount) {
        account.Part<Mailbox>().AddPresent({GiftOfDay(account.loginCount), MailReason::Attendance});
    }
    JsonBuilder reply;
    for (int day = 1; day <= kAttendanceDays; ++day) {
        const Goods& gift = GiftOfDay(day);
        reply.Append("LIST",
                     {{"nID", day}, {"eRewardType", gift.type}, {"nRewardCount", gift.count}, {"nRewardID", gift.id}});
    }
    return reply;
}

// A code is read as the player types it, so its case does not matter: "welcome" is "WELCOME".
bool IsCouponCode(std::string_view typed) {
    // Texts of different length are unequal. The characters are taken as unsigned, since
    // std::toupper is undefined for most negative values.
    return std::ranges::equal(typed, kCouponCode, [](unsigned char left, unsigned char right) {
        return std::toupper(left) == std::toupper(right);
    });
}

JsonBuilder Coupon(Account& account, const JsonView& request) {
    if (!IsCouponCode(request.Text("coupon"))) return Result(kCouponUnknown);
    // Comes after the check of the code, so a wrong code does not use up the coupon.
    if (std::exchange(account.Part<Gifts>().couponUsed, true)) return Result(kCouponUsed);
    account.Part<Mailbox>().AddPresent(
        {.goods = kCouponGift, .reason = MailReason::Coupon, .fromName = "The Emberfall team"});
    return Ok();
}

JsonBuilder CreditReward(Account& account, const JsonView&) {
    if (std::exchange(account.creditRewardTaken, true)) return Result(kCreditGiftTaken);
    // Goes straight to the balance and not through the mailbox as the other gifts do.
    account.cash += kCreditGems;
    return Ok({{"Cash", account.cash}});
}

JsonBuilder WriteEvent(GameEvent event) {
    return {{"nID", event}, {"WaitMin", 0}, {"StartTime", kEventStart}, {"EndTime", kEventEnd}};
}

JsonBuilder GetEventInfo(Account& account, const JsonView&) {
    // The events belong to the realm, so its accounts all see the same ones.
    const RunningEvents& events = account.realm.Part<RunningEvents>();
    JsonBuilder reply;
    // Both lists are set first, so that a reply without events still has them.
    reply.SetEmptyList("LIST").SetEmptyList("MAPLIST");
    if (events.doubleEnhanceExp) {
        // "Per" is what comes on top: 100 percent more is the doubled experience that the forge
        // counts.
        reply.Append("LIST",
                     WriteEvent(GameEvent::DoubleEnhanceExp).Set({{"Per", 100}, {"Hour", 24}, {"bMark", true}}));
    }
    if (events.treasureHunt)
        reply.Append("LIST", WriteEvent(GameEvent::TreasureHunt).Set("nSec", kTreasureHuntSeconds));
    if (events.cityPieces) reply.Append("LIST", WriteEvent(GameEvent::CityPieces).Set("Per", kEventPercent));
    if (events.allBonuses) reply.Append("LIST", WriteEvent(GameEvent::AllBonuses).Set("Per", kEventPercent));
    // The cities are listed once, even when both events run.
    if (events.cityPieces || events.allBonuses) {
        for (const int city : kEventCities) reply.Append("MAPLIST", {{"nID", city}});
    }
    return reply;
}

// The log-in event is for players who come back.
JsonBuilder GetEventLoginInfo(Account& account, const JsonView&) {
    if (!account.IsVeteran()) return Result(kNoLoginEvent);
    JsonBuilder reply{{"nCount", kVeteranLoginEventDays}, {"StartDay", kEventStart}, {"EndDay", kEventEnd}};
    for (int day = 1; day <= SizeOf(kWeekOfGifts); ++day) {
        const Goods& gift = GiftOfDay(day);
        reply.Append("LIST", {{"nID", day}, {"ItemType", gift.type}, {"ItemCount", gift.count}, {"ItemID", gift.id}});
    }
    // The days come from a std::set, so they are listed in rising order.
    return Ok(reply.SetList("RECVLIST", account.Part<Gifts>().claimedLoginDays, [](int day) {
        return JsonBuilder{{"nID", day}};
    }));
}

JsonBuilder RecvEventLoginReward(Account& account, const JsonView& request) {
    const int day = request.Int("nID");
    if (!account.IsVeteran()) return Result(kNoLoginEvent);
    // Must come before the insert, which would otherwise record a day that cannot be claimed. It
    // also keeps the index of GiftOfDay in range.
    if (day < 1 || day > kVeteranLoginEventDays) return Result(kDayNotReached);
    // The insert claims the day and tells in one step whether it was claimed before. The days may
    // be taken in any order.
    if (!account.Part<Gifts>().claimedLoginDays.insert(day).second) return Result(kDayClaimed);
    account.Part<Mailbox>().AddPresent({GiftOfDay(day), MailReason::LoginEvent});
    return Ok({{"nID", day}});
}

}  // namespace

void AddEventRoutes(Routes& routes) {
    routes.On(enWEBProtocol::Attendance, Attendance);
    routes.On(enWEBProtocol::Coupon, Coupon);
    routes.On(enWEBProtocol::CreditReward, CreditReward);
    routes.On(enWEBProtocol::GetEventInfo, GetEventInfo);
    routes.On(enWEBProtocol::GetEventLoginInfo, GetEventLoginInfo);
    routes.On(enWEBProtocol::RecvEventLoginReward, RecvEventLoginReward);
}

}  // namespace server

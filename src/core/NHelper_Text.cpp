/*
 * Builds display strings from durations, counts, prices, stat values, reward types and events.
 * Fixed words come from the text table by number, and FormatText or Grouped sets the figures
 * beside them. TextOf turns stat and reward values into names through tables of id runs, while
 * prices pass through StorePriceText, which chooses by market. The item methods take their numbers
 * from GetItemLevelValue and GetItemOnlyLevelValue and leave the format to the stat type. The
 * charts and the player's record are only read.
 */
#include <cstdlib>

#include "core/BuildFlavour.h"
#include "core/NHelper.h"
#include "core/ToInt.h"
#include "data/GameText.h"
#include "data/ItemTables.h"
#include "data/ShopTables.h"
#include "state/NMyInfo.h"

namespace {

// Ids in the text table. The enum is unscoped so that its names pass straight to GameText as
// numbers.
enum Text {
    kLevelAbbreviation = 9,
    kSecondUnit = 66,
    kDayUnit = 228,
    kMinuteUnit = 263,
    kMonthUnit = 362,
    kHourUnit = 716,
    kDaysAgo = 908,
    kHoursAgo = 909,
    kMinutesAgo = 910,
    kCountUnit = 1122,
    kEventListTitle = 1178,
    kVipPackageActive = 1822,
};

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kMinutesPerHour = kHour / kMinute;
constexpr int kMinutesPerDay = kDay / kMinute;
constexpr int kRegenSeconds = 4;

// A run of values whose texts have consecutive ids.
struct TextRun {
    int first;
    int last;
    int firstText;
};

// Both ends of a run belong to it: stat 6 lies in the run from 5 to 7 and takes text 47 + 6 - 5 =
// 48. A stat in no run, such as 23, has no name.
constexpr TextRun kStatNames[] = {
    {0, 3, 43},    {4, 4, 41},     {5, 7, 47},       {8, 8, 42},      {9, 9, 50},
    {10, 22, 645}, {100, 100, 39}, {101, 102, 1109}, {103, 104, 734},
};

// The enum values from first to last need their texts in the same order without gaps, so a value
// inserted between them shifts every later name in the run.
constexpr TextRun Named(eREWARD_TYPE first, eREWARD_TYPE last, int firstText) {
    return {ToInt(first), ToInt(last), firstText};
}
constexpr TextRun Named(eREWARD_TYPE type, int text) {
    return Named(type, type, text);
}

// Item is absent because GetRewardItemName asks for that item's own name instead.
constexpr TextRun kRewardNames[] = {
    Named(eREWARD_TYPE::Gold, 298),
    Named(eREWARD_TYPE::Cash, 297),
    Named(eREWARD_TYPE::HeroPieces, 709),
    Named(eREWARD_TYPE::Stamina, 319),
    Named(eREWARD_TYPE::PvPPoints, 711),
    Named(eREWARD_TYPE::Honor, 712),
    Named(eREWARD_TYPE::Popularity, 72),
    Named(eREWARD_TYPE::Hero, 25),
    Named(eREWARD_TYPE::CityShield, 713),
    Named(eREWARD_TYPE::GolemStones, 710),
    Named(eREWARD_TYPE::ClassTicket1, eREWARD_TYPE::ClassTicket7, 1601),
    Named(eREWARD_TYPE::SoulStones, 761),
    Named(eREWARD_TYPE::AnyHeroTicket, 932),
    Named(eREWARD_TYPE::Grade5ItemTicket1, eREWARD_TYPE::Grade6ItemTicket5, 933),
    Named(eREWARD_TYPE::Cubes, 1929),
    Named(eREWARD_TYPE::VipLevelUp, 1928),
    Named(eREWARD_TYPE::SpecialItemTicket, 1949),
};

struct EventTexts {
    GameEvent event;
    int title;
    int valueFormat;
};

// Any other event takes text 0 for both.
constexpr EventTexts kEventTexts[] = {
    {GameEvent::GoldBonus, 1551, 1501},        {GameEvent::ExpBonus, 1552, 1502},
    {GameEvent::CityPieces, 1554, 1553},       {GameEvent::DoubleEnhanceExp, 1555, 1556},
    {GameEvent::GuildBattleBonus, 1557, 1558}, {GameEvent::AllBonuses, 1559, 1560},
};

// The first run that holds the value wins, and a value outside all runs gives an empty string.
// Stat 12 gives text 645 + 12 - 10 = 647.
std::string TextOf(std::span<const TextRun> runs, int value) {
    const TextRun* run = FindIf(runs, [&](const TextRun& r) { return value >= r.first && value <= r.last; });
    return run ? GameText(run->firstText + value - run->first) : std::string();
}

// The digits with "," before every third from the right.
std::string Grouped(std::uint64_t magnitude) {
    constexpr int kGroupSize = 3;
    std::string text = std::to_string(magnitude);
    // Working from the right keeps the positions still to come valid: 1234567 gets a comma at 4,
    // then at 1, and becomes 1,234,567. Three digits or fewer start at 0 or below and stay as they
    // are.
    for (int at = SizeOf(text) - kGroupSize; at > 0; at -= kGroupSize) text.insert(at, ",");
    return text;
}

std::string WithUnit(std::int64_t amount, int unitText) {
    return FormatText("%d%s", amount, GameText(unitText));
}

std::string TwoUnits(std::int64_t large, int largeUnitText, std::int64_t small, int smallUnitText) {
    return FormatText("%d%s %d%s", large, GameText(largeUnitText), small, GameText(smallUnitText));
}

// The two payment builds get no price text from their store.
bool ShowsPricesAsNumbers() {
    constexpr std::array kPaymentMarkets = {4, 5};
    return Contains(kPaymentMarkets, GetMarket());
}

// The default market shows the store's text unchanged, even if it is empty; the payment markets
// show the grouped number, and any other market shows 0.
std::string StorePriceText(const std::string& textFromStore, int price) {
    if (GetMarket() == kDefaultMarket) return textFromStore;
    return ShowsPricesAsNumbers() ? NHelper::GetCommaStringShop(price) : "0";
}

// A price that the store has not told stays unshown, as a daily offer's does: a 0 in its place reads as free.
template <class Row>
std::string RowPriceText(const Row* row) {
    if (!row) return "0";
    return StorePriceText(row->displayPrice, row->storePrice);
}

}  // namespace

// With units, the text keeps the largest unit, or days and hours from one day up, and drops the
// remainder: 7199 seconds read as 1 hour. Without units nothing is dropped: 90061 seconds give 1
// day and 01:01:01.
std::string NHelper::GetConvertSecToTime(int seconds, bool withUnits) {
    const int days = seconds / kDay;
    const int hours = seconds % kDay / kHour;
    const int minutes = seconds % kHour / kMinute;
    const int rest = seconds % kMinute;
    if (seconds >= kDay) {
        return withUnits ? TwoUnits(days, kDayUnit, hours, kHourUnit)
                         : FormatText("%d%s %02d:%02d:%02d", days, GameText(kDayUnit), hours, minutes, rest);
    }
    if (seconds >= kHour)
        return withUnits ? WithUnit(hours, kHourUnit) : FormatText("%d:%02d:%02d", hours, minutes, rest);
    if (seconds >= kMinute) return withUnits ? WithUnit(minutes, kMinuteUnit) : FormatText("%02d:%02d", minutes, rest);
    // Less than a minute shows bare seconds whether units are asked for or not, so 5 gives 05.
    return FormatText("%02d", seconds);
}

// Days, hours and minutes are all shown even when 0, and seconds are dropped. Below one minute the
// zeros are single digits; from there on hours and minutes have two, so 3661 seconds give 0, 01
// and 01. Negative input counts as 0.
std::string NHelper::GetConvertSecToTimeK(int seconds) {
    const int shown = std::max(seconds, 0);
    return FormatText(shown < kMinute ? "%d%s %d%s %d%s" : "%d%s %02d%s %02d%s", shown / kDay, GameText(kDayUnit),
                      shown % kDay / kHour, GameText(kHourUnit), shown % kHour / kMinute, GameText(kMinuteUnit));
}

std::string NHelper::GetConvertMinToPassString(int minutes, bool withUnit) {
    if (!withUnit) return {};
    // The sign is ignored, so the order in which a caller subtracts two times does not matter.
    // Widening first lets even the lowest int have a magnitude.
    const std::int64_t passed = std::llabs(minutes);
    if (passed >= kMinutesPerDay) return WithUnit(passed / kMinutesPerDay, kDaysAgo);
    if (passed >= kMinutesPerHour) return WithUnit(passed / kMinutesPerHour, kHoursAgo);
    return WithUnit(passed, kMinutesAgo);
}

std::string NHelper::GetConvertMinToPassStringDetail(int minutes) {
    const std::int64_t passed = std::llabs(minutes);
    // Two units are used only from one hour to just under one day: 150 minutes give 2 and 30.
    // Outside that range the short form already says it in one unit.
    if (passed < kMinutesPerHour || passed >= kMinutesPerDay) return GetConvertMinToPassString(minutes);
    return TwoUnits(passed / kMinutesPerHour, kHourUnit, passed % kMinutesPerHour, kMinutesAgo);
}

std::string NHelper::GetMakeTimeString(int month, int day, int hour, int minute) {
    return FormatText("%02d%s%02d%s %02d:%02d", month, GameText(kMonthUnit), day, GameText(kDayUnit), hour, minute);
}

std::string NHelper::GetLevelText(int level) {
    return GameText(kLevelAbbreviation) + "." + std::to_string(level);
}

std::string NHelper::GetCommaString(int value, bool withUnit) {
    // Grouping the magnitude and adding the sign last keeps a comma from following the minus: -123
    // stays -123, and -1234567 becomes -1,234,567.
    std::string text = Grouped(std::llabs(value));
    if (withUnit) text += GameText(kCountUnit);
    return value < 0 ? "-" + text : text;
}

// A price is never below 0, and the whole of an unsigned one is shown.
std::string NHelper::GetCommaStringShop(unsigned price) {
    // The escape stands for a single backslash, placed directly before the digits.
    return "\\" + Grouped(price);
}

std::string NHelper::GetCommaStringShopByTblShop(const TblShop* product) {
    return RowPriceText(product);
}

std::string NHelper::GetCommaStringShopByTblPackage(const TblPackage* package) {
    // While VIP days remain, a VIP package shows the active text in place of its price, but only
    // in markets that would show a real price. Elsewhere it falls through to the usual 0.
    const bool running = package && package->packageType == PackageType::Vip && g_pNMyInfo->m_nVipDay > 0;
    if (running && (GetMarket() == kDefaultMarket || ShowsPricesAsNumbers())) return GameText(kVipPackageActive);
    return RowPriceText(package);
}

// A daily offer carries its own price fields rather than a chart row, but follows the same market
// rule.
std::string NHelper::GetCommaStringShopByDayPackage(const stDayPackageInfo* package) {
    return package ? StorePriceText(package->strPriceText, package->nStorePrice) : "0";
}

std::string NHelper::GetStatusName(StatType stat) {
    return TextOf(kStatNames, ToInt(stat));
}

std::string NHelper::GetStatusValeString(int value, StatType stat) {
    // Critical, dodge and cool time values are held in tenths: 125 is shown as 12.5.
    const float tenths = static_cast<float>(value) / 10;
    // The weapon resistances are a range of enum values, so they are tested here instead of being
    // listed in the switch.
    if (stat >= StatType::FirstWeaponResist && stat <= StatType::LastWeaponResist) return FormatText("%d%%", value);
    switch (stat) {
        case StatType::MaxHp:
        case StatType::MaxSp:
        case StatType::Attack:
        case StatType::MoveSpeed:
        case StatType::BonusTargets:
        case StatType::ExtraJumps:
        case StatType::Defence:
        case StatType::ExpPotion: return std::to_string(value);
        case StatType::HpRegen:
        // The brackets hold the regeneration interval, so a value of 5 reads as 5(4 and the second
        // unit).
        case StatType::SpRegen: return FormatText("%d(%d%s)", value, kRegenSeconds, GameText(kSecondUnit));
        case StatType::Critical:
        case StatType::Dodge: return FormatText("%0.1f%%", tenths);
        case StatType::Duration: return WithUnit(value, kSecondUnit);
        case StatType::CoolTimeReduction: return FormatText("%0.1f", tenths);
        case StatType::SpCostReduction:
        case StatType::DamageReduction:
        case StatType::PartyHpPercent:
        case StatType::PartySpPercent: return FormatText("%d%%", value);
        case StatType::GoldBonus:
        case StatType::ExpBonus: {
            // For these two stats the value is a key into the bonus chart, not an amount. The row
            // supplies the number of days shown, and a missing row gives an empty string.
            const TblBonus* bonus = g_pNTblBonus->GetRecord(value);
            return bonus ? WithUnit(bonus->bonusValue, kDayUnit) : std::string();
        }
        default: return {};
    }
}

std::string NHelper::GetStatusValeString(StatType stat, int itemId, int plus) {
    return GetStatusValeString(GetItemLevelValue(itemId, plus), stat);
}

// Splits the value into its part at plus 0 and the part gained by enhancing. A base of 100 with
// steps 10 and 12 at plus 2 reads 100+22, while GetStatusValeString would give 122. The coloured
// form wraps only the gained part in a colour tag.
std::string NHelper::GetStatusEnValeString(StatType stat, int itemId, int plus, bool coloured) {
    if (plus <= 0) return GetStatusValeString(stat, itemId, plus);
    return FormatText(coloured ? "%s{color;255;80;80;+%s}" : "%s+%s", GetStatusValeString(stat, itemId, 0),
                      GetStatusValeString(GetItemOnlyLevelValue(itemId, plus), stat));
}

std::string NHelper::GetRewardItemName(eREWARD_TYPE type, int id) {
    return type == eREWARD_TYPE::Item ? ItemName(id) : TextOf(kRewardNames, ToInt(type));
}

std::string NHelper::GetPackageNameNID(int packageId) {
    // The chart is asked first. An id without a row there is taken to mean the player's daily
    // package, whatever the id is, and the name is empty if there is none.
    if (const TblPackage* package = g_pNTblPackage->GetRecord(packageId)) return package->name;
    const stDayPackageInfo* dayPackage = g_pNMyInfo->GetDayPackInfo();
    return dayPackage ? dayPackage->strName : std::string();
}

// The heading comes first and stands alone when there are no events. Each event then adds a blank
// line, its title and period, and a line with its nPer put into the value text.
std::string NHelper::GetEventInfoString() {
    std::string list = GameText(kEventListTitle);
    for (const stEventInfo& event : g_pNMyInfo->m_vecEventInfo) {
        const EventTexts* known = FindBy(kEventTexts, &EventTexts::event, event.nID);
        const EventTexts texts = known ? *known : EventTexts{};
        list += FormatText("\n\n %s %s \n %s", GameText(texts.title), event.strPeriod,
                           GameText(texts.valueFormat, event.nPer));
    }
    return list;
}

/*
 * Gives the shared PvP screen the settings and reward rows of the day PvP. The base calls
 * FillReward for each row it adds, and DayPrize then chooses the picture and amount for the
 * weekday that the server state holds at that moment. The choice is not kept, so rows already
 * filled do not follow a later change of day.
 */
#include "ui/screens/arena/NUiGameDayPvP.h"

#include "core/NHelper.h"
#include "data/RewardTables.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum RewardTag { kRankText = 108, kFirstReward = 112, kPrizeIcon = 114, kPrize = 115 };
enum Text { kNoTickets = 2017, kNoDefenders = 2018, kRule = 2014 };

constexpr stPvPScreenKind kDayPvP{
    .kind = PvPKind::DayPvP,
    .screen = eLOBBY_UI_TYPE::DayPvP,
    .layout = "gui_day_pvp.ngui",
    .mode = eGAME_MODE::DayPvP,
    .fight = stPvPScreenKind::ReadyType::DayPvP,
    .defence = stPvPScreenKind::ReadyType::DayPvPDefense,
    .noTicketsText = kNoTickets,
    .noDefendersText = kNoDefenders,
    .ruleText = kRule,
    .rankType = NUiScrollPvPRank::RankType::DayPvP,
};

// The prize of a rank band on a server weekday: class pieces at the week's ends, a hero-enhance material between.
struct stDayPrize {
    std::string sheet;
    int frame = 0;
    std::string amount;
};

// Weekdays count from 1 for Sunday to 7 for Saturday.
constexpr int kSunday = 1;
constexpr int kSaturday = 7;
constexpr int kSundayPieceFrame = 5;
constexpr int kSaturdayPieceFrame = 6;

stDayPrize DayPrize(const TblDayPvPReward& reward, int weekday) {
    if (weekday == kSunday || weekday == kSaturday) {
        return {"classpiece.nspr", weekday == kSunday ? kSundayPieceFrame : kSaturdayPieceFrame,
                NHelper::GetCommaString(reward.pieceCount)};
    }
    // The bounds keep a day such as 0 out, which would give frame -2 below.
    if (weekday > kSunday && weekday < kSaturday) {
        // Monday, day 2, takes frame 0 and Friday, day 6, frame 4.
        return {"icon_item_3_3.nspr", weekday - 2, NHelper::GetCommaString(reward.materialCount)};
    }
    // Any other day names no prize.
    return {};
}

}  // namespace

NUiGameDayPvP::NUiGameDayPvP() : NUiGamePvPBase(kDayPvP) {}

int NUiGameDayPvP::GetRewardCount() const {
    return g_pNTblDayPvPReward->GetCount();
}

void NUiGameDayPvP::FillReward(const WidgetScope& row, int index) {
    const TblDayPvPReward* reward = g_pNTblDayPvPReward->GetRecordOrder(index);
    if (!reward) return;
    SetText(row.FindText(kRankText), reward->rankText);
    SetText(row.FindText(kFirstReward), NHelper::GetCommaString(reward->reward1));
    NUiPane* icon = row.Find(kPrizeIcon);
    NUiText* prize = row.FindText(kPrize);
    // The rank and the first reward are set by now, so a missing widget costs the row only its
    // prize.
    if (!icon || !prize) return;
    const stDayPrize shown = DayPrize(*reward, g_pNMyInfo->m_nServerWeek);
    // A day without a prize names no sheet: the icon keeps its own, at the first frame.
    if (shown.sheet.empty()) {
        SetFrame(icon, shown.frame);
    } else {
        SetFrame(icon, shown.sheet, shown.frame);
    }
    SetText(prize, shown.amount);
}

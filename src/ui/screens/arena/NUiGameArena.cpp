/*
 * Gives the shared PvP screen what is particular to the arena: its settings, its reward rows and
 * its shop. The base takes the settings in its constructor, asks for the number of rewards, and
 * then calls FillReward once for each row it has added.
 */
#include "ui/screens/arena/NUiGameArena.h"

#include "core/NHelper.h"
#include "data/RewardTables.h"
#include "state/Screens.h"
#include "state/records/ShopRecords.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum RewardTag { kRankText = 108, kFirstReward = 112, kSecondReward = 115 };
enum Text { kNoTickets = 344, kNoDefenders = 345, kRule = 98 };

constexpr stPvPScreenKind kArena{
    .kind = PvPKind::Arena,
    .screen = eLOBBY_UI_TYPE::Arena,
    .layout = "gui_arena.ngui",
    .mode = eGAME_MODE::Arena,
    .fight = stPvPScreenKind::ReadyType::Arena,
    .defence = stPvPScreenKind::ReadyType::ArenaDefense,
    .noTicketsText = kNoTickets,
    .noDefendersText = kNoDefenders,
    .ruleText = kRule,
    .rankType = NUiScrollPvPRank::RankType::Arena,
};

}  // namespace

NUiGameArena::NUiGameArena() : NUiGamePvPBase(kArena) {}

int NUiGameArena::GetRewardCount() const {
    return g_pNTblPvPReward->GetCount();
}

void NUiGameArena::FillReward(const WidgetScope& row, int index) {
    // The index runs from 0 to GetRewardCount() - 1, so the record is taken by its place in the
    // table. Without a record the row keeps the template's texts.
    const TblPvPReward* reward = g_pNTblPvPReward->GetRecordOrder(index);
    if (!reward) return;
    SetText(row.FindText(kRankText), reward->rankText);
    SetText(row.FindText(kFirstReward), NHelper::GetCommaString(reward->reward1));
    SetText(row.FindText(kSecondReward), NHelper::GetCommaString(reward->reward2));
}

void NUiGameArena::OnShopUp() {
    screens::Switchboard().ShowEventShop(ShopKind::PvP, eLOBBY_UI_TYPE::Arena);
}

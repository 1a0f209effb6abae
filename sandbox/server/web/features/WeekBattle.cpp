// The week battle, which pays the rewards of its chart row.
#include "sandbox/server/web/Battles.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"

namespace server {
namespace {

enum Refusal { kNoPlays = -1 };

JsonBuilder GetWeekBattleInfo(Account& account, const JsonView&) {
    return WriteTickets(account.weekBattleTickets).Set("nWeek", account.realm.Weekday());
}

JsonBuilder WeekBattleStart(Account& account, const JsonView&) {
    if (account.weekBattleTickets.left <= 0) return Result(kNoPlays);
    if (account.IsInventoryFull()) return Result(kInventoryFull);
    --account.weekBattleTickets.left;
    return BeginBattle(account);
}

// The reply has room for the record of one item only. The client learns the rest from its next item list.
JsonBuilder WeekBattleResult(Account& account, const JsonView& request) {
    return EndBattle(account, request, "bWin", [&](bool won) {
        JsonBuilder reply;
        reply.SetEmptyList("LIST");
        const TblWeekBattle* battle = account.realm.charts.weekBattles.GetRecord(request.Int("nID"));
        if (won && battle) {
            for (const auto& [type, id, count] : battle->reward) {
                reply.Merge(Grant(account, type, id, count));
                reply.Append("LIST", {{"nItemType", type}, {"nItemID", id}, {"nItemCount", count}});
            }
        }
        return reply.Merge(WriteTickets(account.weekBattleTickets));
    });
}

}  // namespace

void AddWeekBattleRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GetWeekBattleInfo, GetWeekBattleInfo);
    routes.On(enWEBProtocol::WeekBattleStart, WeekBattleStart);
    routes.On(enWEBProtocol::WeekBattleResult, WeekBattleResult);
}

}  // namespace server

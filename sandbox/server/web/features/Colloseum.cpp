// The web server's part in the colosseum: admission, the field server's address and the score.
#include <algorithm>
#include <ctime>
#include <map>

#include "sandbox/server/web/Battles.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"

namespace server {
namespace {

enum Refusal { kNoStamina = -1 };

constexpr int kStaminaCost = 1;
constexpr int kKillsPerResidentLevel = 2;
constexpr int kMaxKillsPerBattle = 1000;
// In rising order and without gaps, since ZoneOf takes the last one for a level that fits none.
constexpr stColloseumInfo kZones[] = {{1, 1, 19}, {2, 20, 39}, {3, 40, 65}};

// The zone list names each zone by its levels, so the log names a battle's room by the lowest level of its zone.
struct ScoreLog {
    struct Entry {
        int room;
        int kills;
        std::time_t at;
    };

    // A veteran starts with two battles: 12 kills in room 20 three hours ago, and 30 kills in room
    // 1 a day and three hours ago.
    explicit ScoreLog(Account& account) {
        if (account.IsVeteran())
            entries = {{kZones[1].nMin, 12, Now() - 3 * kHour}, {kZones[0].nMin, 30, Now() - 27 * kHour}};
    }

    // Newest first.
    std::vector<Entry> entries;
};

// The field does not say which zone it was; the player can only have entered the one for their level.
const stColloseumInfo& ZoneOf(const Account& account) {
    const auto zone = std::ranges::find_if(
        kZones, [&](const stColloseumInfo& zone) { return account.level >= zone.nMin && account.level <= zone.nMax; });
    // Level 25 finds the second zone; a level above 65 gets the last.
    return zone == std::end(kZones) ? *std::rbegin(kZones) : *zone;
}

JsonBuilder GetBattleZone(Account&, const JsonView&) {
    return JsonBuilder().SetList("LIST", kZones, [](const stColloseumInfo& zone) {
        return JsonBuilder{{"nID", zone.nID}, {"nMin", zone.nMin}, {"nMax", zone.nMax}};
    });
}

JsonBuilder BattleInfo(Account&, const JsonView&) {
    return {{"bBattle", true}};
}

// Kills are the key, highest first, and equal keys keep the order in which they were added. The
// player goes in first and so stands ahead of residents with as many kills; a resident of level 30
// has 60.
JsonBuilder GetColloseumRank(Account& account, const JsonView&) {
    std::multimap<int, Player, std::greater<>> byKills{{account.kills, AsPlayer(account)}};
    for (const Player& resident : Residents()) byKills.emplace(resident.level * kKillsPerResidentLevel, resident);

    JsonBuilder reply{{"Stone", account.golemStones},
                      {"StoneCount", account.golemStonesToday},
                      {"MaxStone", account.maxGolemStonesPerDay},
                      {"nKill", account.kills}};
    int rank = 0;
    for (const auto& [kills, player] : byKills) {
        // Ties do not share a rank: the count rises with each row.
        reply.Append("LIST", WritePlayer(player).Set({{"Rank", ++rank}, {"nKill", kills}}));
        // The player's own rank is also given outside the list, and is known only once the loop
        // reaches them.
        if (player.uid == account.uid) reply.Set("Rank", rank);
    }
    return reply;
}

JsonBuilder GetColloseumLog(Account& account, const JsonView&) {
    return JsonBuilder().SetList("LIST", account.Part<ScoreLog>().entries, [](const ScoreLog::Entry& entry) {
        std::tm time{};
        localtime_r(&entry.at, &time);
        // tm_mon counts from 0, and the times are in the server's own time zone.
        return JsonBuilder{{"nRoom", entry.room}, {"nCount", entry.kills}, {"month", time.tm_mon + 1},
                           {"day", time.tm_mday}, {"hour", time.tm_hour},  {"min", time.tm_min}};
    });
}

JsonBuilder BattleStart(Account& account, const JsonView&) {
    // The stamina is paid first; without it no battle begins.
    return account.Charge(eREWARD_TYPE::Stamina, kStaminaCost) ? BeginBattle(account) : Result(kNoStamina);
}

JsonBuilder GetGameServerInfo(Account& account, const JsonView&) {
    return WriteAddress(account.realm.fieldPort);
}

JsonBuilder BattleRevive(Account& account, const JsonView&) {
    // A revival costs the same as an entry, and the reply carries the stamina that is left.
    return account.Charge(eREWARD_TYPE::Stamina, kStaminaCost) ? Ok(WriteStamina(account)) : Result(kNoStamina);
}

// Nobody loses here: the request has no "bWin".
JsonBuilder RecordScore(Account& account, const JsonView& request) {
    return EndBattle(account, request, "bWin", [&](bool) {
        // The client reports the numbers, so they are held in range: -5 counts as 0 and 5000 as
        // 1000.
        const int kills = std::clamp(request.Int("Kill"), 0, kMaxKillsPerBattle);
        // std::clamp needs an upper bound that is not below the lower one, so a limit already
        // passed must give 0 and not a negative number.
        const int allowed = std::max(account.maxGolemStonesPerDay - account.golemStonesToday, 0);
        // With a limit of 100 and 95 taken today, a report of 20 stones brings 5.
        const int stones = std::clamp(request.Int("Stone"), 0, allowed);
        account.kills += kills;
        account.golemStones += stones;
        account.golemStonesToday += stones;
        auto& log = account.Part<ScoreLog>().entries;
        log.insert(log.begin(), {ZoneOf(account).nMin, kills, Now()});
        // "CurStone" is what was credited, which may be less than what was reported.
        return JsonBuilder{{"KillCount", kills},
                           {"ToTalKill", account.kills},
                           {"CurStone", stones},
                           {"Stone", account.golemStones},
                           {"TodayStone", account.golemStonesToday}};
    });
}

}  // namespace

void AddColloseumRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GetBattleZone, GetBattleZone);
    routes.On(enWEBProtocol::BattleInfo, BattleInfo);
    routes.On(enWEBProtocol::GetColloseumRank, GetColloseumRank);
    routes.On(enWEBProtocol::GetColloseumLog, GetColloseumLog);
    routes.On(enWEBProtocol::BattleStart, BattleStart);
    routes.On(enWEBProtocol::GetGameServerInfo, GetGameServerInfo);
    routes.On(enWEBProtocol::BattleRevive, BattleRevive);
    routes.On(enWEBProtocol::BattleResult, RecordScore);
}

}  // namespace server

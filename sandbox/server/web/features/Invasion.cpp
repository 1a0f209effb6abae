// Invading the residents' cities. Nobody invades back, though the veteran's log says that they have.
#include "sandbox/server/model/Cities.h"
#include "sandbox/server/web/Battles.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"

namespace server {
namespace {

// Two names share -1 without a clash: kNoGold is answered only by SearchInvad, kNoStamina only by
// InvadeStart.
enum Refusal { kNoGold = -1, kNoStamina = -1, kNoTarget = -2 };

// Not a refusal, though it is sent as a result code: by then the stamina is paid and the battle
// has begun.
constexpr int kUndefended = 2;
constexpr int kStaminaCost = 1;
constexpr int kSearchPriceStep = 10;
constexpr int kLootPerLevel = 50;
constexpr int kLevelsPerCity = 4;
// Searches find the residents in turn, and every third has left the cities without a defence.
constexpr int kUndefendedEvery = 3;

// The entry knows only the other side. Whether that was the attacker or the defender follows from
// the list that holds it. In both lists the win is the account's own: the lost defence below has
// loot of 900, the won one 0.
struct LogEntry {
    int otherUid;
    bool won;
    int loot;
    // In seconds on the clock of Now(); the log turns it into minutes passed.
    std::int64_t at;
};

// What the account's invasions keep between requests. InvadeStart leaves the target here and
// InvadeResult picks it up, so the two must come in that order.
struct Invasions {
    explicit Invasions(Account& account) {
        // Other accounts begin with both logs empty.
        if (!account.IsVeteran()) return;
        attacks = {{8, true, 1350, Now() - 2 * kHour}};
        defences = {{3, false, 900, Now() - 5 * kHour}, {11, true, 0, Now() - 30 * kHour}};
    }

    // Counts all searches and is never set back; SearchInvad reduces it to a place among the
    // residents.
    int searches = 0;
    Player target;
    // Newest first.
    std::vector<LogEntry> attacks;
    std::vector<LogEntry> defences;
};

// A target at level 12 yields 600 gold. The same sum is shown before the battle and paid after a
// win.
int LootOf(const Player& target) {
    return target.level * kLootPerLevel;
}

// The answer depends on the uid alone, so a target seen without defence is also without one when
// the battle starts: 9 has no team, 10 has one.
std::vector<stCharInfo> DefendersOf(const Realm& realm, const Player& target) {
    return target.uid % kUndefendedEvery == 0 ? std::vector<stCharInfo>() : TeamOf(realm, target);
}

JsonBuilder WriteDefenders(const Realm& realm, const Player& target) {
    return JsonBuilder().SetList("LIST", DefendersOf(realm, target), WriteHero);
}

// Looking at another's map ends the player's own shield.
JsonBuilder ShowTarget(Account& account, const Player& target) {
    account.shieldEndsAt = 0;
    JsonBuilder reply = WritePlayer(target).Set({{"CanLootGold", LootOf(target)}, {"DefenseSec", 0}});
    for (const TblMap& row : account.realm.charts.cities) {
        // Whole division: a target at level 9 holds the cities with map ids up to 1 + 9 / 4 = 3,
        // and the rest show as undiscovered.
        const bool held = row.mapId <= 1 + target.level / kLevelsPerCity;
        reply.Append("LIST", {{"nID", row.mapId},
                              {"nState", held ? CityState::Owned : CityState::Undiscovered},
                              {"nLevel", 1},
                              {"Type", row.cityKind == CityKind::Special}});
    }
    return Ok(reply);
}

JsonBuilder CanInWorld(Account&, const JsonView&) {
    return Ok();
}

JsonBuilder SearchInvad(Account& account, const JsonView&) {
    // A reference, so that the raised price is kept in the account's cities for the next search.
    int& price = account.Part<Cities>().invasionSearchPrice;
    // Charged first, so a refused search neither raises the price nor uses up a resident.
    if (!account.Charge(eREWARD_TYPE::Gold, price)) return Result(kNoGold);
    price += kSearchPriceStep;
    // Starts with the first resident and wraps round: with 10 of them, the eleventh search shows
    // the first again. The list must not be empty, for the remainder divides by its size.
    const Player& target = Residents()[account.Part<Invasions>().searches++ % Residents().size()];
    return ShowTarget(account, target).Set({{"MyGold", account.gold}, {"SearchGold", price}});
}

JsonBuilder GetTargetMap(Account& account, const JsonView& request) {
    const std::optional<Player> target = FindPlayer(account.realm, request.Int("TUID"));
    // An unknown player is refused before ShowTarget, so the shield then stays.
    return target ? ShowTarget(account, *target) : Result(kNoTarget);
}

JsonBuilder SetInvadeDefenseTeam(Account& account, const JsonView& request) {
    // The team is stored first and the reply is written from the stored one.
    return WriteTeam(account.Part<Cities>().defenders = ReadOwnedTeam(account, request));
}

JsonBuilder GetInvadeTargetTeam(Account& account, const JsonView& request) {
    // An unknown id is not refused here but treated as a default Player.
    return WriteDefenders(account.realm, FindPlayer(account.realm, request.Int("TID")).value_or(Player{}));
}

JsonBuilder InvadeStart(Account& account, const JsonView& request) {
    const std::optional<Player> target = FindPlayer(account.realm, request.Int("TUID"));
    // The target is checked before the stamina is charged, so a wrong id costs nothing.
    if (!target) return Result(kNoTarget);
    if (!account.Charge(eREWARD_TYPE::Stamina, kStaminaCost)) return Result(kNoStamina);

    // Kept for InvadeResult, which takes its target from here and not from its own request.
    account.Part<Invasions>().target = *target;
    // The battle is begun before the defence is looked at, so that an undefended target gets the
    // same battle fields. The map is the player's own first city, and there must be at least one.
    JsonBuilder reply = BeginBattle(account).Set("MapID", account.Part<Cities>().all.front().Id());
    if (DefendersOf(account.realm, *target).empty()) return Result(kUndefended, reply);
    return reply.Merge(WriteDefenders(account.realm, *target));
}

// EndBattle handles the request and hands the outcome to this callback, which logs the battle and
// pays the loot.
JsonBuilder InvadeResult(Account& account, const JsonView& request) {
    return EndBattle(account, request, "bWin", [&](bool won) {
        Invasions& invasions = account.Part<Invasions>();
        const int loot = won ? LootOf(invasions.target) : 0;
        // Put at the front to keep the newest first. Lost battles are logged too, with no loot.
        invasions.attacks.insert(invasions.attacks.begin(), {invasions.target.uid, won, loot, Now()});
        return PayPlayer(account, loot, 0);
    });
}

// The caller gives both uids, as the entry cannot tell who attacked. If the other player is no
// longer found, a default Player is written in their place.
JsonBuilder WriteLogEntry(Realm& realm, const LogEntry& entry, int attackerUid, int defenderUid) {
    constexpr int kSecondsPerMinute = 60;
    return WritePlayer(FindPlayer(realm, entry.otherUid).value_or(Player{}))
        .Set({{"AUID", attackerUid},
              {"DUID", defenderUid},
              {"bWin", entry.won},
              {"LootGold", entry.loot},
              {"TimeMin", static_cast<int>((Now() - entry.at) / kSecondsPerMinute)}});
}

JsonBuilder GetInvadeLog(Account& account, const JsonView&) {
    const Invasions& invasions = account.Part<Invasions>();
    // In an attack the account comes first as the attacker; in a defence the two uids change
    // places.
    const auto attack = [&](const LogEntry& entry) {
        return WriteLogEntry(account.realm, entry, account.uid, entry.otherUid);
    };
    const auto defence = [&](const LogEntry& entry) {
        return WriteLogEntry(account.realm, entry, entry.otherUid, account.uid);
    };
    return JsonBuilder().SetList("ATTACK", invasions.attacks, attack).SetList("DEFENSE", invasions.defences, defence);
}

}  // namespace

// Makes the handlers above reachable, one for each message.
void AddInvasionRoutes(Routes& routes) {
    routes.On(enWEBProtocol::CanInWorld, CanInWorld);
    routes.On(enWEBProtocol::SearchInvad, SearchInvad);
    routes.On(enWEBProtocol::GetTargetMap, GetTargetMap);
    routes.On(enWEBProtocol::SetInvadeDefenseTeam, SetInvadeDefenseTeam);
    routes.On(enWEBProtocol::GetInvadeTargetTeam, GetInvadeTargetTeam);
    routes.On(enWEBProtocol::InvadeStart, InvadeStart);
    routes.On(enWEBProtocol::InvadeResult, InvadeResult);
    routes.On(enWEBProtocol::GetInvadeLog, GetInvadeLog);
}

}  // namespace server

// Guild battle, against the avatars of another guild's members.
#include <algorithm>

#include "core/Containers.h"
#include "sandbox/server/web/Battles.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/GuildWriter.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"

namespace server {
namespace {

// Runs guild battles from lending a hero to paying out the result. GuildBattleStart picks a rival,
// takes a ticket, counts the hired mercenaries and sends the leaders of the rival's members as
// opponents; GuildBattleResult then adds honour, guild record and scores. Guilds belong to the
// realm, while tickets, honour and Membership belong to the account.
enum RegisterRefusal { kRegisterNoGuild = -2 };
enum StartRefusal { kNoGuild = -1, kNoEntries = -2, kNoOpponent = -3 };

// The result shows the honour gained as the points that the battle earned, so the guild's score and the member's grow
// by the same.
constexpr int kHonorForWin = 100;
constexpr int kHonorForLoss = 20;

JsonBuilder RegisterMercenary(Account& account, const JsonView& request) {
    if (!GuildOf(account)) return {{"nResult", kRegisterNoGuild}};
    const stCharInfo* hero = account.FindHero(request.Int("HID"));
    // A hero that is missing or not owned stores 0, which withdraws the one lent before, and the
    // reply is still a success.
    account.Part<Membership>().lentHeroId = hero && hero->IsOwned() ? hero->nID : 0;
    return {{"nResult", kResultOk}};
}

JsonBuilder GuildBattleStart(Account& account, const JsonView& request) {
    const Guild* own = GuildOf(account);
    if (!own) return Result(kNoGuild);
    if (account.guildBattleTickets.left <= 0) return Result(kNoEntries);
    const std::list<Guild>& guilds = account.realm.Part<Guilds>().all;
    // Takes the first guild in the list that is not the player's own. Comparing addresses works
    // only while both come from the same stored list.
    const auto rival = std::ranges::find_if(guilds, [&](const Guild& guild) { return &guild != own; });
    if (rival == guilds.end()) return Result(kNoOpponent);

    // Taken after all refusals, so a battle that cannot start costs no ticket.
    --account.guildBattleTickets.left;
    // Stops one short of the party size, so at least one place is not counted as hired. Places
    // with no positive uid are skipped; a first hire starts its count from zero.
    for (int i = 1; i < kGuildPartySize; ++i) {
        if (const int uid = request.Int(Key("FID", i)); uid > 0) ++account.Part<Membership>().mercenaryUses[uid];
    }
    std::vector<Player> fighters = FindPlayers(account.realm, rival->memberUids);
    // The minimum lets this only shorten the list; a small guild is not padded with blank players.
    fighters.resize(std::min(SizeOf(fighters), kGuildPartySize));
    return BeginBattle(account)
        .Merge(WriteGuild(account.realm, *rival))
        .SetList("HEROLIST", fighters,
                 [&](const Player& owner) { return WriteHero(LeaderOf(account.realm, owner)).Set("UID", owner.uid); });
}

JsonBuilder GuildBattleResult(Account& account, const JsonView& request) {
    return EndBattle(account, request, "bWin", [&](bool won) -> JsonBuilder {
        const int points = won ? kHonorForWin : kHonorForLoss;
        account.honor += points;
        Guild* guild = GuildOf(account);
        // The player may have left the guild during the battle. The honour is kept, but no guild
        // or member score changes.
        if (!guild) return {{"Honor", account.honor}};

        // The conditional names one of the two counters itself, so exactly one of them grows.
        ++(won ? guild->wins : guild->losses);
        guild->score += points;
        account.Part<Membership>().score += points;
        return WriteGuild(account.realm, *guild).Set("Honor", account.honor);
    });
}

JsonBuilder GetGuildBattleRankList(Account& account, const JsonView&) {
    return WriteGuilds(account.realm, &Guilds::BattleRankOf);
}

}  // namespace

void AddGuildBattleRoutes(Routes& routes) {
    routes.On(enWEBProtocol::RegisterMercenary, RegisterMercenary);
    routes.On(enWEBProtocol::GuildBattleStart, GuildBattleStart);
    routes.On(enWEBProtocol::GuildBattleResult, GuildBattleResult);
    routes.On(enWEBProtocol::GetGuildBattleRankList, GetGuildBattleRankList);
}

}  // namespace server

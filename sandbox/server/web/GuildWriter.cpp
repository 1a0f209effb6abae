/*
 * Turns guilds of the realm into the members that replies carry, singly or as a list. The list
 * form writes each guild through the single form, so both describe a guild alike.
 */
#include "sandbox/server/web/GuildWriter.h"

#include <map>

#include "core/Containers.h"
#include "sandbox/server/model/Players.h"

namespace server {

JsonBuilder WriteGuild(Realm& realm, const Guild& guild) {
    const Guilds& guilds = realm.Part<Guilds>();
    // When the master is not found, a default Player fills both master members, so the reply keeps
    // its shape.
    const Player master = FindPlayer(realm, guild.masterUid).value_or(Player{});
    return {{"GuildID", guild.id},
            {"Name", guild.name},
            {"Noti", guild.notice},
            {"Mark", guild.mark},
            {"Status", guild.autoJoin},
            {"nLev", guild.level},
            {"nExp", guild.exp},
            {"nCount", SizeOf(guild.memberUids)},
            {"MaxUser", Guild::kMaxMembers},
            {"MasterUID", master.uid},
            {"MasterName", master.nickName},
            {"Rank", guilds.RankOf(guild)},
            {"ArenaRank", guilds.BattleRankOf(guild)},
            {"nScore", guild.score},
            {"nWin", guild.wins},
            {"nLose", guild.losses}};
}

JsonBuilder WriteGuilds(Realm& realm, int (Guilds::*rankOf)(const Guild&) const,
                        const std::function<bool(const Guild&)>& test) {
    const Guilds& guilds = realm.Part<Guilds>();
    // Sorted by rank, lowest number first. There is one place per rank, so `rankOf` has to give
    // different guilds different ranks.
    std::map<int, const Guild*> byRank;
    for (const Guild& guild : guilds.all) {
        if (!test || test(guild)) byRank[(guilds.*rankOf)(guild)] = &guild;
    }
    return JsonBuilder().SetList("LIST", byRank, [&](const auto& ranked) { return WriteGuild(realm, *ranked.second); });
}

}  // namespace server

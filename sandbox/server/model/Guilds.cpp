/*
 * Founds, disbands, searches and ranks guilds, and ties accounts to them. The lookups share one
 * linear search that returns a pointer into a list, so it stays valid while other guilds come and
 * go, until its own guild is disbanded.
 */
#include "sandbox/server/model/Guilds.h"

#include <algorithm>

#include "core/Containers.h"
#include "sandbox/server/model/Players.h"

namespace server {
namespace {

template <class Test>
Guild* FindGuild(std::list<Guild>& guilds, Test test) {
    const auto found = std::ranges::find_if(guilds, test);
    return found == guilds.end() ? nullptr : &*found;
}

}  // namespace

// m_LastId is declared after the list, so the list is filled when back() is read, and new guilds
// count on from 3.
Guilds::Guilds(Realm&)
    : all{
          {1, "Wayfarers", "Welcome! Lend a hero for the guild battle.", 2, true, 5, 1200, 340, 1, {1, 4, 7, 8, 10}},
          {2, "Ironpact", "Veterans only. Ask the master.", 5, false, 4, 300, 410, 2, {2, 3, 5, 6, 9}},
          {3, "Lanterns", "Everybody is welcome.", 8, true, 2, 900, 120, 11, {11, 12, 13}},
      },
      m_LastId(all.back().id) {}

Guild* Guilds::Find(int guildId) {
    return FindGuild(all, [&](const Guild& guild) { return guild.id == guildId; });
}

Guild* Guilds::FindNamed(const std::string& name) {
    return FindGuild(all, [&](const Guild& guild) { return guild.name == name; });
}

Guild* Guilds::FindOfMember(int uid) {
    return FindGuild(all, [&](const Guild& guild) { return Contains(guild.memberUids, uid); });
}

Guild& Guilds::Found(int masterUid) {
    Guild& guild = all.emplace_back(Guild{.id = ++m_LastId, .masterUid = masterUid});
    Admit(guild, masterUid);
    // Residents 14, 15 and 16 are in none of the initial guilds, so they apply unless they have
    // been admitted somewhere since.
    for (const Player& resident : Residents()) {
        if (!FindOfMember(resident.uid)) guild.applicantUids.push_back(resident.uid);
    }
    return guild;
}

void Guilds::Disband(int guildId) {
    all.remove_if([&](const Guild& guild) { return guild.id == guildId; });
}

void Guilds::Admit(Guild& guild, int uid) {
    for (Guild& other : all) std::erase(other.applicantUids, uid);
    guild.memberUids.push_back(uid);
}

// Of two equals the older guild ranks higher.
int Guilds::RankBy(int Guild::*merit, const Guild& guild) const {
    // Counts the guilds that come before this one. The initial scores are 340, 410 and 120, so the
    // first guild has one ahead of it and ranks 2.
    return 1 + CountIf(all, [&](const Guild& other) {
               return other.*merit > guild.*merit || (other.*merit == guild.*merit && other.id < guild.id);
           });
}

Membership::Membership(Account& account) {
    Guilds& guilds = account.realm.Part<Guilds>();
    if (account.IsVeteran()) guilds.Admit(guilds.all.front(), account.uid);
}

Guild* GuildOf(Account& account) {
    // Called for its side effect: building the part admits a veteran to the first guild, and a
    // lookup before that would miss it.
    account.Part<Membership>();
    return account.realm.Part<Guilds>().FindOfMember(account.uid);
}

}  // namespace server

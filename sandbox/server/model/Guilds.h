// The realm's guilds, three of them run by residents, and what each account has done in its own today.
#pragma once

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sandbox/server/model/Realm.h"

namespace server {

struct Guild {
    static constexpr int kMaxMembers = 20;

    bool IsFull() const { return std::ssize(memberUids) >= kMaxMembers; }

    int id = 0;
    std::string name;
    std::string notice;
    int mark = 0;
    bool autoJoin = true;
    int level = 1;
    int exp = 0;
    int score = 0;
    int masterUid = 0;
    std::vector<int> memberUids;
    std::vector<int> applicantUids;
    int wins = 0;
    int losses = 0;
};

class Guilds {
public:
    explicit Guilds(Realm& realm);

    Guild* Find(int guildId);
    Guild* FindNamed(const std::string& name);
    Guild* FindOfMember(int uid);
    // The residents who are in no guild apply at once, so that the new master has something to decide.
    Guild& Found(int masterUid);
    void Disband(int guildId);
    // Also withdraws the player's applications.
    void Admit(Guild& guild, int uid);

    // From 1, by level and by guild-battle score.
    int RankOf(const Guild& guild) const { return RankBy(&Guild::level, guild); }
    int BattleRankOf(const Guild& guild) const { return RankBy(&Guild::score, guild); }

    std::list<Guild> all;

private:
    int RankBy(int Guild::*merit, const Guild& guild) const;

    int m_LastId = 0;
};

struct Membership {
    // The veteran starts as a plain member of the first guild.
    explicit Membership(Account& account);

    std::set<int> giftedUids;
    int lentHeroId = 0;
    int score = 0;
    // By owner.
    std::map<int, int> mercenaryUses;
};

// Null for a player without one.
Guild* GuildOf(Account& account);

}  // namespace server

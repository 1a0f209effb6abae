// Guilds as lists show them, their members and their mercenaries.
#pragma once

#include <string>

#include "state/records/HeroRecords.h"

struct stGuildListInfo {
    int nGuildID = 0;
    int nMark = 0;  // the emblem
    int nRank = 0;
    int nLevel = 0;
    int nMaxUser = 0;
    int nCount = 0;  // members
    int nExp = 0;
    int nArenaRank = 0;  // in guild battle, as is the score
    int nScore = 0;
    bool bStatus = true;  // lets applicants in without the master's consent
    std::string strName;
    std::string strMasterName;
    std::string strNotice;
};

// A member, or a player who asks to become one.
struct stGuildMemberInfo {
    int nUID = 0;
    int nUserLevel = 0;
    int nCID = 0;       // the avatar
    int nLoginMin = 0;  // minutes since the last log-in
    int nNation = 0;
    int nScore = 0;
    bool bMaster = false;
    std::string strNick;
};

inline constexpr int kMercenaryUses = 2;

// A hero that a member lends for guild battle.
struct stGuildMercenaryList {
    int nUID = 0;  // the owner
    int nUseCount = kMercenaryUses;
    stCharInfo CharInfo;
    std::string strNick;
};

enum class GuildSort { Level, Rank };
enum class GuildMemberSort { Level, LastLogin, Score };

// The member list on screen.
enum class GuildView {
    None,
    MyMembers,
    Management,  // own members or join requests, by the guild screen's tab
    OtherGuild,
};

// What ranks and standing pay: the rank bands of the PvP modes, the VIP and guild levels, and the social rewards.
#pragma once

#include <string>

#include "core/NSingleton.h"
#include "core/enums/eREWARD_TYPE.h"
#include "data/chart/NTblChart.h"

// In the rank charts, the screen's icons say which currency each amount is in.
struct TblPvPReward {
    int rewardRowId = 0;
    std::string rankText;
    int reward1 = 0;
    int reward2 = 0;

    int Key() const { return rewardRowId; }
};
using TblColoReward = TblPvPReward;

struct TblGuildPvPReward {
    int rewardRowId = 0;
    std::string rankText;
    int reward1 = 0;
    int reward2 = 0;
    int reward3 = 0;

    int Key() const { return rewardRowId; }
};

struct TblDayPvPReward {
    int rewardRowId = 0;
    std::string rankText;
    int reward1 = 0;
    // Hero-enhance materials on the server's weekdays 2 to 6, class pieces on days 1 and 7.
    int materialCount = 0;
    int pieceCount = 0;

    int Key() const { return rewardRowId; }
};

struct TblVip {
    int vipLevel = 0;
    // Into NTblVipName: the level's benefits.
    int textId = 0;
    // From this level to the next.
    int needExp = 0;
    // The experience within a level is the account's total minus the totalExp of the level below.
    int totalExp = 0;
    // The TblPackage sold on the level's page.
    int packageId = 0;
    int shownPrice = 0;

    int Key() const { return vipLevel; }
};

struct TblGuild {
    int guildLevel = 0;
    // From this level to the next.
    int needExp = 0;

    int Key() const { return guildLevel; }
};

// A reward for inviting social-network friends, as the server sends it.
struct TblFBReward {
    int rewardId = 0;
    eREWARD_TYPE itemType{};
    int itemCount = 0;
    int itemId = 0;

    int Key() const { return rewardId; }
};

void ListFields(RowFields& fields, TblPvPReward& row);
void ListFields(RowFields& fields, TblGuildPvPReward& row);
void ListFields(RowFields& fields, TblDayPvPReward& row);
void ListFields(RowFields& fields, TblVip& row);
void ListFields(RowFields& fields, TblGuild& row);

class NTblPvPReward : public NTblChart<TblPvPReward>, public NSingleton<NTblPvPReward> {};
class NTblColoReward : public NTblChart<TblColoReward>, public NSingleton<NTblColoReward> {};
class NTblGuildPvPReward : public NTblChart<TblGuildPvPReward>, public NSingleton<NTblGuildPvPReward> {};
class NTblDayPvPReward : public NTblChart<TblDayPvPReward>, public NSingleton<NTblDayPvPReward> {};
class NTblVip : public NTblChart<TblVip>, public NSingleton<NTblVip> {};
class NTblGuild : public NTblChart<TblGuild>, public NSingleton<NTblGuild> {};
class NTblFBReward : public NTblChart<TblFBReward>, public NSingleton<NTblFBReward> {};

extern NTblPvPReward* const g_pNTblPvPReward;
extern NTblColoReward* const g_pNTblColoReward;
extern NTblGuildPvPReward* const g_pNTblGuildPvPReward;
extern NTblDayPvPReward* const g_pNTblDayPvPReward;
extern NTblVip* const g_pNTblVip;
extern NTblGuild* const g_pNTblGuild;
extern NTblFBReward* const g_pNTblFBReward;

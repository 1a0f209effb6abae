// The battles of the game modes: single mode, week battles, boss raids and the hell gate, and their loading tips.
#pragma once

#include <array>
#include <string>

#include "core/NSingleton.h"
#include "core/enums/eREWARD_TYPE.h"
#include "data/HeroCondition.h"
#include "data/chart/NTblChart.h"

// A stage of the single mode. The rows whose key is a bare chapter number name the chapters.
struct TblSingleMode {
    // Chapter x 100 + stage.
    int stageKey = 0;
    int nameId = 0;
    // Without ".nmap", ".nzone" and ".mp3".
    std::string mapFile;
    std::string zoneFile;
    std::string bgmFile;
    int maxParty = 0;
    int staminaCost = 0;
    // Who may enter: bits 0 to 4 by TblHero::heroClass, bits 5 and 6 by TblHero::category.
    int heroMask = 0;

    int Key() const { return stageKey; }
};

struct TblWeekBattle {
    struct Reward {
        eREWARD_TYPE type{};
        int id = 0;
        int count = 0;
    };

    int weekBattleId = 0;
    // In the server's numbering, 1 to 7.
    int weekDay = 0;
    int titleIndex = 0;
    HeroCondition limitType = HeroCondition::Category;
    int limitValue = 0;
    int maxParty = 0;
    // Without ".nmap".
    std::string mapFile;
    int zoneNumber = 0;
    int bossHeroId = 0;
    std::array<Reward, 3> reward{};

    int Key() const { return weekBattleId; }
};

struct TblBossRaid {
    int raidId = 0;
    // Into NTblBossRaidName.
    int nameId = 0;
    int needLevel = 0;
    int bossHeroId = 0;
    std::string mapFile;

    int Key() const { return raidId; }
};

// A floor of the hell gate, as the server sends it.
struct TblHellGate {
    int floorId = 0;
    std::string name;
    // Together they say which heroes may enter.
    int mainType = 0;
    int subType = 0;
    int heartCost = 0;
    int heroCount = 0;
    eREWARD_TYPE rewardType{};
    int rewardId = 0;
    int rewardCount = 0;
    int mapId = 0;
    int zoneId = 0;

    int Key() const { return floorId; }
};

enum class TipKind { Colosseum = 0, Arena = 1, HellGate = 2, Other = 3 };

struct TblLoadTip {
    int tipId = 0;
    TipKind tipKind = TipKind::Colosseum;
    // Into NTblLoadTipName.
    int textId = 0;

    int Key() const { return tipId; }
};

void ListFields(RowFields& fields, TblSingleMode& row);
void ListFields(RowFields& fields, TblWeekBattle& row);
void ListFields(RowFields& fields, TblBossRaid& row);
void ListFields(RowFields& fields, TblLoadTip& row);

class NTblWeekBattle : public NTblChart<TblWeekBattle>, public NSingleton<NTblWeekBattle> {
public:
    // The n-th battle of a day, counted from 0, or null.
    const TblWeekBattle* GetRecordTypeIdx(int weekDay, int n) const;
};

class NTblLoadTip : public NTblChart<TblLoadTip>, public NSingleton<NTblLoadTip> {
public:
    struct Range {
        int first;
        int last;
    };

    // The lowest and the highest position of a kind's tips; INT_MAX and -1 when it has none.
    Range GetRange(TipKind kind) const;
};

class NTblSingleMode : public NTblChart<TblSingleMode>, public NSingleton<NTblSingleMode> {};
class NTblBossRaid : public NTblChart<TblBossRaid>, public NSingleton<NTblBossRaid> {};
class NTblHellGate : public NTblChart<TblHellGate>, public NSingleton<NTblHellGate> {};
class NTblHellGateHell : public NTblChart<TblHellGate>, public NSingleton<NTblHellGateHell> {};

extern NTblSingleMode* const g_pNTblSingleMode;
extern NTblBossRaid* const g_pNTblBossRaid;
extern NTblHellGate* const g_pNTblHellGate;
extern NTblHellGateHell* const g_pNTblHellGateHell;
extern NTblWeekBattle* const g_pNTblWeekBattle;
extern NTblLoadTip* const g_pNTblLoadTip;

// The charts of the world: its cities and their levels, its caves, and the flags of the players' countries.
#pragma once

#include <array>
#include <string>

#include "core/NSingleton.h"
#include "data/chart/NTblChart.h"

enum class CityKind { Normal = 0, Special = 1 };

// A city of the world map, and its stage.
struct TblMap {
    int mapId = 0;
    int nameId = 0;
    CityKind cityKind = CityKind::Normal;
    int maxCityLevel = 0;
    // Without ".nmap" and ".nzone".
    std::string mapFile;
    std::string zoneFile;
    // City ids, separated by ";", that join the world map's cloud list when this stage is won.
    std::string cloudList;
    // Without ".mp3".
    std::string bgmFile;
    int posX = 0;
    // Counted from the top.
    int posY = 0;
    int maxParty = 0;
    int rewardGold = 0;
    // Guards the city, stands for it on its panel, and can be won there.
    int bossHeroId = 0;
    // Of a special city: 1 selects the second picture and tip.
    int specialPictureKind = 0;
    int staminaCost = 0;
    // In a special city, destroying a breakable object wins the stage.
    bool bossStage = false;
    // The grade icons of the four drop slots, and their variant.
    std::array<int, 4> dropGrade{};
    int gradeStep = 0;
    int bossLevel = 0;

    int Key() const { return mapId; }
};

struct TblCityLevel {
    int cityLevel = 0;
    int taxPerCollection = 0;
    int taxLimit = 0;
    // Popularity that raising the city to the next level takes.
    int needPoint = 0;

    int Key() const { return cityLevel; }
};

struct TblCave {
    int caveId = 0;
    int nameId = 0;
    // The cave screen's area, counted from 1.
    int caveType = 0;
    int hours = 0;
    // Gold to open the cave.
    int price = 0;
    int imageIndex = 0;

    int Key() const { return caveId; }
};

struct TblFlag {
    // Also the frame of its picture.
    int flagId = 0;
    std::string countryName;
    int areaId = 0;

    int Key() const { return flagId; }
};

void ListFields(RowFields& fields, TblMap& row);
void ListFields(RowFields& fields, TblCityLevel& row);
void ListFields(RowFields& fields, TblCave& row);
void ListFields(RowFields& fields, TblFlag& row);

class NTblMap : public NTblChart<TblMap>, public NSingleton<NTblMap> {
public:
    int GetNormalCityCount() const { return Cities(m_NormalCities, CityKind::Normal).count; }
    int GetSpecialCityCount() const { return Cities(m_SpecialCities, CityKind::Special).count; }

private:
    const stRowSpan& Cities(stRowSpan& cache, CityKind kind) const;
    void ResetCaches() override { m_NormalCities = m_SpecialCities = {}; }

    mutable stRowSpan m_NormalCities;
    mutable stRowSpan m_SpecialCities;
};

class NTblCave : public NTblChart<TblCave>, public NSingleton<NTblCave> {
public:
    static constexpr int kAreaCount = 7;

    // `area` counts from 0. An area without caves starts at -1; for one out of range both give 0.
    int GetCaveStartIdx(int area) const { return Caves(area).first; }
    int GetCaveCount(int area) const { return Caves(area).count; }

private:
    stRowSpan Caves(int area) const;
    void ResetCaches() override { m_Areas = {}; }

    mutable std::array<stRowSpan, kAreaCount> m_Areas;
};

class NTblFlag : public NTblChart<TblFlag>, public NSingleton<NTblFlag> {
public:
    int GetAreaCount(int area) const;
    // 0 for an area without flags.
    int GetAreaStartIdx(int area) const;

private:
    stRowSpan Flags(int area) const;
};

class NTblCityLevel : public NTblChart<TblCityLevel>, public NSingleton<NTblCityLevel> {};

extern NTblCityLevel* const g_pNTblCityLevel;
extern NTblMap* const g_pNTblMap;
extern NTblCave* const g_pNTblCave;
extern NTblFlag* const g_pNTblFlag;

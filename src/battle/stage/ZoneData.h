// The records of a zone file (".nzone"), and its reader and writer.
#pragma once

#include <cstdio>
#include <vector>

#include "engine/base/Geometry.h"

class FileMem;

struct stRegenMobInfo {
    int nHeroID = 0;
    int nCount = 0;
    // Unless it is above 0, the stage's monster level applies.
    int nLevel = -1;
    // From the main player's x, on the middle ground line.
    engine::Vec2 Offset;
};

// One wave.
struct stRegenData {
    int nReserved = 0;
    // Seconds until the next wave; with 0 or less that one waits until the field is clear.
    float fDelay = 0;
    // 2 or more ends the zone when this wave is released by a death.
    int nResult = 0;
    std::vector<stRegenMobInfo> vecMob;
};

// Events of any other type are loaded and do nothing.
enum class eZONE_EVENT_TYPE { Regen = 0 };

struct stZoneEventData {
    bool HasWaveLeft() const {
        return eType == eZONE_EVENT_TYPE::Regen && nRegenIdx >= 0 && nRegenIdx < std::ssize(vecRegen);
    }

    eZONE_EVENT_TYPE eType = eZONE_EVENT_TYPE::Regen;
    engine::Rect Trigger;
    bool bFired = false;
    // The next wave.
    int nRegenIdx = 0;
    std::vector<stRegenData> vecRegen;
};

struct stZoneData {
    int nID = 0;
    engine::Rect Area;
    std::vector<stZoneEventData> vecEvent;
};

// Reads versions 1 to 3, and writes version 3.
std::vector<stZoneData> ReadZones(FileMem& file);
void WriteZones(const std::vector<stZoneData>& zones, std::FILE* file);

#include "battle/stage/ZoneData.h"

#include <algorithm>

#include "battle/stage/FileFields.h"
#include "core/Containers.h"

namespace {

enum Version : std::int16_t { kWithWaveResult = 2, kWithMobLevel = 3, kCurrentVersion = kWithMobLevel };

// In bytes, without the lists and the later versions' fields.
enum RecordSize { kZoneSize = 24, kEventSize = 20, kWaveSize = 12, kMobSize = 16 };

// The monsters of one zone file, in all: memory. Each is a character built while the battle loads, before any wave
// comes, of 15 to 65 kilobytes beside the parse that its kind shares, so a thousand hold at most 65 MB, as much as a
// phone spares the pool beside the textures; a stage's waves hold a few dozen. Those past the bound are left out of
// the last waves.
constexpr int kMostMonsters = 1000;

class ZoneReader {
public:
    explicit ZoneReader(FileMem& file) : m_File(file), m_nVersion(file.Get<std::int16_t>()) {}

    template <class Record>
    void ReadList(std::vector<Record>& list, RecordSize size) {
        for (int left = ReadCount(m_File, size); left > 0 && m_File.Remaining() > 0; --left) Read(list.emplace_back());
    }

private:
    void Read(stZoneData& zone) {
        m_File.Read(zone.nID);
        zone.Area = ReadMapArea(m_File);
        ReadList(zone.vecEvent, kEventSize);
    }

    void Read(stZoneEventData& event) {
        m_File.Read(event.eType);
        event.Trigger = ReadMapArea(m_File);
        if (event.eType == eZONE_EVENT_TYPE::Regen) ReadList(event.vecRegen, kWaveSize);
    }

    void Read(stRegenData& wave) {
        m_File.Read(wave.nReserved);
        m_File.Read(wave.fDelay);
        ReadList(wave.vecMob, kMobSize);
        if (m_nVersion >= kWithWaveResult) m_File.Read(wave.nResult);
    }

    void Read(stRegenMobInfo& mob) {
        m_File.Read(mob.nHeroID);
        mob.nCount = std::clamp(m_File.Get<int>(), 0, m_nMonstersLeft);
        m_nMonstersLeft -= mob.nCount;
        mob.Offset = ReadMapPoint(m_File);
        if (m_nVersion >= kWithMobLevel) m_File.Read(mob.nLevel);
    }

    FileMem& m_File;
    const int m_nVersion;
    int m_nMonstersLeft = kMostMonsters;
};

void WriteWaves(const std::vector<stRegenData>& waves, std::FILE* file) {
    WriteFields(file, SizeOf(waves));
    for (const stRegenData& wave : waves) {
        WriteFields(file, wave.nReserved, wave.fDelay, SizeOf(wave.vecMob));
        for (const stRegenMobInfo& mob : wave.vecMob)
            WriteFields(file, mob.nHeroID, mob.nCount, mob.Offset, mob.nLevel);
        WriteFields(file, wave.nResult);
    }
}

}  // namespace

std::vector<stZoneData> ReadZones(FileMem& file) {
    std::vector<stZoneData> zones;
    ZoneReader(file).ReadList(zones, kZoneSize);
    return zones;
}

void WriteZones(const std::vector<stZoneData>& zones, std::FILE* file) {
    WriteFields(file, kCurrentVersion, SizeOf(zones));
    for (const stZoneData& zone : zones) {
        WriteFields(file, zone.nID, zone.Area, SizeOf(zone.vecEvent));
        for (const stZoneEventData& event : zone.vecEvent) {
            WriteFields(file, event.eType, event.Trigger);
            if (event.eType == eZONE_EVENT_TYPE::Regen) WriteWaves(event.vecRegen, file);
        }
    }
}

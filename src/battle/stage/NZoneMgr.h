// Divides the battle map into zones and releases their monster waves as the main player walks into their triggers.
// It also places the enemies of the modes that have no waves.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "battle/stage/ZoneData.h"
#include "core/NSingleton.h"

class NZoneMgr : public NSingleton<NZoneMgr> {
public:
    static constexpr int kNone = -1;
    // The middle of the strip that characters stand on.
    static constexpr float kGroundY = 230;
    // Where the leader starts.
    static constexpr engine::Vec2 kStartPos{400, kGroundY};
    // Between the members of a team when the battle starts.
    static constexpr float kTeamSpacing = 100;

    // How far above or below `kGroundY` the member of a team at this position stands.
    static float GetLineOffset(int position);

    // Forgets the progress; `Clear` also forgets the zones.
    bool Init();
    void Clear();
    void Load(const std::string& fileName);
    // Queues every monster of every wave for the loading scene.
    void PreLoad() const;
    static void PreLoadMob(int heroId, int count = 1);
    void Update(float dt);

    void FireEvent(stZoneEventData& event, int index);
    // Releases the next wave and gives its result value; `kNone` when there is none.
    int FireRegenMob();
    // No wave is left anywhere.
    bool GetClearAllArea() const;

    void FirePvPRegenMob();
    void FireInvadeRegenMob() { FirePvPRegenMob(); }
    void FireColosseumRegen();
    void FireRaidBossMob();

    const std::vector<stZoneData>& GetZones() const { return m_vecZone; }
    int GetZoneCount() const { return static_cast<int>(m_vecZone.size()); }
    stZoneData* GetZone(int zoneId);
    stZoneData* GetZoneIdx(int index);
    int GetCurZoneIdx() const { return m_nCurZone; }
    // Empty outside every zone.
    engine::Rect GetCurZoneRect() const;
    // Zones behind the current one do not count.
    int GetZoneIdxFromPos(engine::Vec2 position) const;
    // Where the AI walks to when nothing is to be fought; negative for nowhere.
    float GetNextGoalPosX() const;

    // For editing. An id that is in use is refused.
    // An id that no zone has: the next above the largest so far, and once that is an int's largest, the lowest free
    // one, so that an id is never repeated or wrapped round.
    int GetZoneNewID();
    bool AddZone(const stZoneData& zone);
    bool AddZone(int zoneId, const engine::Rect& area);
    void DelZoneID(int zoneId);
    void DelZoneIdx(int index);
    void Save(std::FILE* file) const { WriteZones(m_vecZone, file); }

private:
    static constexpr float kIdle = -1;

    void CheckZoneEvents();
    bool IsPlayerInZone() const;

    std::vector<stZoneData> m_vecZone;
    engine::Vec2 m_CheckedPos;
    int m_nCurZone = kNone;
    int m_nCurEvent = kNone;
    float m_fRegenTime = kIdle;
    int m_nLastZoneID = kNone;
};

extern NZoneMgr* const g_pNZoneMgr;

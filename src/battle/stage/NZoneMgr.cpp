/*
 * Keeps the zones of a map and follows the main player through them. An update first runs the
 * timer of the next wave and then, if the player has moved, finds the current zone and fires the
 * events whose trigger holds the player. The current zone and event tell FireRegenMob where to
 * take its wave from, so both must be set before it is called. The remaining methods look zones
 * up, guide the AI and edit the list.
 */
#include "battle/stage/NZoneMgr.h"

#include <algorithm>
#include <limits>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/Containers.h"
#include "core/FileMem.h"

NZoneMgr* const g_pNZoneMgr = NZoneMgr::GetInstance();

bool NZoneMgr::Init() {
    m_CheckedPos = {};
    // With no id handed out yet the mark is -1, so GetZoneNewID begins at 0 in an empty list.
    m_nCurZone = m_nCurEvent = m_nLastZoneID = kNone;
    m_fRegenTime = kIdle;
    return true;
}

void NZoneMgr::Clear() {
    Init();
    m_vecZone.clear();
}

void NZoneMgr::Load(const std::string& fileName) {
    // The old zones go first, so a file that cannot be opened leaves the list empty.
    Clear();
    std::optional<FileMem> file = FileMem::Open(fileName);
    if (!file) return;
    m_vecZone = ReadZones(*file);
    m_nLastZoneID = 0;
    // Zones 3, 7 and 5 leave 7 here, and the next new id is 8.
    for (const stZoneData& zone : m_vecZone) m_nLastZoneID = std::max(m_nLastZoneID, zone.nID);
}

void NZoneMgr::PreLoad() const {
    for (const stZoneData& zone : m_vecZone) {
        for (const stZoneEventData& event : zone.vecEvent) {
            for (const stRegenData& wave : event.vecRegen) {
                for (const stRegenMobInfo& mob : wave.vecMob) PreLoadMob(mob.nHeroID, mob.nCount);
            }
        }
    }
}

// The action file is needed once, but the hero's id is added once for each monster: a count of 3
// adds it three times. An unknown hero or a count of 0 adds nothing.
void NZoneMgr::PreLoadMob(int heroId, int count) {
    const TblHero* row = g_pNTblHero->GetRecord(heroId);
    if (!row || count <= 0) return;
    g_pNStage->AddPreLoadFile(row->actionFile + ".nact");
    while (count-- > 0) g_pNCharMgr->AddPreLoadMobID(heroId);
}

void NZoneMgr::Update(float dt) {
    if (m_fRegenTime > 0) {
        m_fRegenTime -= dt;
        if (m_fRegenTime <= 0) {
            // Reset before the call, because FireRegenMob sets the wait for the wave after it, and
            // a reset afterwards would wipe that out.
            m_fRegenTime = kIdle;
            FireRegenMob();
        }
    }
    CheckZoneEvents();
}

void NZoneMgr::CheckZoneEvents() {
    const NObject_Character* player = g_pNCharMgr->getMainPlayer();
    // A player who has not moved cannot have entered a new trigger, so those frames end here.
    if (!player || player->getPosition() == m_CheckedPos) return;
    m_CheckedPos = player->getPosition();
    m_nCurZone = GetZoneIdxFromPos(m_CheckedPos);

    stZoneData* zone = GetZoneIdx(m_nCurZone);
    if (!zone) return;
    for (int index = 0; index < SizeOf(zone->vecEvent); ++index) {
        stZoneEventData& event = zone->vecEvent[index];
        if (!event.bFired && event.Trigger.contains(m_CheckedPos)) FireEvent(event, index);
    }
}

void NZoneMgr::FireEvent(stZoneEventData& event, int index) {
    // Must come before FireRegenMob, which refuses an event that has not fired. It also keeps the
    // event from firing again.
    event.bFired = true;
    if (event.eType != eZONE_EVENT_TYPE::Regen) return;
    g_pNStage->SetGameState(eGAME_STATE::ZoneBattleBegin);
    m_nCurEvent = index;
    m_fRegenTime = kIdle;
    // With nothing to release, the fight that was just announced ends at once instead of waiting
    // for monsters that never come.
    if (FireRegenMob() == kNone) g_pNStage->SetGameState(eGAME_STATE::ZoneCleared);
}

// Events the player has not reached yet count too, as long as they have a wave left.
bool NZoneMgr::GetClearAllArea() const {
    return std::ranges::none_of(m_vecZone, [](const stZoneData& zone) {
        return std::ranges::any_of(zone.vecEvent, &stZoneEventData::HasWaveLeft);
    });
}

stZoneData* NZoneMgr::GetZone(int zoneId) {
    return FindBy(m_vecZone, &stZoneData::nID, zoneId);
}

stZoneData* NZoneMgr::GetZoneIdx(int index) {
    return AtOrNull(m_vecZone, index);
}

engine::Rect NZoneMgr::GetCurZoneRect() const {
    const stZoneData* zone = AtOrNull(m_vecZone, m_nCurZone);
    return zone ? zone->Area : engine::Rect();
}

int NZoneMgr::GetZoneIdxFromPos(engine::Vec2 position) const {
    // With zone 2 current, zones 0 and 1 are not looked at; with none current the search begins at
    // 0. Where areas overlap, the lower index wins.
    for (int index = std::max(m_nCurZone, 0); index < GetZoneCount(); ++index) {
        if (m_vecZone[index].Area.contains(position)) return index;
    }
    return kNone;
}

float NZoneMgr::GetNextGoalPosX() const {
    const stZoneData* zone = AtOrNull(m_vecZone, m_nCurZone);
    if (!zone) return kNone;
    // The next zone comes first. Only in the last zone does the goal become the current event's
    // trigger, and only while it has waves left.
    if (const stZoneData* next = AtOrNull(m_vecZone, m_nCurZone + 1)) return next->Area.midX();
    const stZoneEventData* event = AtOrNull(zone->vecEvent, m_nCurEvent);
    return event && event->HasWaveLeft() ? event->Trigger.midX() : kNone;
}

int NZoneMgr::GetZoneNewID() {
    while (m_nLastZoneID < std::numeric_limits<int>::max()) {
        // Ids already taken are stepped over: with the mark at 7 and a zone 8 present, the result
        // is 9. The loop ends at the largest int, so the increment cannot overflow.
        if (!GetZone(++m_nLastZoneID)) return m_nLastZoneID;
    }
    // Fewer zones than ids are ever held, so one is free.
    int id = 0;
    while (GetZone(id)) ++id;
    return id;
}

bool NZoneMgr::AddZone(const stZoneData& zone) {
    return AddUnique(m_vecZone, zone, &stZoneData::nID);
}

bool NZoneMgr::AddZone(int zoneId, const engine::Rect& area) {
    return AddZone({zoneId, area, {}});
}

void NZoneMgr::DelZoneID(int zoneId) {
    EraseBy(m_vecZone, &stZoneData::nID, zoneId);
}

void NZoneMgr::DelZoneIdx(int index) {
    // The lookup serves as a range check, since erasing outside the vector is undefined.
    if (GetZoneIdx(index)) m_vecZone.erase(m_vecZone.begin() + index);
}

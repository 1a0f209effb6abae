// The charts of what the player is asked to do: the four mission lists, and the missions of single-mode chapters.
#pragma once

#include <array>

#include "core/NSingleton.h"
#include "core/enums/eREWARD_TYPE.h"
#include "data/MissionKinds.h"
#include "data/chart/NTblChart.h"

struct TblMission {
    int missionId = 0;
    // Negative: no title.
    int nameId = 0;
    // Into NTblString.
    int descStringId = 0;
    MissionList missionList = MissionList::Daily;
    MissionSubType subType = MissionSubType::WorldBattle;
    int goalCount = 0;
    eREWARD_TYPE rewardType{};
    int rewardCount = 0;
    int iconIndex = 0;
    int rewardId = 0;
    // When positive, the mission that completing this one advances.
    int chainMissionId = 0;

    int Key() const { return missionId; }
};

struct TblSingleMission {
    int missionId = 0;
    int nameId = 0;
    int chapterId = 0;
    int goalCount = 0;
    eREWARD_TYPE rewardType{};
    int rewardCount = 0;
    int iconIndex = 0;
    int rewardId = 0;

    int Key() const { return missionId; }
};

void ListFields(RowFields& fields, TblMission& row);
void ListFields(RowFields& fields, TblSingleMission& row);

// The chart keeps the rows of each list together, in one block.
class NTblMission : public NTblChart<TblMission>, public NSingleton<NTblMission> {
public:
    int GetDayCount() const { return Block(MissionList::Daily).count; }
    int GetWeekCount() const { return Block(MissionList::Weekly).count; }
    int GetAccrueCount() const { return Block(MissionList::Achievement).count; }
    int GetEventCount() const { return Block(MissionList::Event).count; }

    // The first mission of that sub type in the list's block, or null.
    const TblMission* GetRecordDay(MissionSubType subType) const { return FindInBlock(MissionList::Daily, subType); }
    const TblMission* GetRecordWeek(MissionSubType subType) const { return FindInBlock(MissionList::Weekly, subType); }
    const TblMission* GetRecordAccrue(MissionSubType subType) const {
        return FindInBlock(MissionList::Achievement, subType);
    }
    const TblMission* GetRecordEvent(MissionSubType subType) const { return FindInBlock(MissionList::Event, subType); }

private:
    const stRowSpan& Block(MissionList list) const;
    const TblMission* FindInBlock(MissionList list, MissionSubType subType) const;
    void ResetCaches() override { m_Blocks = {}; }

    mutable std::array<stRowSpan, kMissionListCount> m_Blocks;
};

class NTblSingleMission : public NTblChart<TblSingleMission>, public NSingleton<NTblSingleMission> {};

extern NTblSingleMission* const g_pNTblSingleMission;
extern NTblMission* const g_pNTblMission;

// A mission of the player. The server owns the progress; these are its last known values.
#pragma once

#include "data/MissionKinds.h"

enum class MissionState { NotStarted, InProgress, RewardReady, Rewarded };

// When the event missions are checked against the account.
enum class MissionTrigger { LevelUp = 11, VipLevelUp = 24, ListLoaded = 34 };

struct stMissionInfo {
    bool IsUnfinished() const { return eState < MissionState::RewardReady; }

    int nID = 0;  // key of NTblMission
    int nCount = 0;
    MissionList eList = MissionList::Daily;
    MissionSubType eSubType = MissionSubType::WorldBattle;
    MissionState eState = MissionState::NotStarted;
};

// What the server says of the player's missions, row by row.
#pragma once

#include "state/records/MissionRecords.h"

class NMyInfo;
struct TblMission;

// Stores the server's count and state of one mission without sorting its list, for a reply of many rows that sorts
// once at its end. The mission's chart row, or null when the chart has none.
const TblMission* StoreMissionInfoFromServer(NMyInfo& me, int missionId, int count, MissionState state);

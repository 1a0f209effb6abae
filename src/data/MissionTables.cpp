/*
 * Finds a mission by list and sub type by scanning the list's own block, whose span is held in
 * m_Blocks.
 */
#include "data/MissionTables.h"

// `list` must be one of the four real lists: All is 4, past the last slot.
const stRowSpan& NTblMission::Block(MissionList list) const {
    return FindRowsOnce(m_Blocks[static_cast<int>(list)],
                        [list](const TblMission& mission) { return mission.missionList == list; });
}

const TblMission* NTblMission::FindInBlock(MissionList list, MissionSubType subType) const {
    const stRowSpan& block = Block(list);
    for (int index = block.first; index < block.first + block.count; ++index) {
        const TblMission* mission = GetRecordOrder(index);
        if (mission->missionList == list && mission->subType == subType) return mission;
    }
    return nullptr;
}

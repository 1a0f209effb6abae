// The state of a boss raid: the open rooms, the player's room with its members, and the result. The real-time raid
// clients write most of it. Its getters follow the rules of NMyInfo's.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/NSingleton.h"
#include "state/records/RaidRecords.h"

class NRaidInfo : public NSingleton<NRaidInfo> {
public:
    // Forgets the raid, the room and the three lists.
    void Clear();
    // Also looks up the raid's boss.
    void SetSelectRaidID(int raidId);

    // Replaces the member with the same user id.
    void AddRaidPartyInfo(const stRaidPartyInfo& member);
    void DelRaidPartyInfo(int uid);
    stRaidPartyInfo* GetRaidPartyInfoUID(int uid);
    stRaidPartyInfo* GetRaidPartyInfoIdx(int index);
    void ClearPartyInfo();
    bool GetIsAllPartyBattleReady() const;
    void SetRaidPartyOut(int uid);
    // A host always counts as ready.
    void SetChangeHost(int uid);

    // Replaces the room with the same id.
    void AddRoomInfo(const stRaidRoomInfo& room);
    bool DelRoomInfo(int roomId);
    stRaidRoomInfo* GetRoomInfoID(int roomId);
    stRaidRoomInfo* GetRoomInfoIdx(int index);
    int GetRoomInfoCount(int raidId) const;
    void ClearRoomInfo();

    void SetResultInfo(std::span<const stDamage> damages);
    stRaidResutInfo* GetResultInfoIdx(int index);
    void ClearResultInfo();

    int m_nSelectRaidID = 0;  // key of NTblBossRaid
    int m_nRaidBossID = 0;
    std::string m_strRoomTitle;
    std::string m_strRoomPassword;  // empty for an open room
    int m_nRoomID = -1;             // players and the chat server know the room by the number one above
    int m_nRoomKey = -1;            // given with the room, and shown again to the battle server
    bool m_bHost = false;           // the host's device runs the boss
    int m_nFindRoomID = 0;          // above 0: the room to look for as soon as the raid lobby connects
    int m_nResultPoint1 = 0;        // the two cube rewards
    int m_nResultPoint2 = 0;
    std::vector<stRaidPartyInfo> m_vecRaidPartyInfo;
    std::vector<stRaidRoomInfo> m_vecRoomInfo;
    std::vector<stRaidResutInfo> m_vecResultInfo;
};

extern NRaidInfo* const g_pNRaidInfo;

/*
 * Keeps the selected raid, the open rooms, the members of the player's room and the damage
 * results. Members and rooms are keyed by id, so a repeated message updates an entry instead of
 * doubling it. The host is recorded in two places, as a flag on each member and as m_bHost for
 * this player, and SetChangeHost sets both.
 */
#include "state/NRaidInfo.h"

#include <algorithm>

#include "core/Containers.h"
#include "data/ModeTables.h"
#include "state/NMyInfo.h"

// Set during static initialisation, so constructors of globals in other source files must not
// count on it.
NRaidInfo* const g_pNRaidInfo = NRaidInfo::GetInstance();

namespace {

// The user id lies inside HeroInfo, out of reach of a plain member pointer, so the list helpers
// take this function as their key.
int UserOf(const stRaidPartyInfo& member) {
    return member.HeroInfo.nUID;
}

}  // namespace

void NRaidInfo::Clear() {
    m_nSelectRaidID = 0;
    m_nRaidBossID = 0;
    m_nRoomID = -1;
    m_nRoomKey = -1;
    m_bHost = false;
    ClearPartyInfo();
    ClearRoomInfo();
    ClearResultInfo();
}

void NRaidInfo::SetSelectRaidID(int raidId) {
    const TblBossRaid* raid = g_pNTblBossRaid->GetRecord(raidId);
    m_nSelectRaidID = raidId;
    // An id without a record is still selected, with 0 as its boss.
    m_nRaidBossID = raid ? raid->bossHeroId : 0;
}

void NRaidInfo::AddRaidPartyInfo(const stRaidPartyInfo& member) {
    Upsert(m_vecRaidPartyInfo, member, UserOf);
}

void NRaidInfo::DelRaidPartyInfo(int uid) {
    EraseBy(m_vecRaidPartyInfo, UserOf, uid);
}

stRaidPartyInfo* NRaidInfo::GetRaidPartyInfoUID(int uid) {
    return FindBy(m_vecRaidPartyInfo, UserOf, uid);
}

stRaidPartyInfo* NRaidInfo::GetRaidPartyInfoIdx(int index) {
    return AtOrNull(m_vecRaidPartyInfo, index);
}

void NRaidInfo::ClearPartyInfo() {
    m_vecRaidPartyInfo.clear();
}

// True for an empty list as well, so the caller must know that there are members.
bool NRaidInfo::GetIsAllPartyBattleReady() const {
    return std::ranges::all_of(m_vecRaidPartyInfo, &stRaidPartyInfo::bBattleReady);
}

void NRaidInfo::SetRaidPartyOut(int uid) {
    // The member stays in the list, marked as out; DelRaidPartyInfo is what removes one.
    if (stRaidPartyInfo* member = GetRaidPartyInfoUID(uid)) member->bOut = true;
}

void NRaidInfo::SetChangeHost(int uid) {
    for (stRaidPartyInfo& member : m_vecRaidPartyInfo) {
        member.bHost = UserOf(member) == uid;
        // The former host loses the host flag but keeps the ready state.
        if (member.bHost) member.bReady = true;
    }
    m_bHost = uid == g_pNMyInfo->m_nUID;
}

void NRaidInfo::AddRoomInfo(const stRaidRoomInfo& room) {
    Upsert(m_vecRoomInfo, room, &stRaidRoomInfo::nRoomID);
}

bool NRaidInfo::DelRoomInfo(int roomId) {
    return EraseBy(m_vecRoomInfo, &stRaidRoomInfo::nRoomID, roomId);
}

stRaidRoomInfo* NRaidInfo::GetRoomInfoID(int roomId) {
    return FindBy(m_vecRoomInfo, &stRaidRoomInfo::nRoomID, roomId);
}

stRaidRoomInfo* NRaidInfo::GetRoomInfoIdx(int index) {
    return AtOrNull(m_vecRoomInfo, index);
}

// Counts one raid's rooms, while GetRoomInfoIdx runs over the rooms of all raids, so this is no
// upper limit for its index.
int NRaidInfo::GetRoomInfoCount(int raidId) const {
    return CountIf(m_vecRoomInfo, [raidId](const stRaidRoomInfo& room) { return room.nRaidID == raidId; });
}

void NRaidInfo::ClearRoomInfo() {
    m_vecRoomInfo.clear();
}

void NRaidInfo::SetResultInfo(std::span<const stDamage> damages) {
    ClearResultInfo();
    for (const stDamage& damage : damages) m_vecResultInfo.push_back({.nUID = damage.nUID, .nDamage = damage.nDamage});
}

stRaidResutInfo* NRaidInfo::GetResultInfoIdx(int index) {
    return AtOrNull(m_vecResultInfo, index);
}

void NRaidInfo::ClearResultInfo() {
    m_vecResultInfo.clear();
}

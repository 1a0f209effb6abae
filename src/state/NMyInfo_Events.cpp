/*
 * Holds the lists behind attendance, the log-in event, other events and seen tutorials, with
 * lookups by id or position. Only the log-in event has logic: its days are added first, then the
 * day count makes those reached claimable, and a claim marks one as taken.
 */
#include "state/NMyInfo.h"

void NMyInfo::ClearAttendanceInfo() {
    m_vecAttendanceInfo.clear();
}

// Appends without checking the id, so filling the list again without clearing it doubles the days.
void NMyInfo::AddAttendanceInfo(const stAttendanceInfo& day) {
    m_vecAttendanceInfo.push_back(day);
}

int NMyInfo::GetAttendanceInfoCount() const {
    return SizeOf(m_vecAttendanceInfo);
}

stAttendanceInfo* NMyInfo::GetAttendanceInfoNID(int dayId) {
    return FindBy(m_vecAttendanceInfo, &stAttendanceInfo::nID, dayId);
}

// Leaves the day count as it is, so clearing does not by itself say that no event runs.
void NMyInfo::ClearEventLoginInfo() {
    m_strEventLoginStart.clear();
    m_strEventLoginEnd.clear();
    m_vecEventLoginInfo.clear();
}

void NMyInfo::AddEventLoginInfo(const stEventLoginInfo& day) {
    AddUnique(m_vecEventLoginInfo, day, &stEventLoginInfo::nID);
}

stEventLoginInfo* NMyInfo::GetEventLoginInfoID(int dayId) {
    return FindBy(m_vecEventLoginInfo, &stEventLoginInfo::nID, dayId);
}

stEventLoginInfo* NMyInfo::GetEventLoginInfoIdx(int index) {
    return AtOrNull(m_vecEventLoginInfo, index);
}

// Touches only days already listed. With 3, unclaimed days 1 to 3 become claimable and day 4 keeps
// its state; -1 changes none, and a lower count takes nothing back.
void NMyInfo::SetEventLoginDayCount(int days) {
    m_nEventLoginDayCount = days;
    for (stEventLoginInfo& day : m_vecEventLoginInfo) {
        const bool reached = day.nID >= 1 && day.nID <= days;
        if (reached && day.eState != EventLoginState::Claimed) day.eState = EventLoginState::Claimable;
    }
}

void NMyInfo::SetEventLoginGetRewardDay(int dayId) {
    if (stEventLoginInfo* day = GetEventLoginInfoID(dayId)) day->eState = EventLoginState::Claimed;
}

bool NMyInfo::GetIsEventLoginReward() const {
    return Contains(m_vecEventLoginInfo, EventLoginState::Claimable, &stEventLoginInfo::eState);
}

void NMyInfo::ClearEventInfo() {
    m_vecEventInfo.clear();
}

void NMyInfo::AddEventInfo(const stEventInfo& event) {
    m_vecEventInfo.push_back(event);
}

stEventInfo* NMyInfo::GetEventInfoIdx(int index) {
    return AtOrNull(m_vecEventInfo, index);
}

stEventInfo* NMyInfo::GetEventInfoNID(GameEvent event) {
    return FindBy(m_vecEventInfo, &stEventInfo::nID, event);
}

void NMyInfo::AddEventID(int id) {
    AddUnique(m_vecEventID, id);
}

void NMyInfo::ClearEventID() {
    m_vecEventID.clear();
}

bool NMyInfo::GetIsEventID(int id) const {
    return Contains(m_vecEventID, id);
}

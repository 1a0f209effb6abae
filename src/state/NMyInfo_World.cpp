/*
 * Holds the world map's cities, the target and log of invasions, and the cities that have an
 * event. Ownership and discovery are not stored separately but read from each city's state, so
 * changing a city through the pointer from GetCityInfo changes the answers of the other city
 * methods at once.
 */
#include <algorithm>

#include "state/NMyInfo.h"

void NMyInfo::AddCityInfo(const stCityInfo& city) {
    if (!IsMyCityID(city.nID)) m_vecCityInfo.push_back(city);
}

void NMyInfo::ClearCityInfo() {
    m_vecCityInfo.clear();
}

stCityInfo* NMyInfo::GetCityInfo(int cityId) {
    return FindBy(m_vecCityInfo, &stCityInfo::nID, cityId);
}

bool NMyInfo::IsMyCityID(int cityId) const {
    const stCityInfo* city = FindBy(m_vecCityInfo, &stCityInfo::nID, cityId);
    return city && city->nState == CityState::Owned;
}

// Every state but Undiscovered counts, so an owned city is discovered too. A city that is not in
// the list is not.
bool NMyInfo::IsCityDiscover(int cityId) const {
    const stCityInfo* city = FindBy(m_vecCityInfo, &stCityInfo::nID, cityId);
    return city && city->nState != CityState::Undiscovered;
}

int NMyInfo::GetMyCityCount() const {
    return CountIf(m_vecCityInfo, [](const stCityInfo& city) { return city.nState == CityState::Owned; });
}

// One city with tax above 0 is enough.
bool NMyInfo::IsTaxAble() const {
    return std::ranges::any_of(m_vecCityInfo, [](const stCityInfo& city) { return city.nTax > 0; });
}

// The loot gold is not among the arguments and keeps its value here.
void NMyInfo::SetInvadeTargetInfo(int uid, int level, int avatarId, std::string_view nickName) {
    m_nInvadeTargetUID = uid;
    m_nInvadeTargetLevel = level;
    m_nInvadeTargetCID = avatarId;
    m_strInvadeTargetNick = nickName;
}

void NMyInfo::ClearInvadeTargetInfo() {
    // No target is marked by -1 in the user id, not by 0 as in the other numbers.
    m_nInvadeTargetUID = -1;
    m_nInvadeTargetLevel = 0;
    m_nInvadeTargetCID = 0;
    m_nInvadeTargetLootGold = 0;
}

void NMyInfo::AddInvadeLogInfo(const stInvadeLogInfo& entry) {
    m_vecInvadeLogInfo.push_back(entry);
}

void NMyInfo::ClearInvadeLogInfo() {
    m_vecInvadeLogInfo.clear();
}

stInvadeLogInfo* NMyInfo::GetInvadeLogInfo(int index) {
    return AtOrNull(m_vecInvadeLogInfo, index);
}

void NMyInfo::AddEventWorldMap(int cityId) {
    m_vecEventWorldMap.push_back(cityId);
}

void NMyInfo::ClearEventWorldMap() {
    m_vecEventWorldMap.clear();
}

bool NMyInfo::GetIsEventWorldMap(int cityId) const {
    return Contains(m_vecEventWorldMap, cityId);
}

int NMyInfo::GetEventWorldMapIdx(int index) const {
    return AtOr(m_vecEventWorldMap, index, 0);
}

/*
 * Holds the player's progress in caves, the hell gate, single mode, sweeps and the treasure hunt.
 * The plain lists are filled by an Add method, emptied by a Clear method and read by position or
 * id; the pointers that the getters return lead into these vectors, so a later Add or Clear can
 * leave them dangling. The hell gate has more logic: it keeps a reached and a selected floor per
 * level, holds the selection within the tower and refreshes its screen.
 */
#include <algorithm>
#include <span>

#include "data/ModeTables.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "state/Team.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/hellgate/NUiGameHellGate.h"

namespace {

// Null until the server has sent that tower.
const TblHellGate* FindTopFloor(HellGateLevel level) {
    const NTblChart<TblHellGate>* tower = g_pNTblHellGate;
    if (level == HellGateLevel::Hell) tower = g_pNTblHellGateHell;
    // The last record is taken as the top floor. An empty table has a count of 0, so this asks for
    // position -1, which is the null case that SetSelectHellGateID checks for.
    return tower->GetRecordOrder(tower->GetCount() - 1);
}

}  // namespace

// Appends without comparing ids, so the list has to be cleared before a full set is entered again.
void NMyInfo::AddCaveInfo(const stCaveInfo& cave) {
    m_vecCaveInfo.push_back(cave);
}

void NMyInfo::ClearCaveInfo() {
    m_vecCaveInfo.clear();
}

stCaveInfo* NMyInfo::GetCaveInfoIdx(int index) {
    return AtOrNull(m_vecCaveInfo, index);
}

stCaveInfo* NMyInfo::GetCaveInfoID(int caveId) {
    return FindBy(m_vecCaveInfo, &stCaveInfo::nID, caveId);
}

bool NMyInfo::GetIsCaveSearchHero(int heroId) const {
    return std::ranges::any_of(m_vecCaveInfo,
                               [heroId](const stCaveInfo& cave) { return cave.bRun && Contains(cave.nHID, heroId); });
}

// Needs both conditions: a running cave with 0 seconds left counts, one with 5 seconds left does
// not, and neither does a cave with 0 seconds that is not running.
bool NMyInfo::GetIsCaveReward() const {
    return std::ranges::any_of(m_vecCaveInfo,
                               [](const stCaveInfo& cave) { return cave.bRun && cave.fCaveEndSec <= 0; });
}

int NMyInfo::GetHellGateBattleFloorID(HellGateLevel level) const {
    return AtOr(m_nHellGateBattleFloorID, level, -1);
}

void NMyInfo::SetHellGateBattleFloorID(int floor, HellGateLevel level) {
    SetAt(m_nHellGateBattleFloorID, level, floor);
}

int NMyInfo::GetSelectHellGateID(HellGateLevel level) const {
    return AtOr(m_nSelectHellGateID, level, -1);
}

// The floor is compared before it is limited. With 100 as the top floor and 100 selected, asking
// for 100 returns false and leaves the screen alone, while asking for 105 is cut back to 100,
// refreshes the screen and returns true.
bool NMyInfo::SetSelectHellGateID(int floor) {
    if (int* selected = AtOrNull(m_nSelectHellGateID, m_nHellGateLevel)) {
        if (*selected == floor) return false;
        *selected = std::max(floor, 0);
        const TblHellGate* top = FindTopFloor(m_nHellGateLevel);
        if (!top) return false;
        *selected = std::min(*selected, top->floorId);
    }
    NUiGameHellGate* screen = screens::Switchboard().getUiGameHellGate();
    if (screen && screens::InLobby()) screen->UpdateHellGateInfo();
    return true;
}

// With 12 as the current floor, 11 is cleared, 12 is current and 13 is locked. When the level has
// no entry, every floor is locked.
HellFloorType NMyInfo::GetHellGateFloorType(int floor) const {
    const int* current = AtOrNull(m_nHellGateBattleFloorID, m_nHellGateLevel);
    if (!current || floor > *current) return HellFloorType::Locked;
    return floor < *current ? HellFloorType::Cleared : HellFloorType::Current;
}

void NMyInfo::SetHellPartyID(int heroId) {
    // An id below 1 would read as an empty slot, so it is dropped here. A hero who is already in
    // the party is not noticed; the caller has to see to that.
    if (team::IsFilled(heroId)) team::Add(m_nHellPartyID, heroId);
}

int NMyInfo::GetHellPartyID(int slot) const {
    return AtOr(m_nHellPartyID, slot, team::kEmptySlot);
}

int NMyInfo::GetHellPartyCount() const {
    return team::Count(m_nHellPartyID);
}

void NMyInfo::ClearHellPartyID() {
    m_nHellPartyID.fill(team::kEmptySlot);
}

void NMyInfo::AddHeroStatusInfo(const stHeroStatusInfo& status) {
    AddUnique(m_vecHeroStatusInfo, status, &stHeroStatusInfo::nHID);
}

// Replaces the hero's whole record or adds a new one, so a caller that wants to change only the hp
// must pass the present sp too.
void NMyInfo::SetHeroStatusInfo(int heroId, int hp, int sp) {
    Upsert(m_vecHeroStatusInfo, {.nHID = heroId, .nHP = hp, .nSP = sp}, &stHeroStatusInfo::nHID);
}

stHeroStatusInfo* NMyInfo::GetHeroStatusInfoID(int heroId) {
    return FindBy(m_vecHeroStatusInfo, &stHeroStatusInfo::nHID, heroId);
}

stHeroStatusInfo* NMyInfo::GetHeroStatusInfoIdx(int index) {
    return AtOrNull(m_vecHeroStatusInfo, index);
}

void NMyInfo::ClearHeroStatusInfo() {
    m_vecHeroStatusInfo.clear();
}

void NMyInfo::AddSingleModeInfo(const stSingleModeInfo& chapter) {
    m_vecSingleModeInfo.push_back(chapter);
}

void NMyInfo::ClearSingleModeInfo() {
    m_vecSingleModeInfo.clear();
}

stSingleModeInfo* NMyInfo::GetSingleModeInfoIdx(int index) {
    return AtOrNull(m_vecSingleModeInfo, index);
}

stSingleModeInfo* NMyInfo::GetSingleModeInfoNID(int chapter) {
    return FindBy(m_vecSingleModeInfo, &stSingleModeInfo::nID, chapter);
}

void NMyInfo::AddSweepList(const stSweepInfoList& round) {
    m_vecSweepList.push_back(round);
}

void NMyInfo::ClearSweepList() {
    m_vecSweepList.clear();
}

stSweepInfoList* NMyInfo::GetSweepListIdx(int index) {
    return AtOrNull(m_vecSweepList, index);
}

void NMyInfo::AddTreasureHuntInfo(const stTreasureHuntInfo& cell) {
    m_vecTreasureHuntInfo.push_back(cell);
}

void NMyInfo::ClearTreasureHuntInfo() {
    m_vecTreasureHuntInfo.clear();
}

stTreasureHuntInfo* NMyInfo::GetTreasureHuntInfoIdx(int index) {
    return AtOrNull(m_vecTreasureHuntInfo, index);
}

stTreasureHuntInfo* NMyInfo::GetTreasureHuntInfoNID(int cellId) {
    return FindBy(m_vecTreasureHuntInfo, &stTreasureHuntInfo::nID, cellId);
}

int NMyInfo::GetTreasureBuyCount() const {
    // The span below may not be longer than the vector, which can hold fewer cells than the
    // constant while the list is still being filled. Cells beyond the constant are not counted.
    const auto cells = std::min<std::size_t>(m_vecTreasureHuntInfo.size(), kTreasureCellCount);
    return CountIf(std::span(m_vecTreasureHuntInfo).first(cells), &stTreasureHuntInfo::bHave);
}

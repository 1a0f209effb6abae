// The player's teams under one set of operations, for the preparation popup and its hero list.
#pragma once

#include "core/enums/eGAME_MODE.h"
#include "state/NMyInfo.h"

struct TblHellGate;

struct stLineUp {
    int (NMyInfo::*at)(int slot) const;
    void (NMyInfo::*set)(int slot, int heroId);
    bool (NMyInfo::*has)(int heroId) const;
    int (NMyInfo::*count)() const;
    bool (NMyInfo::*add)(int heroId);
    bool (NMyInfo::*remove)(int heroId);
    bool (NMyInfo::*removeAt)(int slot);
};

inline constexpr stLineUp kBattleParty = {
    &NMyInfo::GetPartyIDFromIdx, &NMyInfo::SetPartyNID,    &NMyInfo::GetIsPartyMemberFromID, &NMyInfo::GetPartyCount,
    &NMyInfo::AddPartyNID,       &NMyInfo::DeletePartyNID, &NMyInfo::DeletePartyNIDFromIdx};
inline constexpr stLineUp kArenaDefence = {
    &NMyInfo::GetDefenderNID, &NMyInfo::SetDefender,    &NMyInfo::GetIsDefender,        &NMyInfo::GetDefenderCount,
    &NMyInfo::AddDefender,    &NMyInfo::DeleteDefender, &NMyInfo::DeleteDefenderFromIdx};
inline constexpr stLineUp kCityDefence = {&NMyInfo::GetInvadeDefenderNID,       &NMyInfo::SetInvadeDefender,
                                          &NMyInfo::GetIsInvadeDefender,        &NMyInfo::GetInvadeDefenderCount,
                                          &NMyInfo::AddInvadeDefender,          &NMyInfo::DeleteInvadeDefender,
                                          &NMyInfo::DeleteInvadeDefenderFromIdx};
inline constexpr stLineUp kDayPvPDefence = {&NMyInfo::GetDayPvpDefenderNID,       &NMyInfo::SetDayPvpDefender,
                                            &NMyInfo::GetIsDayPvpDefender,        &NMyInfo::GetDayPvpDefenderCount,
                                            &NMyInfo::AddDayPvpDefender,          &NMyInfo::DeleteDayPvpDefender,
                                            &NMyInfo::DeleteDayPvpDefenderFromIdx};

// How many heroes the selected city, floor or stage of that mode admits.
int GetPartyLimit(eGAME_MODE mode);
// The floor selected on the difficulty on screen, or null.
const TblHellGate* GetSelectedHellFloor();
// Keeps the battle party in the settings, for the next city.
void RememberWorldParty();

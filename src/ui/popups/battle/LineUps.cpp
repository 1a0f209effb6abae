/*
 * Reads the limits of the selected battle from its table row and copies the battle party into the
 * settings. A selection without a row, or a mode without a limit of its own, falls back to
 * kPartySize.
 */
#include "ui/popups/battle/LineUps.h"

#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "data/ModeTables.h"
#include "data/WorldTables.h"

namespace {

// A table whose limit is not called maxParty passes its own column, as the hell gate does with
// heroCount.
template <class Row>
int LimitOf(const Row* row, int Row::*limit = &Row::maxParty) {
    return row ? row->*limit : kPartySize;
}

}  // namespace

int GetPartyLimit(eGAME_MODE mode) {
    switch (mode) {
        case eGAME_MODE::World: return LimitOf(g_pNStage->GetMapRow());
        case eGAME_MODE::Colloseum:
        case eGAME_MODE::Raid: return 1;
        case eGAME_MODE::HellGate:
        case eGAME_MODE::HellGateHell: return LimitOf(GetSelectedHellFloor(), &TblHellGate::heroCount);
        case eGAME_MODE::SingleMode: return LimitOf(NStage::GetSingleModeRow());
        // The week's own party size, so that a tap never fills more places than the preparation shows.
        case eGAME_MODE::WeekBattle: return LimitOf(g_pNTblWeekBattle->GetRecord(g_pNMyInfo->m_nWeekBattleNID));
        default: return kPartySize;
    }
}

// The level picks both the floor id and the table in which that id is looked up.
const TblHellGate* GetSelectedHellFloor() {
    const HellGateLevel level = g_pNMyInfo->m_nHellGateLevel;
    const int floor = g_pNMyInfo->GetSelectHellGateID(level);
    return level == HellGateLevel::Hell ? g_pNTblHellGateHell->GetRecord(floor) : g_pNTblHellGate->GetRecord(floor);
}

// Sets the values without saving them; SendBattleStart calls SaveConfig when a city battle starts.
void RememberWorldParty() {
    for (int slot = 0; slot < kPartySize; ++slot)
        g_pNGameConfig->SetWorlBattleParty(slot, g_pNMyInfo->GetPartyIDFromIdx(slot));
}

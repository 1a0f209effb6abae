/*
 * Turns the stage's game mode into the names of the battle's zone and map files. Modes with a
 * choice look up a chart row by the player's selection, and NameFrom puts one field of that row
 * into the name; the others have fixed names. Both functions only read shared state, so the mode
 * and the selection have to be set before they are called.
 */
#include "battle/stage/BattleFiles.h"

#include "battle/stage/ModeTraits.h"
#include "battle/stage/NStage.h"
#include "core/Format.h"
#include "data/ModeTables.h"
#include "data/WorldTables.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"

namespace {

constexpr const char* kFirstHellGateMap = "hellgate Map01.nmap";

// The field's type has to suit the format: text for %s, a whole number for %d.
template <class Row, class Field>
std::string NameFrom(const Row* row, std::string_view format, Field Row::*field) {
    return row ? FormatText(format, row->*field) : "";
}

// Any mode other than HellGateHell gets the normal table, so this is meant for the two hell gate
// modes only.
const TblHellGate* GetHellGateFloor() {
    if (ModeIs(eGAME_MODE::HellGateHell)) {
        return g_pNTblHellGateHell->GetRecord(g_pNMyInfo->GetSelectHellGateID(HellGateLevel::Hell));
    }
    return g_pNTblHellGate->GetRecord(g_pNMyInfo->GetSelectHellGateID(HellGateLevel::Normal));
}

const TblWeekBattle* GetWeekBattle() {
    return g_pNTblWeekBattle->GetRecord(g_pNMyInfo->m_nWeekBattleNID);
}

}  // namespace

std::string GetBattleZoneFile() {
    using enum eGAME_MODE;
    switch (g_pNStage->GetGameMode()) {
        case World: return NameFrom(g_pNStage->GetMapRow(), "%s.nzone", &TblMap::zoneFile);
        case HellGate: return NameFrom(GetHellGateFloor(), "Hellgate%d.nzone", &TblHellGate::zoneId);
        case HellGateHell: return NameFrom(GetHellGateFloor(), "Skygate%d.nzone", &TblHellGate::zoneId);
        case SingleMode: return NameFrom(NStage::GetSingleModeRow(), "%s.nzone", &TblSingleMode::zoneFile);
        // Padded to two digits: zone number 3 gives WeekBattle03.nzone.
        case WeekBattle: return NameFrom(GetWeekBattle(), "WeekBattle%02d.nzone", &TblWeekBattle::zoneNumber);
        case Arena:
        case Invade:
        case GuildBattle:
        case DayPvP: return "zonepvp_01.nzone";
        case Colloseum:
        case Raid: return "Colopvp01.nzone";
        default: return "";
    }
}

std::string GetBattleMapFile() {
    using enum eGAME_MODE;
    switch (g_pNStage->GetGameMode()) {
        case World:
        // An invasion takes its map from the world's map row, but its zone file is the fixed PvP
        // one.
        case Invade: return NameFrom(g_pNStage->GetMapRow(), "%s.nmap", &TblMap::mapFile);
        case HellGate:
        case HellGateHell: {
            const TblHellGate* floor = GetHellGateFloor();
            // Map id 4 gives hellgate Map04.nmap. Without a floor row the first map is used, while
            // the zone name is then empty.
            return floor ? FormatText("hellgate Map%02d.nmap", floor->mapId) : kFirstHellGateMap;
        }
        case SingleMode: return NameFrom(NStage::GetSingleModeRow(), "%s.nmap", &TblSingleMode::mapFile);
        case Raid:
            return NameFrom(g_pNTblBossRaid->GetRecord(g_pNRaidInfo->m_nSelectRaidID), "%s.nmap",
                            &TblBossRaid::mapFile);
        case WeekBattle: return NameFrom(GetWeekBattle(), "%s.nmap", &TblWeekBattle::mapFile);
        case Arena:
        case GuildBattle:
        case DayPvP: return kFirstHellGateMap;
        case Colloseum: return "Coloseum Map.nmap";
        default: return "";
    }
}

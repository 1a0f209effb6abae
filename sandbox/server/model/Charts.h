// The server's own copy of the charts. The game's tables will not do: it empties and reloads them at every title, on
// another thread.
#pragma once

#include <filesystem>
#include <vector>

#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/MissionTables.h"
#include "data/ModeTables.h"
#include "data/RewardTables.h"
#include "data/SkillTables.h"
#include "data/WorldTables.h"

namespace server {

struct Charts {
    // Throws std::runtime_error when a chart cannot be loaded from the packed content.
    explicit Charts(const std::filesystem::path& resourceDir);

    NTblChart<TblHero> heroes;
    NTblChart<TblHeroEnLevel> heroEnhanceLevels;
    NTblChart<TblLevel> levels;
    NTblChart<TblSkill> skills;
    NTblChart<TblSkillAttr> skillAttributes;
    NTblChart<TblItem> items;
    NTblChart<TblItemExp> itemExp;
    NTblChart<TblItemEnOption> itemOptions;
    NTblChart<TblBonus> bonuses;
    NTblChart<TblMission> missions;
    NTblChart<TblMap> cities;
    NTblChart<TblCityLevel> cityLevels;
    NTblChart<TblCave> caves;
    NTblChart<TblSingleMode> singleStages;
    NTblChart<TblSingleMission> singleMissions;
    NTblChart<TblWeekBattle> weekBattles;
    NTblChart<TblBossRaid> raids;
    NTblChart<TblGuild> guildLevels;
    NTblChart<TblVip> vipLevels;

    // The heroes that a player can own, by ascending id.
    std::vector<int> playableHeroIds;
};

}  // namespace server

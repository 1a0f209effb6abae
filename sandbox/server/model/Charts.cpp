/*
 * Loads the chart files from one directory and throws at the first that fails, so a constructed
 * object has them all. The list of heroes a player can own is then derived from the hero chart.
 */
#include "sandbox/server/model/Charts.h"

#include <stdexcept>
#include <utility>

namespace server {

Charts::Charts(const std::filesystem::path& resourceDir) {
    const std::pair<ChartTable*, const char*> files[] = {
        {&heroes, "tb_Hero.tbl"},
        {&heroEnhanceLevels, "tb_HeroEnLevel.tbl"},
        {&levels, "tb_Level.tbl"},
        {&skills, "tb_Skill.tbl"},
        {&skillAttributes, "tb_SkillAttr.tbl"},
        {&items, "tb_Item.tbl"},
        {&itemExp, "tb_ItemExp.tbl"},
        {&itemOptions, "tb_ItemEnOption.tbl"},
        {&bonuses, "tb_Bonus.tbl"},
        {&missions, "tb_Mission.tbl"},
        {&cities, "tb_Map.tbl"},
        {&cityLevels, "tb_CityLevel.tbl"},
        {&caves, "tb_Cave.tbl"},
        {&singleStages, "tb_SingleMode.tbl"},
        {&singleMissions, "tb_SingleMission.tbl"},
        {&weekBattles, "tb_WeekBattle.tbl"},
        {&raids, "tb_BossRaid.tbl"},
        {&guildLevels, "tb_Guild.tbl"},
        {&vipLevels, "tb_Vip.tbl"},
    };
    for (const auto& [table, name] : files) {
        const std::string path = std::filesystem::absolute(resourceDir / name);
        if (table->LoadTbl(path) != ChartLoadResult::Loaded) throw std::runtime_error("cannot load " + path);
    }

    // Stops at the first row with a negative bookIndex instead of skipping it, so the order of
    // rows matters: with 0, 1, -1, 2 only the first two heroes are listed.
    for (const TblHero& hero : heroes) {
        if (hero.bookIndex < 0) break;
        playableHeroIds.push_back(hero.heroId);
    }
}

}  // namespace server

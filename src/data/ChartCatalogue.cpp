/*
 * Ties each chart table to the file it is loaded from and builds the file names. TitleCharts and
 * GameCharts each hand out one static list, and AllCharts joins copies of both for work on the
 * whole set, such as the clearing at the title. A fixed entry holds its complete file name, while
 * a localised one holds a base that still needs a language suffix and the extension.
 */
#include "data/ChartCatalogue.h"

#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/MissionTables.h"
#include "data/ModeTables.h"
#include "data/NTblPartyBuff.h"
#include "data/RewardTables.h"
#include "data/ShopTables.h"
#include "data/SkillTables.h"
#include "data/TextTables.h"
#include "data/WorldTables.h"

namespace {
using enum ChartFile::Naming;

constexpr std::string_view kExtension = ".tbl";
// Given as the fourth value of an entry. An entry without it falls back to false and is cleared at
// the title.
constexpr bool kKeptByTitle = true;
}  // namespace

std::string ChartFile::FileName(std::string_view languageSuffix) const {
    // A fixed name already carries its extension, so the suffix is ignored. A localised entry must
    // be listed without one: "tb_Map_Name" with "JPN" becomes "tb_Map_Name_JPN.tbl".
    if (naming == Fixed) return std::string(name);
    return std::string(name).append("_").append(languageSuffix).append(kExtension);
}

std::string ChartFile::NameWithoutLanguage() const {
    return naming == Fixed ? std::string(name) : std::string(name).append(kExtension);
}

const std::vector<ChartFile>& TitleCharts() {
    // Built on the first call, with the table pointers as they are at that moment, so the tables
    // have to exist by then.
    static const std::vector<ChartFile> charts = {
        {g_pNTblTitleString, "tb_TitleString", Localised},
        {g_pNTblCheckMsg, "tb_CheckMassage", Localised},
    };
    return charts;
}

const std::vector<ChartFile>& GameCharts() {
    // LoadTable works through this from top to bottom. The mark on an entry counts for that table
    // alone: at the title the hero table is emptied, while the hero names keep their rows until
    // the next load.
    static const std::vector<ChartFile> charts = {
        {g_pNTblCityLevel, "tb_CityLevel.tbl", Fixed},
        {g_pNTblPvPReward, "tb_PvPReward.tbl", Fixed},
        {g_pNTblLevel, "tb_Level.tbl", Fixed},
        {g_pNTblItemExp, "tb_ItemExp.tbl", Fixed},
        {g_pNTblBuff, "tb_Buff.tbl", Fixed},
        {g_pNTblColoReward, "tb_ColoReward.tbl", Fixed},
        {g_pNTblGuild, "tb_Guild.tbl", Fixed},
        {g_pNTblItemEnOption, "tb_ItemEnOption.tbl", Fixed},
        {g_pNTblSkillAttr, "tb_SkillAttr.tbl", Fixed},
        {g_pNTblBonus, "tb_Bonus.tbl", Fixed},
        {g_pNTblProhibit, "tb_Prohibit.tbl", Fixed},
        {g_pNTblProhibitName, "tb_ProhibitName.tbl", Fixed},
        {g_pNTblFlag, "tb_Flag.tbl", Fixed},
        {g_pNTblGuildPvPReward, "tb_GuildPvPReward.tbl", Fixed, kKeptByTitle},
        {g_pNTblSingleMode, "tb_SingleMode.tbl", Fixed},
        {g_pNTblSingleMission, "tb_SingleMission.tbl", Fixed},
        {g_pNTblBossRaid, "tb_BossRaid.tbl", Fixed},
        {g_pNTblCave, "tb_Cave.tbl", Fixed},
        {g_pNTblCaveName, "tb_Cave_Name", Localised, kKeptByTitle},
        {g_pNTblHero, "tb_Hero.tbl", Fixed},
        {g_pNTblHeroName, "tb_Hero_Name", Localised, kKeptByTitle},
        {g_pNTblSkill, "tb_Skill.tbl", Fixed},
        {g_pNTblSkillName, "tb_Skill_Name", Localised, kKeptByTitle},
        {g_pNTblMap, "tb_Map.tbl", Fixed},
        {g_pNTblMapName, "tb_Map_Name", Localised, kKeptByTitle},
        {g_pNTblItem, "tb_Item.tbl", Fixed},
        {g_pNTblItemName, "tb_Item_Name", Localised, kKeptByTitle},
        {g_pNTblMission, "tb_Mission.tbl", Fixed},
        {g_pNTblMissionName, "tb_Mission_Name", Localised, kKeptByTitle},
        {g_pNTblLoadTip, "tb_LoadTip.tbl", Fixed},
        {g_pNTblLoadTipName, "tb_LoadTip_Name", Localised, kKeptByTitle},
        {g_pNTblScript, "tb_ScriptString", Localised},
        {g_pNTblString, "tb_String", Localised},
        {g_pNTblSkillString, "tb_Skillstring", Localised},
        {g_pNTblPunishMsg, "tb_UserMassage", Localised},
        {g_pNTblSingleModeName, "tb_SingleMode_Name", Localised},
        {g_pNTblSingleMissionName, "tb_SingleMission_Name", Localised},
        {g_pNTblVip, "tb_Vip.tbl", Fixed},
        {g_pNTblVipName, "tb_Vip_Name", Localised},
        {g_pNTblPartyBuff, "tb_PartyBuff.tbl", Fixed},
        {g_pNTblPartyBuffName, "tb_PartyBuffName", Localised},
        {g_pNTblBossRaidName, "tb_BossRaid_Name", Localised},
        {g_pNTblHeroEnLevel, "tb_HeroEnLevel.tbl", Fixed},
        {g_pNTblWeekBattle, "tb_WeekBattle.tbl", Fixed},
        {g_pNTblDayPvPReward, "tb_DayPvPReward.tbl", Fixed, kKeptByTitle},
    };
    return charts;
}

std::vector<ChartFile> AllCharts() {
    // A copy, so the caller may change the vector without touching the static lists. The pointers
    // in it still lead to the real tables, and clearing through them empties those. The title's
    // charts come first: 2 + 45 = 47 entries.
    std::vector<ChartFile> charts = TitleCharts();
    charts.insert(charts.end(), GameCharts().begin(), GameCharts().end());
    return charts;
}

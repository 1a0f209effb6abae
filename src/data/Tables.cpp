// Every table is built here, as the library loads.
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

// These initialisers run from top to bottom, but their order against those of other source files
// is not fixed. A global constructor elsewhere may still find a null pointer here, so use the
// tables only once loading is done.
NTblHero* const g_pNTblHero = NTblHero::GetInstance();
NTblHeroName* const g_pNTblHeroName = NTblHeroName::GetInstance();
NTblSkill* const g_pNTblSkill = NTblSkill::GetInstance();
NTblSkillName* const g_pNTblSkillName = NTblSkillName::GetInstance();
NTblCityLevel* const g_pNTblCityLevel = NTblCityLevel::GetInstance();
NTblMap* const g_pNTblMap = NTblMap::GetInstance();
NTblMapName* const g_pNTblMapName = NTblMapName::GetInstance();
NTblItem* const g_pNTblItem = NTblItem::GetInstance();
NTblItemName* const g_pNTblItemName = NTblItemName::GetInstance();
// Has the same row type as NTblColoReward, as TblColoReward is an alias of TblPvPReward. The
// separate classes keep the two sets of rows apart.
NTblPvPReward* const g_pNTblPvPReward = NTblPvPReward::GetInstance();
NTblHellGate* const g_pNTblHellGate = NTblHellGate::GetInstance();
NTblHellGateHell* const g_pNTblHellGateHell = NTblHellGateHell::GetInstance();
NTblSkillString* const g_pNTblSkillString = NTblSkillString::GetInstance();
NTblLevel* const g_pNTblLevel = NTblLevel::GetInstance();
NTblCave* const g_pNTblCave = NTblCave::GetInstance();
NTblCaveName* const g_pNTblCaveName = NTblCaveName::GetInstance();
// FillTable compares a table's address with this pointer to choose the key of the offer id, so a
// second NTblEventShop object would be read with the other shops' key.
NTblEventShop* const g_pNTblEventShop = NTblEventShop::GetInstance();
// An empty table still answers: until the chart is filled, GetString reports each id asked for and
// returns its fallback text.
NTblString* const g_pNTblString = NTblString::GetInstance();
NTblMission* const g_pNTblMission = NTblMission::GetInstance();
NTblMissionName* const g_pNTblMissionName = NTblMissionName::GetInstance();
NTblItemExp* const g_pNTblItemExp = NTblItemExp::GetInstance();
NTblBuff* const g_pNTblBuff = NTblBuff::GetInstance();
NTblShop* const g_pNTblShop = NTblShop::GetInstance();
NTblColoReward* const g_pNTblColoReward = NTblColoReward::GetInstance();
// GetRotatingShopTable maps a ShopKind to this table, to one of the four below or to the event
// shop, which also stands for a kind that it does not list.
NTblPvPShop* const g_pNTblPvPShop = NTblPvPShop::GetInstance();
NTblColloseumShop* const g_pNTblColloseumShop = NTblColloseumShop::GetInstance();
NTblSoutStoneShop* const g_pNTblSoutStoneShop = NTblSoutStoneShop::GetInstance();
NTblGuildShop* const g_pNTblGuildShop = NTblGuildShop::GetInstance();
NTblRaidShop* const g_pNTblRaidShop = NTblRaidShop::GetInstance();
NTblScript* const g_pNTblScript = NTblScript::GetInstance();
NTblLoadTip* const g_pNTblLoadTip = NTblLoadTip::GetInstance();
NTblLoadTipName* const g_pNTblLoadTipName = NTblLoadTipName::GetInstance();
NTblGuild* const g_pNTblGuild = NTblGuild::GetInstance();
NTblItemEnOption* const g_pNTblItemEnOption = NTblItemEnOption::GetInstance();
// TblSkill::attrId leads here for a hero without an attribute of their own, and the row's buffId
// leads on to NTblBuff.
NTblSkillAttr* const g_pNTblSkillAttr = NTblSkillAttr::GetInstance();
NTblBonus* const g_pNTblBonus = NTblBonus::GetInstance();
// The rows of NTblVip point here by packageId, so a VIP level's page needs the server's package
// list as well as its own chart.
NTblPackage* const g_pNTblPackage = NTblPackage::GetInstance();
NTblTitleString* const g_pNTblTitleString = NTblTitleString::GetInstance();
NTblPunishMsg* const g_pNTblPunishMsg = NTblPunishMsg::GetInstance();
NTblCheckMsg* const g_pNTblCheckMsg = NTblCheckMsg::GetInstance();
NTblProhibit* const g_pNTblProhibit = NTblProhibit::GetInstance();
NTblProhibitName* const g_pNTblProhibitName = NTblProhibitName::GetInstance();
NTblFlag* const g_pNTblFlag = NTblFlag::GetInstance();
NTblGuildPvPReward* const g_pNTblGuildPvPReward = NTblGuildPvPReward::GetInstance();
NTblSingleMode* const g_pNTblSingleMode = NTblSingleMode::GetInstance();
NTblSingleModeName* const g_pNTblSingleModeName = NTblSingleModeName::GetInstance();
NTblSingleMission* const g_pNTblSingleMission = NTblSingleMission::GetInstance();
NTblSingleMissionName* const g_pNTblSingleMissionName = NTblSingleMissionName::GetInstance();
// A row's buffId1 and buffId2 lead to NTblBuff, where 0 means no buff.
NTblPartyBuff* const g_pNTblPartyBuff = NTblPartyBuff::GetInstance();
NTblPartyBuffName* const g_pNTblPartyBuffName = NTblPartyBuffName::GetInstance();
NTblVip* const g_pNTblVip = NTblVip::GetInstance();
NTblVipName* const g_pNTblVipName = NTblVipName::GetInstance();
NTblHeroEnLevel* const g_pNTblHeroEnLevel = NTblHeroEnLevel::GetInstance();
NTblBossRaid* const g_pNTblBossRaid = NTblBossRaid::GetInstance();
NTblWeekBattle* const g_pNTblWeekBattle = NTblWeekBattle::GetInstance();
NTblDayPvPReward* const g_pNTblDayPvPReward = NTblDayPvPReward::GetInstance();
// Of the tables that the server fills, this one alone keeps repeated and negative ids, so it can
// hold more rows than lookups by id can reach.
NTblFBReward* const g_pNTblFBReward = NTblFBReward::GetInstance();
NTblBossRaidName* const g_pNTblBossRaidName = NTblBossRaidName::GetInstance();

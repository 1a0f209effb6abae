/*
 * Turns ids into the player's words. GameText and TitleText ask their string chart directly, while
 * the others take two steps: the thing's row is found by its own id, then TextOf follows a text id
 * from that row into a second chart. Nothing is kept between calls, so a result follows the charts
 * as they are at that moment.
 */
#include "data/GameText.h"

#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/MissionTables.h"
#include "data/ModeTables.h"
#include "data/NTblPartyBuff.h"
#include "data/RewardTables.h"
#include "data/SkillTables.h"
#include "data/TextTables.h"
#include "data/WorldTables.h"
#include "engine/io/Diagnostics.h"

namespace {

// Follows the id in `row` into `texts`. `what` names the text in a report.
template <class Row, class Texts>
std::string TextOf(const char* what, const Row* row, int Row::*textId, const NTblChart<Texts>* texts,
                   std::string Texts::*text = &Texts::text) {
    // An unknown thing and a negative text id both end here without a report, while id 0 still
    // goes on to the lookup. The null test has to come first because the second test reads through
    // `row`.
    if (!row || row->*textId < 0) return {};
    if (const Texts* found = texts->GetRecord(row->*textId)) return found->*text;
    // The number is the text id, not the thing's own id: if hero 7 has nameId 120 and the name
    // chart lacks 120, the report reads "hero name 120".
    engine::Report(engine::Diagnostic::Kind::MissingText, FormatText("%s %d", what, row->*textId));
    return {};
}

}  // namespace

// A call with the id alone comes here, since the template overloads need at least one value more.
// Conversions in the text are therefore left unfilled.
std::string GameText(int stringId) {
    return g_pNTblString->GetString(stringId);
}

std::string TitleText(int stringId) {
    return g_pNTblTitleString->GetString(stringId);
}

std::string HeroName(int heroId) {
    return TextOf("hero name", g_pNTblHero->GetRecord(heroId), &TblHero::nameId, g_pNTblHeroName);
}

std::string ItemName(int itemId) {
    return TextOf("item name", g_pNTblItem->GetRecord(itemId), &TblItem::nameId, g_pNTblItemName);
}

std::string SkillName(int skillId) {
    return TextOf("skill name", g_pNTblSkill->GetRecord(skillId), &TblSkill::nameId, g_pNTblSkillName);
}

// Reads the same skill row as SkillName, but through descId and another chart, so either text can
// be empty without the other.
std::string SkillDescription(int skillId) {
    return TextOf("skill description", g_pNTblSkill->GetRecord(skillId), &TblSkill::descId, g_pNTblSkillString);
}

std::string MapName(int mapId) {
    return TextOf("map name", g_pNTblMap->GetRecord(mapId), &TblMap::nameId, g_pNTblMapName);
}

std::string CaveName(int caveId) {
    return TextOf("cave name", g_pNTblCave->GetRecord(caveId), &TblCave::nameId, g_pNTblCaveName);
}

std::string MissionName(int missionId) {
    return TextOf("mission name", g_pNTblMission->GetRecord(missionId), &TblMission::nameId, g_pNTblMissionName);
}

std::string PartyBuffName(int partyBuffId) {
    return TextOf("party buff name", g_pNTblPartyBuff->GetRecord(partyBuffId), &TblPartyBuff::nameId,
                  g_pNTblPartyBuffName);
}

std::string BossRaidName(int raidId) {
    return TextOf("boss raid name", g_pNTblBossRaid->GetRecord(raidId), &TblBossRaid::nameId, g_pNTblBossRaidName);
}

std::string VipBenefits(int vipLevel) {
    return TextOf("vip benefits", g_pNTblVip->GetRecord(vipLevel), &TblVip::textId, g_pNTblVipName);
}

std::string LoadTipText(int tipId) {
    return TextOf("load tip text", g_pNTblLoadTip->GetRecord(tipId), &TblLoadTip::textId, g_pNTblLoadTipName);
}

// Title and description share one nameId and one text row; only the member pointer passed last
// tells them apart. Key 305 asks for stage 5 of chapter 3, and key 3 for the chapter itself.
std::string SingleModeTitle(int stageKey) {
    return TextOf("single mode title", g_pNTblSingleMode->GetRecord(stageKey), &TblSingleMode::nameId,
                  g_pNTblSingleModeName, &DescribedNameRow::title);
}

std::string SingleModeDescription(int stageKey) {
    return TextOf("single mode description", g_pNTblSingleMode->GetRecord(stageKey), &TblSingleMode::nameId,
                  g_pNTblSingleModeName, &DescribedNameRow::description);
}

std::string SingleMissionTitle(int missionId) {
    return TextOf("single mission title", g_pNTblSingleMission->GetRecord(missionId), &TblSingleMission::nameId,
                  g_pNTblSingleMissionName, &DescribedNameRow::title);
}

std::string SingleMissionDescription(int missionId) {
    return TextOf("single mission description", g_pNTblSingleMission->GetRecord(missionId), &TblSingleMission::nameId,
                  g_pNTblSingleMissionName, &DescribedNameRow::description);
}

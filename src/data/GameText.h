// The player's words by id, in the language whose charts are loaded.
//
//     GameText(kReceiveAll)            GameText(kMailCount, count, limit)            HeroName(hero.nID)
#pragma once

#include <string>

#include "core/Format.h"

// From NTblString. A missing id is reported on the diagnostic channel and gives the table's fallback text.
std::string GameText(int stringId);
// Likewise from NTblTitleString, which is loaded before the other charts.
std::string TitleText(int stringId);

// The text with its conversions filled by the checked formatter.
template <class First, class... Rest>
std::string GameText(int stringId, const First& first, const Rest&... rest) {
    return FormatText(GameText(stringId), first, rest...);
}
template <class First, class... Rest>
std::string TitleText(int stringId, const First& first, const Rest&... rest) {
    return FormatText(TitleText(stringId), first, rest...);
}

// The texts of things, by the thing's own id. They are empty for an unknown thing and for one whose name id is
// negative. They are also empty for a name that its chart lacks, which is reported on the diagnostic channel.
std::string HeroName(int heroId);
std::string ItemName(int itemId);
std::string SkillName(int skillId);
std::string SkillDescription(int skillId);
std::string MapName(int mapId);
std::string CaveName(int caveId);
std::string MissionName(int missionId);
std::string PartyBuffName(int partyBuffId);
std::string BossRaidName(int raidId);
std::string VipBenefits(int vipLevel);
std::string LoadTipText(int tipId);
// `stageKey` is chapter x 100 + stage, or a chapter's number.
std::string SingleModeTitle(int stageKey);
std::string SingleModeDescription(int stageKey);
std::string SingleMissionTitle(int missionId);
std::string SingleMissionDescription(int missionId);

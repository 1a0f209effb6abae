// The seeds and the runs of the rows, one pair a row, in the files named below.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/enums/eGAME_MODE.h"
#include "tests/fuzz/FuzzTarget.h"

namespace fuzz {

// FileRows.cpp
std::vector<Bytes> ChartSeeds();
void RunChart(Input input);
void RunLayout(Input input);
void RunSpriteSheet(Input input);
void RunAnimation(Input input);
void RunActionSequence(Input input);
// The fighter's action sequence, animation and sheet, played by the main player of a battle.
std::vector<Bytes> FighterActionSeeds();
void RunFighterActions(Input input);
std::vector<Bytes> FighterAnimationSeeds();
void RunFighterAnimation(Input input);
std::vector<Bytes> FighterSheetSeeds();
void RunFighterSheet(Input input);
void RunParticle(Input input);
void RunParticleGroup(Input input);
void RunMap(Input input);
// A zone file behind a byte that picks the mode that plays it.
std::vector<Bytes> ZoneSeeds();
void RunZones(Input input);
// The modes that lay out their battles by the zone file of that name, and the byte that picks one.
std::vector<eGAME_MODE> ZoneModesOf(std::string_view fileName);
std::uint8_t ZoneModeByte(eGAME_MODE mode);
void RunAi(Input input);
void RunScript(Input input);
std::vector<Bytes> SettingsSeeds();
void RunSettings(Input input);
std::vector<Bytes> ArchiveSeeds();
void RunArchive(Input input);
std::vector<Bytes> MarkupSeeds();
void RunMarkup(Input input);
std::vector<Bytes> SoundSeeds();
void RunSound(Input input);

// WebRows.cpp
std::vector<Bytes> ReplySeeds();
// The same replies with their numbers, names and lists at their limits.
std::vector<Bytes> ReplyAtTheEdgesSeeds();
void RunReply(Input input);
std::vector<Bytes> BodySeeds();
void RunBody(Input input);
std::vector<Bytes> PhotoSeeds();
void RunPhoto(Input input);

// LinkRows.cpp
std::vector<Bytes> ChatSeeds();
void RunChat(Input input);
std::vector<Bytes> FieldSeeds();
void RunFieldLink(Input input);
std::vector<Bytes> RaidLobbySeeds();
void RunRaidLobby(Input input);
std::vector<Bytes> RaidBattleSeeds();
void RunRaidBattle(Input input);
std::vector<Bytes> FieldDatagramSeeds();
void RunFieldDatagrams(Input input);
std::vector<Bytes> RaidDatagramSeeds();
void RunRaidDatagrams(Input input);

}  // namespace fuzz

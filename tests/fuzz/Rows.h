// The seeds and the runs of the rows, one pair a row, in the files named below.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/enums/eGAME_MODE.h"
#include "tests/fuzz/FuzzTarget.h"

class ChartTable;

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
// The animations whose trigger and end events screens answer: the battle's stage title, the prologue's first scene
// and the attendance calendar's stamp, each where the game plays it.
std::vector<Bytes> StageTitleAnimationSeeds();
void RunStageTitleAnimation(Input input);
std::vector<Bytes> PrologueAnimationSeeds();
void RunPrologueAnimation(Input input);
std::vector<Bytes> CheckInAnimationSeeds();
void RunCheckInAnimation(Input input);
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
void RunBattleScript(Input input);
std::vector<Bytes> SettingsSeeds();
void RunSettings(Input input);
std::vector<Bytes> ArchiveSeeds();
void RunArchive(Input input);
std::vector<Bytes> MarkupSeeds();
void RunMarkup(Input input);
std::vector<Bytes> SoundSeeds();
void RunSound(Input input);

// OfferRows.cpp
// Called as each state of the offer screens is shown, with what it shows.
using ScreenLook = std::function<void(const char* shown)>;
// What the look is told once the calendar's stamp of the day has had the time to play out.
inline constexpr char kStampedCalendar[] = "the attendance calendar after its stamp";
enum OfferScreen : unsigned { kPackages = 1, kHellGate = 2, kVipLevels = 4, kAttendance = 8 };
// Which of the shop's packages, the hell gate, the VIP levels and the attendance calendar read the chart; 0 for none.
unsigned OfferScreensOf(const ChartTable& table);
// Those screens, filled with lists of each kind from the server and shown state by state.
void ShowOfferScreens(unsigned screens, const ScreenLook& look);
std::vector<Bytes> OfferChartSeeds();
// A chart, as the chart row takes it, shown on the four screens.
void RunOfferScreens(Input input);

// WebRows.cpp
std::vector<Bytes> ReplySeeds();
// The same replies with their numbers, names and lists at their limits.
std::vector<Bytes> ReplyAtTheEdgesSeeds();
// A sample reply's seed, and its seeds at each rotation of the values at the limits.
struct RewrittenReply {
    Bytes sent;
    std::vector<Bytes> rewrites;
};
std::vector<RewrittenReply> RewrittenReplies();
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

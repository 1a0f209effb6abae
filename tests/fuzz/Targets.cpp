/*
 * Binds each row name to the function that makes its seeds and the function that runs one input,
 * in one constant table. Targets hands out the whole table, as the replay test needs to run every
 * row, and FindTarget picks one row by its name. Rows for plain file formats share the Samples
 * template, told apart by file extension; the others bring seed functions of their own.
 */
#include <algorithm>
#include <iterator>

#include "tests/fuzz/FileFields.h"
#include "tests/fuzz/Game.h"
#include "tests/fuzz/Rows.h"

namespace fuzz {
namespace {

// The sample files, and then the first of each of their number fields at each edge value.
template <const char* kExtension>
std::vector<Bytes> Samples() {
    std::vector<Bytes> seeds = SampleFiles(kExtension);
    // EdgeVariants is given the list while it holds only the sample files; its results then go
    // behind them, so the unchanged samples are run first.
    std::ranges::move(EdgeVariants(kExtension, seeds, 1), std::back_inserter(seeds));
    return seeds;
}

// Named arrays because a string literal can't be a template argument, while an array with static
// storage can; each one thus gives Samples a separate function without parameters, as the table
// needs.
constexpr char kLayouts[] = ".ngui", kSheets[] = ".nspr", kAnimations[] = ".nani", kActions[] = ".nact",
               kParticles[] = ".spar", kParticleGroups[] = ".sgpar", kMaps[] = ".nmap", kAi[] = ".nai",
               kScripts[] = ".nscr";

// A name is also the row's folder under cases/ and its test's name, so it must be unique and keep
// to letters, digits and underscores; renaming a row means renaming its folder. Seeds and runs may
// be shared: "nscr" and "battle_nscr" run the same scripts in two ways, "web_reply" and
// "web_reply_edges" run two sets of seeds in one way.
constexpr Target kTargets[] = {
    {"tbl", ChartSeeds, RunChart},
    {"tbl_offers", OfferChartSeeds, RunOfferScreens},
    {"ngui", Samples<kLayouts>, RunLayout},
    {"nspr", Samples<kSheets>, RunSpriteSheet},
    {"nani", Samples<kAnimations>, RunAnimation},
    {"nact", Samples<kActions>, RunActionSequence},
    {"fighter_nact", FighterActionSeeds, RunFighterActions},
    {"fighter_nani", FighterAnimationSeeds, RunFighterAnimation},
    {"fighter_nspr", FighterSheetSeeds, RunFighterSheet},
    {"title_nani", StageTitleAnimationSeeds, RunStageTitleAnimation},
    {"prologue_nani", PrologueAnimationSeeds, RunPrologueAnimation},
    {"checkin_nani", CheckInAnimationSeeds, RunCheckInAnimation},
    {"spar", Samples<kParticles>, RunParticle},
    {"sgpar", Samples<kParticleGroups>, RunParticleGroup},
    {"nmap", Samples<kMaps>, RunMap},
    {"nzone", ZoneSeeds, RunZones},
    {"nai", Samples<kAi>, RunAi},
    {"nscr", Samples<kScripts>, RunScript},
    {"battle_nscr", Samples<kScripts>, RunBattleScript},
    {"settings", SettingsSeeds, RunSettings},
    {"patch", ArchiveSeeds, RunArchive},
    {"markup", MarkupSeeds, RunMarkup},
    {"sound", SoundSeeds, RunSound},
    {"web_reply", ReplySeeds, RunReply},
    {"web_reply_edges", ReplyAtTheEdgesSeeds, RunReply},
    {"web_body", BodySeeds, RunBody},
    {"photo", PhotoSeeds, RunPhoto},
    {"chat", ChatSeeds, RunChat},
    {"field", FieldSeeds, RunFieldLink},
    {"raid_lobby", RaidLobbySeeds, RunRaidLobby},
    {"raid_battle", RaidBattleSeeds, RunRaidBattle},
    {"field_udp", FieldDatagramSeeds, RunFieldDatagrams},
    {"raid_udp", RaidDatagramSeeds, RunRaidDatagrams},
};

}  // namespace

// The span views the static table, so pointers to its rows stay valid for the whole run; the
// replay test keeps such pointers as its parameters.
std::span<const Target> Targets() {
    return kTargets;
}

const Target* FindTarget(std::string_view name) {
    // Compares the whole name, case included, so "nani" does not find "title_nani". An unknown
    // name gives null, by which the replay test notices a case folder without a row.
    const auto row = std::ranges::find(kTargets, name, &Target::name);
    return row == std::end(kTargets) ? nullptr : row;
}

}  // namespace fuzz

/*
 * Sorts the files of the content folder by the suffix of their names and hands each kind to the
 * function that packs it. One table ties suffixes to functions, and the sorting, the art and the
 * final loop all go by it. Art is written first and as one group, because its kinds share the
 * sheets and the actions need what the animations return. The other kinds follow in the order of
 * the table, and stale files are removed at the very end.
 */
#include "sandbox/pack/Packer.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "sandbox/pack/AiWriter.h"
#include "sandbox/pack/ChartWriter.h"
#include "sandbox/pack/FontWriter.h"
#include "sandbox/pack/Output.h"
#include "sandbox/pack/Parse.h"
#include "sandbox/pack/ScriptWriter.h"
#include "sandbox/pack/SoundWriter.h"
#include "sandbox/pack/art/ActionWriter.h"
#include "sandbox/pack/art/ParticleWriter.h"
#include "sandbox/pack/art/SheetWriter.h"
#include "sandbox/pack/battle/MapWriter.h"
#include "sandbox/pack/battle/ZoneWriter.h"
#include "sandbox/pack/layout/LayoutWriter.h"

namespace pack {
namespace {

// A row of the table sets at most one of the two functions. A row with neither has a named suffix
// constant, by which WriteArt fetches its files.
struct Writer {
    // All of a file's name from its first dot.
    std::string_view suffix;
    // Null for files that are only read by other writers, and for the art, whose kinds build on each other.
    void (*write)(const Sources&, Output&) = nullptr;
    // In place of `write`, for a kind that shows frames of sprite sheets or uses the palette.
    void (*writeWithSheets)(const Sources&, const SheetCatalogue&, Output&) = nullptr;
};

constexpr std::string_view kShapesSuffix = ".shapes.yaml";
constexpr std::string_view kSheetSuffix = ".sheet.yaml";
constexpr std::string_view kAnimationSuffix = ".animation.yaml";
constexpr std::string_view kActionsSuffix = ".actions.yaml";
constexpr std::string_view kPiecesSuffix = ".pieces.yaml";
constexpr std::string_view kLayoutSuffix = ".layout.yaml";

constexpr Writer kWriters[] = {
    {".tsv", WriteCharts},
    {".fonts.tsv", WriteFonts},
    {".sounds.tsv", WriteSounds},
    {".ai.yaml", WriteAiScripts},
    {kShapesSuffix},
    {kSheetSuffix},
    {kAnimationSuffix},
    {kActionsSuffix},
    {".particles.yaml", nullptr, WriteParticles},
    {".map.yaml", nullptr, WriteMaps},
    {".zones.yaml", WriteZoneFiles},
    {".script.yaml", WriteScripts},
    {kPiecesSuffix},
    {kLayoutSuffix},
};

const Writer& WriterOf(const std::filesystem::path& file) {
    const std::string name = file.filename();
    // "ui.fonts.tsv" gives ".fonts.tsv", which is compared whole and so never matches ".tsv". A
    // name without a dot gives an empty suffix and ends in the error below; without the min,
    // substr would throw its own exception for a start past the end.
    const std::string suffix = name.substr(std::min(name.find('.'), name.size()));
    for (const Writer& writer : kWriters) {
        if (writer.suffix == suffix) return writer;
    }
    throw PackError({file}, "no kind of content ends in \"" + suffix + "\"");
}

using SourcesBySuffix = std::map<std::string_view, Sources>;

// Everything that is made from sheets or with them.
void WriteArt(SourcesBySuffix& sources, Output& output) {
    // Looking up a suffix that has no files adds an empty list to the map, which is why the map is
    // not const here.
    const SheetCatalogue sheets(sources[kShapesSuffix], sources[kSheetSuffix]);
    WriteSheets(sheets, output);
    WriteActions(sources[kActionsSuffix], WriteAnimations(sources[kAnimationSuffix], sheets, output), output);
    WriteLayouts(sources[kLayoutSuffix], sources[kPiecesSuffix], sheets, output);
    for (const Writer& writer : kWriters) {
        const Sources& files = sources[writer.suffix];
        if (writer.writeWithSheets && !files.empty()) writer.writeWithSheets(files, sheets, output);
    }
}

// Joins the path and contents of each file whose row has no `write`, so that a renamed, added or
// edited art file changes the text. The lists must be sorted by now, or the order of the folder
// walk would change it too.
std::string ArtInputs(SourcesBySuffix& sources) {
    std::string inputs;
    for (const Writer& writer : kWriters) {
        if (writer.write) continue;
        for (const auto& file : sources[writer.suffix]) inputs += file.string() + ReadFile(file);
    }
    return inputs;
}

}  // namespace

void PackContent(const std::filesystem::path& contentDir, const std::filesystem::path& outDir) {
    SourcesBySuffix sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentDir)) {
        const bool isHidden = entry.path().filename().string().starts_with('.');
        // The key is the suffix held by the table, which lives as long as the program. A view of
        // the entry's own name would dangle after this step.
        if (entry.is_regular_file() && !isHidden) sources[WriterOf(entry.path()).suffix].push_back(entry.path());
    }
    // The folder walk has no fixed order, so sorting is what makes two runs over the same files
    // alike.
    for (auto& [suffix, files] : sources) std::sort(files.begin(), files.end());

    Output output(outDir);
    output.WriteAllUnlessCurrent("art", ArtInputs(sources), [&] { WriteArt(sources, output); });
    for (const Writer& writer : kWriters) {
        if (writer.write && !sources[writer.suffix].empty()) writer.write(sources[writer.suffix], output);
    }
    // Must stay behind every writer, since a file that is not yet packed in this run would count
    // as stale.
    output.RemoveStaleFiles();
}

}  // namespace pack

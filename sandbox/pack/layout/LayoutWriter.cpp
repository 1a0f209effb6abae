/*
 * Loads the shared pieces, then builds and writes each layout with them. A layout is either a
 * plain list of widgets or a map that can add pieces of its own. If it spells out words, their
 * sheet is written beside it.
 */
#include "sandbox/pack/layout/LayoutWriter.h"

#include <fmt/format.h>

#include "sandbox/pack/Parse.h"
#include "sandbox/pack/art/SheetWriter.h"
#include "sandbox/pack/layout/LayoutBuilder.h"

namespace pack {
namespace {

void AddPieces(const Yaml& definitions, Pieces& pieces) {
    for (const auto& [name, piece] : definitions.Entries()) {
        // Two pieces of one name fail within a layout, and also across all the shared files, which
        // are collected in one map.
        if (const auto [first, isNew] = pieces.emplace(name.Text(), piece); !isNew) {
            name.Fail(fmt::format("the piece \"{}\" is already in {}", name.Text(), first->second.Where().ToString()));
        }
    }
}

void WriteLayout(const std::filesystem::path& file, const Pieces& shared, const SheetCatalogue& sheets,
                 Output& output) {
    const Yaml source = Yaml::Load(file);
    Pieces pieces;
    if (source.IsMap()) {
        source.AllowOnly({"pieces", "widgets"});
        AddPieces(source["pieces"], pieces);
    }
    // A layout's own piece hides a shared one of the same name.
    pieces.insert(shared.begin(), shared.end());

    const std::string name = BaseName(file);
    LayoutBuilder builder(pieces, sheets, name + "_words");
    // Build has to run before Words is asked for, because it draws the frames of that sheet.
    output.Write(name + ".ngui", EncodeLayout(builder.Build(source.IsMap() ? source["widgets"] : source)), {file});
    if (!builder.Words().frames.empty()) WriteSheet(name + "_words", builder.Words(), output);
}

}  // namespace

void WriteLayouts(const Sources& layouts, const Sources& pieceFiles, const SheetCatalogue& sheets, Output& output) {
    Pieces shared;
    for (const auto& file : pieceFiles) AddPieces(Yaml::Load(file), shared);
    for (const auto& file : layouts) WriteLayout(file, shared, sheets, output);
}

}  // namespace pack

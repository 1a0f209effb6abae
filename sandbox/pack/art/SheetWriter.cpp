/*
 * Packs each sheet into a file made of a frame table and an embedded PNG. WriteSheet lays out the
 * atlas, writes the table from it, and passes both to Output along with a function that draws the
 * image, so the costly drawing can be skipped.
 */
#include "sandbox/pack/art/SheetWriter.h"

#include <cmath>

#include "sandbox/pack/art/Atlas.h"

namespace pack {
namespace {

constexpr int kBodyCell = 1;
constexpr int kLyingCell = 2;

// A cell belongs to an area that holds its middle. The first area has the first value.
void WriteGrid(ByteWriter& out, const SheetFrame& frame, const std::optional<engine::Rect>& first,
               const std::optional<engine::Rect>& second) {
    out.U8(first || second);
    // Cut slices and gaps have a cell size of 0 and no areas. They must leave here, since a step
    // of 0 would never end the loops below.
    if (!first && !second) return;
    const int side = frame.cellSize;
    out.U8(side);
    // Cells go column by column, top to bottom. The last one may reach past the edge: a width of
    // 30 with cells of 12 gives columns at 0, 12 and 24, the last with its middle at 30.
    for (int x = 0; x < frame.width; x += side) {
        for (int y = 0; y < frame.height; y += side) {
            const engine::Vec2 middle = engine::Rect(x, y, side, side).center();
            out.U8(first && first->contains(middle) ? kBodyCell : second && second->contains(middle) ? kLyingCell : 0);
        }
    }
}

// Everything between the image's name and the image.
Bytes FrameTable(const Sheet& sheet, const Atlas& atlas) {
    const SheetFrame gap;
    // Frames at 0 and 3 give a count of 4; indices 1 and 2 are written from the empty gap frame,
    // so positions in the table match the indices.
    const int count = sheet.frames.empty() ? 0 : sheet.frames.rbegin()->first + 1;
    ByteWriter table, points;
    table.U16(count);
    for (int index = 0; index < count; ++index) {
        const auto found = sheet.frames.find(index);
        const SheetFrame& frame = found != sheet.frames.end() ? found->second : gap;
        // The gap is recognised by its address, because the atlas is asked only about frames of
        // the sheet.
        const Atlas::Spot spot = &frame != &gap ? atlas.SpotOf(frame) : Atlas::Spot();
        table.U16(spot.x).U16(spot.y).U16(frame.width).U16(frame.height);
        table.U16(std::lround(frame.pivot.x)).U16(std::lround(frame.pivot.y));
        WriteGrid(table, frame, frame.body, frame.lying);
        WriteGrid(table, frame, frame.attack, std::nullopt);

        // Points are gathered apart, as they follow the whole table. Every index adds at least its
        // flag, gaps included, which keeps the two parts in step.
        points.U8(!frame.points.empty());
        if (!frame.points.empty()) points.I32(std::ssize(frame.points));
        for (const engine::Vec2 point : frame.points) points.I32(std::lround(point.x)).I32(std::lround(point.y));
    }
    return table.I32(true).Raw(points.Data()).Data();
}

Bytes SheetFile(const Bytes& frameTable, const Bytes& image) {
    // An embedded image needs no name.
    return ByteWriter().U16(0).Raw(frameTable).I32(std::ssize(image)).Raw(image).Data();
}

}  // namespace

void WriteSheet(const std::string& name, const Sheet& sheet, Output& output) {
    const Atlas atlas(sheet);
    const Bytes table = FrameTable(sheet, atlas);
    // Whatever can change the image must show up in this text, or a stale file would count as
    // current. The table brings sizes and atlas positions, the SVG the content.
    std::string inputs(table.begin(), table.end());
    for (const auto& [index, frame] : sheet.frames) inputs += frame.svg;
    // Captures the table and the atlas by reference, so it has to run before this function
    // returns.
    const auto draw = [&] { return SheetFile(table, atlas.DrawPng()); };
    output.WriteUnlessCurrent(name + ".nspr", inputs, draw, sheet.place);
}

void WriteSheets(const SheetCatalogue& sheets, Output& output) {
    for (const auto& [name, sheet] : sheets.Sheets()) WriteSheet(name, sheet, output);
}

}  // namespace pack

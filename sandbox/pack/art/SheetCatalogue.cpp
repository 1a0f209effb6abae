/*
 * Builds every sprite sheet in memory: sizes, pivots, areas and finished SVG documents for the
 * frames. The constructor loads the shapes first, because AddFrames needs the palette and
 * ReadFrame needs Draw, then adds the frames of one recipe after another. ReadFrame converts
 * drawing coordinates to pixels through a single transform, and Cut may split its result into
 * slices. Recipes of the same name share one sheet, where a frame index can be taken just once.
 */
#include "sandbox/pack/art/SheetCatalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "sandbox/pack/Parse.h"

using engine::Rect;
using engine::Vec2;

namespace pack {
namespace {

constexpr int kMaxFrameSide = 2040;
// The sheet writer stores the last index plus one in 16 bits, so 65534 is the highest index whose
// count still fits.
constexpr int kMaxFrameIndex = UINT16_MAX - 1;
constexpr int kDefaultCellSize = 12;

// A sheet may give these to all its frames.
const Keys kFrameKeys = {"size", "box", "pivot", "scale", "svg", "cell", "body", "lying", "attack", "points"};

Rect ReadRect(const Yaml& rect) {
    const std::vector<float> numbers = rect.Floats(4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// The part of the drawing that the frame shows, and the pivot that goes with the way it was given.
std::pair<Rect, Vec2> ReadView(const Settings& settings) {
    // The maps are searched one by one, nearest first, so that a frame's own size beats a box from
    // its sheet. Looking up "box" across the whole chain first would turn that round.
    for (const Yaml& map : settings.Maps()) {
        // With a box the pivot is the drawing's origin: a box of [-10, -20, 20, 40] at scale 1
        // puts it at (10, 20) in the frame. With a size it is the middle.
        if (const Yaml box = map["box"]) return {ReadRect(box), {}};
        if (const Yaml size = map["size"]) {
            const Vec2 corner = Variables().Point(size);
            return {{0, 0, corner.x, corner.y}, corner / 2};
        }
    }
    settings.Maps().front().Fail("a frame needs a size or a box");
}

// Where the slices along one side begin and end.
std::vector<int> CutLines(int length, int corner) {
    // A length of 40 with a corner of 10 gives 0, 10, 30, 40, so slices of 10, 20 and 10. Without
    // a corner the side stays whole.
    return corner > 0 ? std::vector{0, corner, length - corner, length} : std::vector{0, length};
}

// The slices of a plate, row by row. The first takes the drawing's name.
std::vector<SheetFrame> Cut(const SheetFrame& whole, Vec2 corner) {
    // x needs a corner of at least one pixel, but y may be 0, which gives a single row of three
    // slices instead of nine.
    if (corner.x < 1 || 2 * corner.x >= whole.width || 2 * corner.y >= whole.height) {
        throw PackError(whole.place, "the corners must leave a middle between them");
    }
    const std::vector<int> xs = CutLines(whole.width, static_cast<int>(corner.x));
    const std::vector<int> ys = CutLines(whole.height, static_cast<int>(corner.y));
    // Removes the outer svg element that ReadFrame put around the drawing, so that each slice can
    // wrap it in one of its own size.
    const std::size_t start = whole.svg.find('>') + 1;
    const std::string drawing = whole.svg.substr(start, whole.svg.rfind('<') - start);

    std::vector<SheetFrame> slices;
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
            // A slice gets no pivot, areas, points or cell size from the whole frame.
            SheetFrame& slice = slices.emplace_back();
            slice.place = whole.place;
            slice.width = xs[column + 1] - xs[column];
            slice.height = ys[row + 1] - ys[row];
            // Each slice holds the entire drawing, shifted so that its own part falls inside the
            // document's bounds.
            slice.svg = fmt::format(R"svg(<svg width="{}" height="{}"><g transform="translate({} {})">{}</g></svg>)svg",
                                    slice.width, slice.height, -xs[column], -ys[row], drawing);
        }
    }
    slices.front().name = whole.name;
    slices.front().sliceCount = static_cast<int>(slices.size());
    return slices;
}

}  // namespace

int Sheet::IndexOf(std::string_view frame, const Place& asker) const {
    for (const auto& [index, candidate] : frames) {
        // Frames are tried by rising index and the first match wins, so a frame named "3" at index
        // 1 is found before the frame at index 3.
        if (candidate.name == frame || std::to_string(index) == frame) return index;
    }
    throw PackError(asker, fmt::format("the sheet of {} has no frame \"{}\"", place.ToString(), frame));
}

SheetCatalogue::SheetCatalogue(const Sources& shapeFiles, const Sources& sheetFiles) : m_Shapes(shapeFiles) {
    for (const Recipe& recipe : ReadRecipes(sheetFiles, kFrameKeys + Keys{"frames"})) AddFrames(recipe);
}

const Sheet& SheetCatalogue::Get(std::string_view name, const Place& asker) const {
    const auto found = m_Sheets.find(name);
    if (found == m_Sheets.end()) throw PackError(asker, fmt::format("there is no sheet \"{}\"", name));
    return found->second;
}

// Several features may each add frames of their own to one sheet.
void SheetCatalogue::AddFrames(const Recipe& recipe) {
    // If the sheet exists, emplace returns it unchanged, with its earlier frames and the place of
    // its first recipe.
    Sheet& sheet = m_Sheets.emplace(recipe.name, Sheet{{}, recipe.Where()}).first->second;
    const Variables sheetVariables = recipe.settings.With(Palette());
    const Yaml frames = recipe.settings["frames"];
    // A recipe without a list of frames is itself the one frame, at index 0 and without a name.
    if (!frames) {
        if (!sheet.frames.emplace(0, ReadFrame(recipe.settings, sheetVariables)).second) {
            throw PackError(recipe.Where(), "the sheet already has a frame 0");
        }
        return;
    }

    int index = 0;
    for (const Yaml& entry : frames.Items()) {
        entry.AllowOnly(kFrameKeys + Keys{"at", "name", "with", "cut"});
        // Without "at" an entry continues after the previous one. An entry at 4 that is cut into
        // nine slices fills 4 to 12, and the next entry starts at 13.
        index = entry["at"].Int(index);
        if (index < 0 || index > kMaxFrameIndex) entry.Fail("no frame can have this index");
        Variables variables(&sheetVariables);
        variables.Add(entry["with"]);
        // The entry is laid over the sheet's settings, so it inherits whatever frame keys it does
        // not give.
        SheetFrame frame = ReadFrame(recipe.settings.Under(entry), variables);
        frame.name = entry["name"].Text("");
        // The corners are compared with the finished frame, so "cut" is in pixels and is not
        // scaled.
        for (const SheetFrame& part : entry["cut"] ? Cut(frame, variables.Point(entry["cut"])) : std::vector{frame}) {
            if (const auto [first, isNew] = sheet.frames.emplace(index++, part); !isNew) {
                entry.Fail(
                    fmt::format("frame {} is already drawn in {}", first->first, first->second.place.ToString()));
            }
        }
    }
}

SheetFrame SheetCatalogue::ReadFrame(const Settings& settings, const Variables& outer) const {
    const auto [view, usualPivot] = ReadView(settings);
    const float scale = settings["scale"].Float(1);
    // Brings the corner of the view to the frame's top-left and applies the scale. Pivot, points,
    // areas and drawing all go through it, which keeps them aligned.
    const auto toPixels = engine::Transform::scaling(scale, scale) * engine::Transform::translation(-view.origin);

    SheetFrame frame;
    frame.place = settings.Maps().front().Where();
    // A box of [10, 20, 30, 40] at scale 2 gives a frame of 60 by 80 pixels.
    frame.width = static_cast<int>(std::lround(view.size.width * scale));
    frame.height = static_cast<int>(std::lround(view.size.height * scale));
    const int shortSide = std::min(frame.width, frame.height);
    if (shortSide < 1 || std::max(frame.width, frame.height) > kMaxFrameSide) {
        throw PackError(frame.place, fmt::format("a frame's sides are 1 to {} pixels", kMaxFrameSide));
    }
    const Vec2 pivot = toPixels.apply(settings["pivot"] ? outer.Point(settings["pivot"]) : usualPivot);
    frame.pivot = {std::round(pivot.x), std::round(pivot.y)};
    for (const Yaml& point : settings["points"].Items()) frame.points.push_back(toPixels.apply(outer.Point(point)));

    // The check above guarantees a short side of at least 1; otherwise the upper bound could fall
    // below the lower one, which std::clamp does not allow. The cap of 127 holds however large the
    // frame is.
    frame.cellSize = std::clamp(settings["cell"].Int(kDefaultCellSize), 1, std::min<int>(shortSide, INT8_MAX));
    const auto readArea = [&](const Yaml& area) -> std::optional<Rect> {
        // A list is a rectangle in drawing coordinates. Plain true means the whole frame, while
        // false or a missing key means no area.
        if (area.IsList()) return toPixels.apply(ReadRect(area));
        return area.Bool(false) ? std::optional(Rect(0, 0, frame.width, frame.height)) : std::nullopt;
    };
    frame.body = readArea(settings["body"]);
    frame.lying = readArea(settings["lying"]);
    frame.attack = readArea(settings["attack"]);

    Variables variables(&outer);
    // The drawing can use its own size as "$w" and "$h". These are drawing units before scaling,
    // because the matrix below scales the result.
    variables.Set("w", fmt::to_string(view.size.width));
    variables.Set("h", fmt::to_string(view.size.height));
    frame.svg = fmt::format(R"svg(<svg width="{}" height="{}"><g transform="matrix({} 0 0 {} {} {})">{}</g></svg>)svg",
                            frame.width, frame.height, scale, scale, toPixels.tx, toPixels.ty,
                            m_Shapes.Draw(settings["svg"], variables));
    return frame;
}

}  // namespace pack

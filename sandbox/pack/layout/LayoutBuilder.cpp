/*
 * Turns the YAML widgets of a layout into a tree of elements with final positions. Build sends the
 * top entries to Add, which reads one widget, calls itself for the children with that widget's
 * size as their parent, and then has Arrange place them. The readers run in a fixed order, because
 * later ones use the type and size that earlier ones stored in the element. Tags and drawn words
 * collect in the builder during the walk, and Build does not empty them, so a second call would
 * still see those of the first.
 */
#include "sandbox/pack/layout/LayoutBuilder.h"

#include <fmt/format.h>

#include <cmath>

#include "core/Containers.h"
#include "core/DesignSize.h"
#include "sandbox/pack/art/Lettering.h"

using engine::Size;
using engine::Vec2;

namespace pack {
namespace {

// The game passes by whatever has a negative tag when it searches and copies, so a widget that it never asks for still
// needs one: this is far above all that it does ask for.
constexpr int kUnnamedTag = 5'000'000;
// The top level is depth 0, so a widget at depth 32 still passes and one at 33 fails. Without a
// limit, a piece that holds itself would recurse until the stack ran out.
constexpr int kMaxDepth = 32;
constexpr char kDefaultSheet[] = "ui_lobby_new";
constexpr char kDefaultDigitSheet[] = "ui_digits";
constexpr int kDefaultFontSize = 22;
constexpr engine::Color3 kDefaultTextColor{246, 241, 228};

// Each list is in the order of the game's own numbers.
const Keys kSpots = {"top_left", "top",         "top_right", "left",        "center",
                     "right",    "bottom_left", "bottom",    "bottom_right"};
const Keys kFits = {"none",          "cover",   "cover_centered", "screen",        "screen_width",
                    "screen_height", "stretch", "stretch_width",  "stretch_height"};
const Keys kGaugeSides = {"left", "right", "bottom", "top", "clock"};
const Keys kScrollDirections = {"horizontal", "vertical", "both"};
const Keys kDigitAligns = {"left", "center", "right"};

// The casts hold only while kSpots and Spot list the nine points in the same order.
Spot ReadSpot(const Value& value, Spot fallback) {
    return static_cast<Spot>(value.OneOf(kSpots, static_cast<int>(fallback)));
}

// `first + 1` must stay below `count`. A box of [10, 20, 300, 40] gives (10, 20) from index 0, its
// `at`, and (300, 40) from index 2, its `size`.
Vec2 ReadPair(const Value& value, std::size_t count = 2, std::size_t first = 0) {
    const std::vector<float> numbers = value.Floats(count);
    return {numbers[first], numbers[first + 1]};
}

// `box` is `at` and `size` in one.
std::optional<Vec2> ReadPartOfBox(const Description& widget, std::string_view key, std::size_t first) {
    const auto [part, box] = widget.Either(key, "box");
    if (part) return ReadPair(part);
    return box ? std::optional(ReadPair(box, 4, first)) : std::nullopt;
}

// A side of 0 or less is that much shorter than the parent's. A picture is scaled to the size that is asked for.
void ReadSize(const Description& widget, Size parent, Element& element) {
    // With neither `size` nor `box` both sides count as 0, which makes the widget as large as its
    // parent. In a parent 1000 wide, a width of -40 gives 960.
    const std::optional<Vec2> asked = ReadPartOfBox(widget, "size", 2);
    const Vec2 sides = asked.value_or(Vec2());
    const Size size(sides.x > 0 ? sides.x : parent.width + sides.x, sides.y > 0 ? sides.y : parent.height + sides.y);
    if (!element.picture) {
        element.size = size;
    } else if (asked) {
        // The element keeps the picture's own size and only its scale changes: a picture of 100 by
        // 50 asked to be 200 by 50 gets the scale (2, 1). Without an asked size it is shown as
        // large as it was drawn.
        element.scale = {size.width / element.size.width, size.height / element.size.height};
    }
    // Multiplied in, so that `scale` comes on top of the stretch worked out above.
    element.scale *= widget["scale"].Float(1);
}

void ReadPlace(const Description& widget, const Value& entry, Unplaced& child) {
    const Value pin = widget["pin"];
    // `in` wins over `pin`, so a widget can be aligned to one spot by the game and still be
    // measured from another here.
    child.in = ReadSpot(widget["in"], ReadSpot(pin, Spot::TopLeft));
    child.at = ReadPartOfBox(widget, "at", 0).value_or(Vec2());
    if (const Value move = widget["move"]) {
        if (!entry.yaml["repeat"]) move.yaml.Fail("only a repeated widget moves");
        // The offset grows with the repeat's variable `i`: a move of [0, 50] shifts the copy whose
        // `i` is 2 by (0, 100).
        child.shift = ReadPair(move) * std::stof(*entry.scope->variables.Find("i"));
    }
    // The game aligns in world space, which only agrees with a scaled parent when the anchor is at the pin.
    const auto [anchor, pinned] = widget.Either("anchor", "pin");
    child.element.anchor = AnchorOf(ReadSpot(anchor ? anchor : pinned, Spot::BottomLeft));
    // Moves the spots up by one to leave 0 for a widget without a pin: "top_left" becomes 1 and
    // "bottom_right" 9.
    child.element.align = pin.OneOf(kSpots, -1) + 1;
}

// Without `columns` or `flow` there is no flow, and Arrange then puts each child into its own
// spot.
std::optional<Flow> ReadFlow(const Description& widget) {
    const auto [columns, flow] = widget.Either("columns", "flow");
    if (!columns && !flow) return std::nullopt;
    // The index of the word doubles as the column count: "row" is 0, a row of any length, and
    // "column" is 1.
    return Flow{columns ? columns.Int() : flow.OneOf({"row", "column"}, 0), widget["gap"].Float(0),
                ReadSpot(widget["pack"], Spot::TopLeft)};
}

// A missing outline and the word "none" mean the same. The alpha of a given color is dropped.
std::optional<engine::Color3> ReadOutline(const Description& widget) {
    const Value outline = widget["outline"];
    return outline.Text("none") == "none" ? std::nullopt : std::optional(outline.Color().rgb());
}

// An absent frame becomes -1, the value that Element::Picture also starts with for "no frame".
int IndexIn(const Sheet& sheet, const Value& frame) {
    return frame ? sheet.IndexOf(frame.Text(), frame.yaml.Where()) : -1;
}

}  // namespace

std::vector<Element> LayoutBuilder::Build(const Yaml& widgets) {
    // Add compares files with m_Entry, so it has to name the layout's file before the first entry
    // is read.
    m_Entry = m_Words.place = widgets.Where();
    std::vector<Unplaced> children;
    try {
        ForEachEntry({widgets, std::make_shared<Scope>(&m_Sheets.Palette())},
                     [&](const Value& entry) { Add(entry, kDesignSize, 0, children); });
    } catch (const PackError& error) {
        // An error that already names the layout's file goes out as it is. One from a shared piece
        // would name just the piece's file, so it is wrapped with the layout entry that was being
        // built. That entry is still in m_Entry, because an exception skips the line in Add that
        // restores it.
        if (std::string_view(error.what()).starts_with(m_Entry.file.string())) throw;
        throw PackError(m_Entry, fmt::format("in a piece: {}", error.what()));
    }
    return Arrange(std::move(children), kDesignSize, std::nullopt);
}

void LayoutBuilder::Add(const Value& entry, Size parent, int depth, std::vector<Unplaced>& siblings) {
    const Place outerEntry = m_Entry;
    // Inside a piece from another file m_Entry stays at the layout's own widget that led there, so
    // errors and tags can point to a line of the layout.
    if (entry.yaml.Where().file == m_Entry.file) m_Entry = entry.yaml.Where();
    if (depth > kMaxDepth) entry.yaml.Fail("the piece holds itself");

    // A widget that is left out takes its children with it and claims no tag.
    if (const Description widget(entry, m_Pieces, m_Sheets.Palette()); !widget.IsLeftOut()) {
        if (widget.Type() == WidgetType::Mask && depth == 0) entry.yaml.Fail("a mask cannot be at the top level");
        Unplaced child;
        Element& element = child.element;
        // ReadCommon goes first: it sets the type that ReadOwnSettings switches on, and the
        // picture and its size that ReadSize scales from.
        ReadCommon(widget, element);
        ReadOwnSettings(widget, element);
        ReadSize(widget, parent, element);
        ReadPlace(widget, entry, child);

        std::vector<Unplaced> children;
        // Children are measured against the size before scaling. In a picture of 100 by 50 shown
        // at twice its size, they are still laid out in 100 by 50.
        widget.ForEachChild([&](const Value& inner) { Add(inner, element.size, depth + 1, children); });
        // Placing waits until all the children are read, since a flow needs every size to work out
        // its rows and columns.
        element.children = Arrange(std::move(children), element.size, ReadFlow(widget));
        siblings.push_back(std::move(child));
    }
    m_Entry = outerEntry;
}

void LayoutBuilder::ReadCommon(const Description& widget, Element& element) {
    element.type = widget.Type();
    element.tag = widget.Tag().value_or(kUnnamedTag);
    if (widget.Tag()) {
        // The first user of a tag is remembered, so the error can name its line. A piece used
        // twice with one fixed tag fails here too. Widgets without a tag are not entered, which
        // lets them share kUnnamedTag.
        if (const auto [first, isNew] = m_Tags.emplace(element.tag, m_Entry); !isNew) {
            throw PackError(m_Entry, fmt::format("tag {} is already used in line {}", element.tag, first->second.line));
        }
    }
    element.visible = !widget["hidden"].Bool(false);
    element.takesTouch = widget["touch"].Bool(element.type == WidgetType::Button || element.type == WidgetType::Scroll);
    element.flipped = widget["flip"].Bool(false);
    element.clips = widget["clip"].Bool(element.type == WidgetType::Scroll);
    element.rotation = widget["rotate"].Float(0);
    element.opacity = widget["opacity"].Int(engine::kOpaque);
    element.resize = widget["fit"].OneOf(kFits, 0);
    element.followsScreen = widget["follow"].Bool(false);
    if (const Value fill = widget["fill"]) element.fill = fill.Color();

    // On a pane, words that are not empty win over a `frame`. On the other types `words` has no
    // effect here.
    if (element.type == WidgetType::Pane && !widget["words"].Text("").empty()) {
        ReadWords(widget, element);
    } else if (widget["frame"]) {
        ReadPicture(widget, element);
    }
}

void LayoutBuilder::ReadPicture(const Description& widget, Element& element) const {
    const std::string name = widget["sheet"].Text(kDefaultSheet);
    const Sheet& sheet = m_Sheets.Get(name, m_Entry);
    element.picture = {name + ".nspr", IndexIn(sheet, widget["frame"]), IndexIn(sheet, widget["disabled"])};
    // The caller has checked that `frame` is given, so the index is not the -1 of an absent one.
    const SheetFrame& frame = sheet.frames.at(element.picture->frame);
    element.size = {frame.width, frame.height};
}

void LayoutBuilder::ReadWords(const Description& widget, Element& element) {
    const std::string words = widget["words"].Text();
    const SheetFrame frame =
        DrawWords(words, widget["font"].Float(kDefaultFontSize), ReadTextColor(widget), ReadOutline(widget), m_Entry);
    // Frames are numbered in the order in which they are drawn, from 0. Nothing is removed from
    // the sheet, so its size is the next free index. The same words spelled out twice take two
    // frames.
    const int index = static_cast<int>(m_Words.frames.size());
    m_Words.frames.emplace(index, frame);
    element.picture = {m_WordsSheetName + ".nspr", index};
    element.size = {frame.width, frame.height};
}

void LayoutBuilder::ReadOwnSettings(const Description& widget, Element& element) const {
    switch (element.type) {
        case WidgetType::Gauge: element.direction = widget["from"].OneOf(kGaugeSides, 0); break;
        case WidgetType::Digits: {
            const std::string sheet = widget["sheet"].Text(kDefaultDigitSheet);
            // The sheet is looked up here but not used further: the element keeps just its file
            // name.
            m_Sheets.Get(sheet, m_Entry);
            element.digitSheet = sheet + ".nspr";
            // The fallbacks in this switch are indexes into the lists above: 1 is "center" here
            // and "vertical" for a scroll, and 0 is "left" for a gauge.
            element.digitAlign = widget["align"].OneOf(kDigitAligns, 1);
            element.digitSpacing = widget["spacing"].Float(0);
            element.timesSign = widget["times"].Bool(false);
            break;
        }
        case WidgetType::Text:
            element.lettering = {widget["font"].Int(kDefaultFontSize),
                                 static_cast<int>(ReadSpot(widget["align"], Spot::Center)),
                                 ReadTextColor(widget),
                                 ReadOutline(widget),
                                 widget["wrap"].Bool(false),
                                 widget["shrink"].Bool(false)};
            break;
        case WidgetType::Scroll: element.direction = widget["direction"].OneOf(kScrollDirections, 1); break;
        case WidgetType::Plate:
            if (widget["slices"]) element.slices = ReadSlices(widget);
            break;
        case WidgetType::Pane:
        case WidgetType::Button:
        case WidgetType::Mask: break;
    }
}

Element::Slices LayoutBuilder::ReadSlices(const Description& widget) const {
    constexpr int kThreeAcross = 0, kNine = 2;
    const std::string name = widget["sheet"].Text(kDefaultSheet);
    const Sheet& sheet = m_Sheets.Get(name, m_Entry);
    const int first = IndexIn(sheet, widget["slices"]);
    const int count = sheet.frames.at(first).sliceCount;
    if (count == 0) widget["slices"].yaml.Fail("this frame is not the first of a cut drawing");

    Element::Slices slices{name + ".nspr"};
    slices.kind = count == SizeOf(slices.frames) ? kNine : kThreeAcross;
    // The parts of a cut drawing are taken as consecutive frames. With three parts from frame 12
    // on, the list is 12, 13, 14 and then six times -1.
    for (int i = 0; i < SizeOf(slices.frames); ++i) slices.frames[i] = i < count ? first + i : -1;
    return slices;
}

engine::Color3 LayoutBuilder::ReadTextColor(const Description& widget) const {
    return widget["color"] ? widget["color"].Color().rgb() : kDefaultTextColor;
}

}  // namespace pack

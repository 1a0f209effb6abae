/*
 * Works out where widgets lie and converts the result from y down to the y up of an element.
 * Arrange gives each child a cell, which is the whole parent or a place in a grid from CellsOf,
 * and CornerIn then finds the child's corner in that cell. Sizes are the shown ones, with the
 * scale applied.
 */
#include "sandbox/pack/layout/Placement.h"

#include <algorithm>
#include <numeric>

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace pack {
namespace {

constexpr int kSpotsPerRow = 3;

// With y down.
Vec2 FractionsOf(Spot spot) {
    // Right is 5, so column 2 and row 1, which halve to (1, 0.5).
    const int index = static_cast<int>(spot);
    return Vec2(index % kSpotsPerRow, index / kSpotsPerRow) / 2;
}

// The top-left corner of a box of `size` in that spot of `area`.
Vec2 CornerIn(const Rect& area, Size size, Spot spot, Vec2 at) {
    const Vec2 fractions = FractionsOf(spot);
    // At the right and bottom edges `at` counts inwards. A box 20 wide at the right of an area 100
    // wide, with an `at.x` of 5, starts at 75.
    return area.origin + Vec2((area.size.width - size.width) * fractions.x + (fractions.x == 1 ? -at.x : at.x),
                              (area.size.height - size.height) * fractions.y + (fractions.y == 1 ? -at.y : at.y));
}

// Each column is as wide as its widest child, and each row as high as its highest.
std::vector<Rect> CellsOf(const std::vector<Unplaced>& children, Size parent, const Flow& flow) {
    if (children.empty()) return {};
    const std::size_t columns = flow.columns > 0 ? flow.columns : children.size();
    // The row count is rounded up: 7 children in 3 columns need 3 rows.
    std::vector<float> widths(columns), heights((children.size() + columns - 1) / columns);
    for (std::size_t i = 0; i < children.size(); ++i) {
        widths[i % columns] = std::max(widths[i % columns], children[i].ShownSize().width);
        heights[i / columns] = std::max(heights[i / columns], children[i].ShownSize().height);
    }
    const auto startOf = [&](const std::vector<float>& lengths, std::size_t index) {
        return std::accumulate(lengths.begin(), lengths.begin() + index, index * flow.gap);
    };
    // startOf counts a gap after every length, so the last one is taken off. Widths of 50 and 30
    // with a gap of 10 make 90.
    const Size block(startOf(widths, widths.size()) - flow.gap, startOf(heights, heights.size()) - flow.gap);
    const Vec2 corner = CornerIn({{}, parent}, block, flow.pack, {});

    std::vector<Rect> cells;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::size_t column = i % columns, row = i / columns;
        cells.emplace_back(corner + Vec2(startOf(widths, column), startOf(heights, row)),
                           Size(widths[column], heights[row]));
    }
    return cells;
}

}  // namespace

Vec2 AnchorOf(Spot spot) {
    const Vec2 fractions = FractionsOf(spot);
    return {fractions.x, 1 - fractions.y};
}

Size Unplaced::ShownSize() const {
    return {element.size.width * element.scale.x, element.size.height * element.scale.y};
}

std::vector<Element> Arrange(std::vector<Unplaced> children, Size parent, const std::optional<Flow>& flow) {
    const std::vector<Rect> cells =
        flow ? CellsOf(children, parent, *flow) : std::vector<Rect>(children.size(), Rect({}, parent));
    std::vector<Element> elements;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Unplaced& child = children[i];
        const Size size = child.ShownSize();
        // In a flow `pack` also aligns each child within its cell, and the child's `in` is
        // ignored. Its `at` and `shift` still apply.
        const Vec2 corner = CornerIn(cells[i], size, flow ? flow->pack : child.in, child.at) + child.shift;
        const Vec2 anchor = child.element.anchor;
        // The position is that of the anchor point. With a parent 100 high, a corner at 10, a
        // height of 20 and an anchor at the bottom, y is 70.
        child.element.position = {corner.x + size.width * anchor.x,
                                  parent.height - corner.y - size.height * (1 - anchor.y)};
        elements.push_back(std::move(child.element));
    }
    return elements;
}

}  // namespace pack

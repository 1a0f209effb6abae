// Turns where a layout wants its widgets into positions. Layouts measure from the top left, with y down.
#pragma once

#include <vector>

#include "sandbox/pack/layout/Element.h"

namespace pack {

// One of the nine points of a box, numbered row by row from the top left.
enum class Spot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// As fractions of the box, with y up.
engine::Vec2 AnchorOf(Spot spot);

struct Unplaced {
    // The room that it takes in its parent.
    engine::Size ShownSize() const;

    Element element;
    // The widget is put into this spot of its parent, and then moved away from the edges by `at`.
    Spot in = Spot::TopLeft;
    engine::Vec2 at;
    // Added last, whatever the spot: right and down.
    engine::Vec2 shift;
};

// Children that stand one after another instead of each in its own spot.
struct Flow {
    // 1 makes a column, and 0 a row of any length.
    int columns = 0;
    float gap = 0;
    // Where the whole block lies in the parent.
    Spot pack = Spot::TopLeft;
};

std::vector<Element> Arrange(std::vector<Unplaced> children, engine::Size parent, const std::optional<Flow>& flow);

}  // namespace pack

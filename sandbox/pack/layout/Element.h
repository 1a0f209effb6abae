// One widget of a layout, as the ".ngui" file stores it: y points up, and nothing is relative any more.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "sandbox/pack/ByteWriter.h"

namespace pack {

enum class WidgetType { Pane, Button, Gauge, Digits, Text, Scroll, Plate, Mask };

struct Element {
    struct Picture {
        std::string sheet;
        int frame = -1;
        int disabledFrame = -1;
    };
    struct Slices {
        std::string sheet;
        int kind = 0;
        std::array<int, 9> frames{};
    };
    struct Lettering {
        int size = 0;
        int align = 0;
        engine::Color3 color;
        std::optional<engine::Color3> outline;
        bool wraps = false;
        bool shrinks = false;
    };

    WidgetType type = WidgetType::Pane;
    int tag = 0;
    bool visible = true;
    bool takesTouch = false;
    bool flipped = false;
    bool clips = false;
    engine::Vec2 position;
    engine::Vec2 anchor;
    engine::Vec2 scale{1, 1};
    // That of the picture, when there is one.
    engine::Size size;
    std::optional<Picture> picture;
    std::optional<engine::Color4> fill;
    float rotation = 0;
    int align = 0;
    int resize = 0;
    int opacity = engine::kOpaque;
    bool followsScreen = false;

    // Each of these belongs to one or two of the types.
    int direction = 0;
    std::string digitSheet;
    int digitAlign = 0;
    float digitSpacing = 0;
    bool timesSign = false;
    Lettering lettering;
    std::optional<Slices> slices;

    std::vector<Element> children;
};

// A whole file, in the newest version of the format.
Bytes EncodeLayout(const std::vector<Element>& elements);

}  // namespace pack

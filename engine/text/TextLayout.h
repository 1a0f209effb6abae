// Breaks text into lines and places its letters.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Font;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

struct TextFormat {
    float fontSize = 12;
    // A width or height of 0 follows the text.
    Size dimensions;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
};

struct PlacedLetter {
    char32_t character = 0;
    // On the baseline, from the bottom-left corner of the layout.
    Vec2 pen;
};

struct TextLayout {
    // One for every character but the newline.
    std::vector<PlacedLetter> letters;
    Size size;
    int lineCount = 0;
};

// Such a character, a carriage return for instance, counts as a letter but takes no room and shows nothing.
constexpr bool IsControl(char32_t character) {
    return character < U' ';
}

TextLayout LayOutText(std::u32string_view text, Font& font, const TextFormat& format);

}  // namespace engine

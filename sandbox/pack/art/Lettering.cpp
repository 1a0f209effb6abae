/*
 * Turns a line of text into SVG paths from the outlines of an installed font, so that whatever
 * draws the result needs no font. LettersPath centres the line on the origin, and DrawWords
 * measures it with the same advances, sizes a frame to it and moves the origin to the middle of
 * that frame.
 */
#include "sandbox/pack/art/Lettering.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/text/Font.h"
#include "sandbox/pack/FontWriter.h"
#include "sandbox/pack/art/SheetCatalogue.h"

namespace pack {
namespace {

// Fractions of the font size.
constexpr float kBaselineBelowMiddle = 0.36f;
constexpr float kFrameHeight = 1.3f;

// In pixels, unlike the fractions above.
constexpr float kOutlineWidth = 2;

engine::Font& LetteringFont(const Place& place) {
    // Opened at the first call and kept for all later ones.
    static const auto font = engine::Font::open(FindInstalledFont("NotoSans-Bold.ttf DejaVuSans-Bold.ttf", place));
    if (!font) throw PackError(place, "the font for lettering cannot be read");
    return *font;
}

float WidthOf(std::string_view text, float fontSize, const Place& place) {
    float width = 0;
    for (const char letter : text) width += LetteringFont(place).getAdvance(letter) * fontSize;
    return width;
}

std::string Hex(engine::Color3 color) {
    return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

}  // namespace

std::string LettersPath(std::string_view text, float fontSize, const Place& place) {
    constexpr char kCommandByPoints[] = " LQC";
    engine::Font& font = LetteringFont(place);
    engine::Vec2 pen(-WidthOf(text, fontSize, place) / 2, kBaselineBelowMiddle * fontSize);
    std::string path;
    const auto addPoint = [&](engine::Vec2 point) {
        path += fmt::format("{:.2f} {:.2f} ", pen.x + point.x * fontSize, pen.y - point.y * fontSize);
    };
    for (const char letter : text) {
        // As signed values, bytes from 128 up are negative, so this one test refuses both control
        // characters and anything beyond ASCII.
        if (static_cast<signed char>(letter) < ' ') throw PackError(place, "lettering is one line of ASCII");
        for (const engine::Contour& contour : font.getOutline(letter)) {
            path += 'M';
            addPoint(contour.start);
            for (const std::vector<engine::Vec2>& curve : contour.curves) {
                // The number of points picks the command: one is a line, two a quadratic curve,
                // three a cubic one.
                path += kCommandByPoints[curve.size()];
                for (const engine::Vec2 point : curve) addPoint(point);
            }
            path += 'Z';
        }
        pen.x += font.getAdvance(letter) * fontSize;
    }
    return fmt::format(R"(<path d="{}"/>)", path);
}

SheetFrame DrawWords(std::string_view text, float fontSize, engine::Color3 color, std::optional<engine::Color3> outline,
                     const Place& place) {
    // Even sides keep a centred picture on whole pixels.
    const auto side = [](float length) { return 2 * static_cast<int>(std::ceil(length / 2 + kOutlineWidth)); };
    SheetFrame frame;
    frame.place = place;
    // A width of 45 gives 22.5 + 2, rounded up to 25, and so a side of 50. The margin for the
    // outline is there even without one, so both variants have the same size.
    frame.width = side(WidthOf(text, fontSize, place));
    frame.height = side(fontSize * kFrameHeight);

    const std::string path = LettersPath(text, fontSize, place);
    std::string drawing = fmt::format(R"(<g fill="{}">{}</g>)", Hex(color), path);
    if (outline) {
        // Goes in front of the fill, because SVG paints in document order. The stroke is centred
        // on the edge of the letters, hence the double width: the fill covers the inner half.
        drawing.insert(0, fmt::format(R"(<g stroke="{}" stroke-width="{}" stroke-linejoin="round">{}</g>)",
                                      Hex(*outline), 2 * kOutlineWidth, path));
    }
    // The raw string needs its own delimiter, since the text contains a closing bracket followed
    // by a quote.
    frame.svg = fmt::format(R"svg(<svg width="{}" height="{}"><g transform="translate({} {})">{}</g></svg>)svg",
                            frame.width, frame.height, frame.width / 2, frame.height / 2, drawing);
    return frame;
}

}  // namespace pack

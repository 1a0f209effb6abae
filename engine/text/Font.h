// One font file: the measures of its letters and, once they are drawn, their pictures.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/GlyphAtlas.h"

namespace engine {

// In pixels.
struct GlyphStyle {
    int size = 0;
    // Grows the shape by this much on every side.
    int outline = 0;
    int blur = 0;

    auto operator<=>(const GlyphStyle&) const = default;
};

// A white picture.
struct Glyph {
    GlyphAtlas::Slot slot;
    // From the pen to the picture's bottom-left corner, in pixels.
    Vec2 offset;
};

// A closed line of a letter's shape, with y up from the baseline.
struct Contour {
    Vec2 start;
    // Each has its control points, none to two, and then its end.
    std::vector<std::vector<Vec2>> curves;
};

// Measures are fractions of the font size. Measuring draws nothing, so it costs a label that is never shown little.
// A letter that the font lacks is taken from its fallbacks, the files "<file>.fallback1", "<file>.fallback2" and so on
// beside it, as a device's text takes a name's emoji or kana from its other fonts.
class Font {
public:
    struct Face;

    // All who open one file share its font, and with it one atlas. Null, and reported, when it is missing or no font.
    static std::shared_ptr<Font> open(const std::string& file);

    Font(std::unique_ptr<Face> face, std::vector<std::unique_ptr<Face>> fallbacks);
    ~Font();

    float getAscent() const;
    float getLineHeight() const;
    float getAdvance(char32_t character);
    float getKerning(char32_t left, char32_t right) const;
    std::vector<Contour> getOutline(char32_t character) const;

    // Valid until the next call.
    const Glyph& getGlyph(char32_t character, GlyphStyle style);

private:
    Glyph render(char32_t character, GlyphStyle style);
    // The first face that has the letter, else the font's own.
    const Face& faceOf(char32_t character) const;

    const std::unique_ptr<Face> m_face;
    const std::vector<std::unique_ptr<Face>> m_fallbacks;
    std::unordered_map<char32_t, float> m_advances;
    GlyphAtlas m_atlas;
    std::map<GlyphStyle, std::unordered_map<char32_t, Glyph>> m_glyphs;
};

}  // namespace engine

/*
 * Turns text into placed letters in two steps. `LineBreaker` first splits it at newlines and wraps
 * each paragraph, appending letters whose pens start at 0 on every line. `LayOutText` then knows
 * the size of the whole and moves each line's letters to their aligned place, using the ranges
 * that the lines recorded.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr char32_t kNewline = U'\n';
constexpr char32_t kSpace = U' ';

struct Line {
    std::size_t firstLetter = 0;
    std::size_t letterCount = 0;
    float width = 0;
};

// The share of the spare room that goes before the text, for either axis.
template <class Alignment>
float ShareBefore(Alignment alignment) {
    // Relies on the order of both enums: 0, 1 and 2 become 0, 0.5 and 1, so 40 units of spare room
    // put 20 before centred text.
    return static_cast<float>(alignment) * 0.5f;
}

class LineBreaker {
public:
    LineBreaker(Font& font, const TextFormat& format, std::vector<PlacedLetter>& letters)
        : m_font(font),
          m_size(std::max(format.fontSize, 0.0f)),
          m_maxWidth(format.dimensions.width),
          m_letters(letters) {}

    // Appends the letters, with the pen measured from the start of their line.
    std::vector<Line> run(std::u32string_view text) {
        std::vector<Line> lines;
        // `start` may equal the size, so that text ending in a newline gets a last, empty line:
        // "a\n" has two.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find(kNewline, start), text.size());
            std::u32string_view paragraph = text.substr(start, end - start);
            // Runs at least once, so an empty paragraph still makes a line. It ends because
            // `takeLine` takes at least one letter of any other.
            do {
                lines.push_back(takeLine(paragraph));
                paragraph.remove_prefix(lines.back().letterCount);
            } while (!paragraph.empty());
            start = end + 1;
        }
        return lines;
    }

private:
    // As much of the paragraph as fits, and always one letter. Spaces at a break hang over the end of the line.
    Line takeLine(std::u32string_view paragraph) {
        Line line{m_letters.size()};
        Line wholeWords = line;
        float pen = 0;
        float inkWidth = 0;
        char32_t previous = 0;
        for (const char32_t character : paragraph) {
            if (previous != 0) pen += m_font.getKerning(previous, character) * m_size;
            const float end = pen + advanceOf(character);
            if (character != kSpace && m_maxWidth > 0 && end > m_maxWidth && line.letterCount > 0) {
                // With letters 10 wide and a limit of 50, "abc def" overflows at "e". The line
                // goes back to "abc " with a width of 30, and "d" is removed, to be placed again
                // on the next line. Without a whole word to go back to, the break falls inside the
                // word.
                if (wholeWords.width > 0) line = wholeWords;
                m_letters.resize(line.firstLetter + line.letterCount);
                break;
            }
            m_letters.push_back({character, {pen, 0}});
            ++line.letterCount;
            line.width = pen = end;
            if (character == kSpace) {
                // Counts the space as part of the line but records the width up to the last
                // visible letter, so hanging spaces don't shift aligned text.
                wholeWords = {line.firstLetter, line.letterCount, inkWidth};
            } else {
                inkWidth = end;
            }
            previous = character;
        }
        return line;
    }

    float advanceOf(char32_t character) { return IsControl(character) ? 0 : m_font.getAdvance(character) * m_size; }

    Font& m_font;
    const float m_size;
    const float m_maxWidth;
    std::vector<PlacedLetter>& m_letters;
};

}  // namespace

TextLayout LayOutText(std::u32string_view text, Font& font, const TextFormat& format) {
    TextLayout layout;
    // Empty text is kept from the breaker, which would give it one line; here it has none.
    const std::vector<Line> lines =
        text.empty() ? std::vector<Line>() : LineBreaker(font, format, layout.letters).run(text);
    layout.lineCount = static_cast<int>(lines.size());

    const float lineHeight = std::round(font.getLineHeight() * std::max(format.fontSize, 0.0f));
    Size textSize(0, lineHeight * layout.lineCount);
    for (const Line& line : lines) textSize.width = std::max(textSize.width, std::ceil(line.width));
    layout.size = {format.dimensions.width > 0 ? format.dimensions.width : textSize.width,
                   format.dimensions.height > 0 ? format.dimensions.height : textSize.height};

    // As y points up, the share before the text is the room above it: 40 units of text centred in
    // 100 have their top at 70.
    const float top = layout.size.height - (layout.size.height - textSize.height) * ShareBefore(format.vertical);
    float baseline = top - std::round(font.getAscent() * format.fontSize);
    for (const Line& line : lines) {
        const Vec2 start((layout.size.width - line.width) * ShareBefore(format.horizontal), baseline);
        for (PlacedLetter& letter : std::span(layout.letters).subspan(line.firstLetter, line.letterCount)) {
            letter.pen += start;
        }
        baseline -= lineHeight;
    }
    return layout;
}

}  // namespace engine

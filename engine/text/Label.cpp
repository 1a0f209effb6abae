/*
 * Keeps decoded text, its layout and a style for each letter in step, and draws them in layers.
 * Setters that affect measures run `layOut` at once, while colours and effects wait for the next
 * draw. `draw` goes from back to front, shadow, outline, letters, and each `drawPass` fetches
 * glyphs from the font and batches their quads by atlas page.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Diagnostics.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {

// One layer of the text: its shadow, its outline or the letters themselves. Lengths are in the label's units.
struct Label::Pass {
    Color4 color;
    bool takesLetterColors = false;
    int outline = 0;
    int blur = 0;
    Vec2 offset;
};

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

Label::~Label() = default;

bool Label::setFont(const std::string& file, float size) {
    // A change of size alone reuses the font already held. When opening fails, the old font and
    // its file name stay, and the text is laid out again at the new size.
    const std::shared_ptr<Font> font = m_font && file == m_fontFile ? m_font : Font::open(file);
    if (font) {
        m_font = font;
        m_fontFile = file;
    }
    m_format.fontSize = size;
    layOut();
    return font != nullptr;
}

void Label::setString(std::string_view text) {
    if (text != m_string) {
        m_string = text;
        const std::optional<std::u32string> characters = DecodeUtf8(m_string);
        if (!characters) Report(Diagnostic::Kind::BadData, "text that is not UTF-8");
        m_characters = characters.value_or(U"");
        layOut();
    }
    // Runs even for unchanged text, which is how the styles are reset. Newlines are left out so
    // that an index means the same letter here and in `m_layout.letters`: "a\nb" has two.
    m_letters.assign(m_characters.size() - std::ranges::count(m_characters, U'\n'), {});
}

void Label::setDimensions(Size dimensions) {
    if (dimensions == m_format.dimensions) return;
    m_format.dimensions = dimensions;
    layOut();
}

void Label::setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    m_format.horizontal = horizontal;
    m_format.vertical = vertical;
    layOut();
}

Label::LetterStyle* Label::getLetter(int index) {
    return index >= 0 && index < getLetterCount() ? &m_letters[index] : nullptr;
}

void Label::layOut() {
    if (!m_font) return;
    m_layout = LayOutText(m_characters, *m_font, m_format);
    setContentSize(m_layout.size);
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    if (m_layout.letters.empty() || getOpacity() == 0) return;
    const int outline = m_outline ? m_outline->width : 0;
    // The shadow is given the outline's width, so that it falls from the outlined shape and not
    // from the thinner letters.
    if (m_shadow)
        drawPass(renderer, toWorld, {m_shadow->color, false, outline, m_shadow->blurRadius, m_shadow->offset});
    if (outline > 0) drawPass(renderer, toWorld, {m_outline->color, false, outline});
    drawPass(renderer, toWorld, {m_textColor, true});
}

// Glyphs are rendered for the screen's pixels, so text stays sharp in a window of any size.
void Label::drawPass(Renderer& renderer, const Transform& toWorld, const Pass& pass) {
    const float scale = renderer.getPixelScale();
    const auto toPixels = [scale](float length) { return static_cast<int>(std::lround(length * scale)); };
    const GlyphStyle style{toPixels(m_format.fontSize), toPixels(pass.outline), toPixels(pass.blur)};
    // Quads are built in whole pixels, as glyph pictures are, and this scales them back to the
    // label's units before its own transform applies.
    Transform pixelsToWorld = toWorld * Transform::scaling(1 / scale, 1 / scale);
    if (renderer.isPixelExact(pixelsToWorld)) pixelsToWorld = renderer.snapToPixel(pixelsToWorld);
    const Vec2 offset(toPixels(pass.offset.x), toPixels(pass.offset.y));

    // Holding the page keeps its texture alive while quads wait for it, even if `getGlyph` starts
    // a new atlas in the middle of the text. It also keeps a new page from taking the same address
    // and passing for the old one.
    Retained<Texture> page;
    const auto submit = [&] {
        if (page) renderer.drawQuads(*page, kBlendNormal, m_quads);
        m_quads.clear();
    };
    for (std::size_t index = 0; index < m_letters.size(); ++index) {
        const LetterStyle& letter = m_letters[index];
        const auto& [character, pen] = m_layout.letters[index];
        // Skipped letters need no change to the others, since every pen position is already fixed
        // by the layout.
        if (!letter.visible || IsControl(character)) continue;
        const Glyph& glyph = m_font->getGlyph(character, style);
        if (!glyph.slot.page) continue;
        if (glyph.slot.page.get() != page.get()) {
            submit();
            page = glyph.slot.page;
        }

        // A letter's own colour replaces red, green and blue but keeps the pass's alpha, so a
        // half-clear text stays half clear.
        Color4 color = pass.takesLetterColors && letter.color ? Color4(*letter.color, pass.color.a) : pass.color;
        color = Modulate(Modulate(color, {kWhite, letter.opacity}), {getColor(), getOpacity()});
        const Rect area(Vec2(toPixels(pen.x), toPixels(pen.y)) + offset + glyph.offset, glyph.slot.pixels.size);
        m_quads.push_back(MakeQuad(area, pixelsToWorld, page->toFractions(glyph.slot.pixels), Premultiplied(color)));
    }
    submit();
}

}  // namespace engine

// A node that shows text in a TrueType or OpenType font.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Font;

// Anchored at its centre. Its size is that of its text, or its dimensions, and is current after every setter.
// The node's colour and opacity multiply all that it draws.
class Label : public Node {
public:
    struct Outline {
        Color4 color;
        int width = 0;

        bool operator==(const Outline&) const = default;
    };
    struct Shadow {
        Color4 color;
        Vec2 offset;
        int blurRadius = 0;

        bool operator==(const Shadow&) const = default;
    };
    // How one letter departs from the rest.
    struct LetterStyle {
        // In place of the text colour's red, green and blue.
        std::optional<Color3> color;
        std::uint8_t opacity = kOpaque;
        bool visible = true;
    };

    Label();
    ~Label() override;

    // A file that is missing or is no font is reported and gives false; the label then takes only the size.
    bool setFont(const std::string& file, float size);
    const std::string& getFontFile() const { return m_fontFile; }
    float getFontSize() const { return m_format.fontSize; }

    // Gives every letter the plain style. Text that is not UTF-8 is reported and shows as nothing.
    virtual void setString(std::string_view text);
    const std::string& getString() const { return m_string; }

    // A width wraps the lines, at spaces where it can. A width or height of 0 follows the text.
    void setDimensions(Size dimensions);
    void setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);

    virtual void setTextColor(Color4 color) { m_textColor = color; }
    Color4 getTextColor() const { return m_textColor; }

    // Neither effect changes the label's size.
    void setOutline(const std::optional<Outline>& outline) { m_outline = outline; }
    const std::optional<Outline>& getOutline() const { return m_outline; }
    void setShadow(const std::optional<Shadow>& shadow) { m_shadow = shadow; }

    // Every character but the newline is a letter.
    int getLetterCount() const { return static_cast<int>(m_letters.size()); }
    // Null outside the text. A style lasts until the next `setString`, through any change of font or layout.
    LetterStyle* getLetter(int index);
    int getLineCount() const { return m_layout.lineCount; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Pass;

    void layOut();
    void drawPass(Renderer& renderer, const Transform& toWorld, const Pass& pass);

    std::shared_ptr<Font> m_font;
    std::string m_fontFile;
    std::string m_string;
    std::u32string m_characters;
    TextFormat m_format;
    TextLayout m_layout;
    std::vector<LetterStyle> m_letters;
    Color4 m_textColor{kWhite};
    std::optional<Outline> m_outline;
    std::optional<Shadow> m_shadow;
    // Only kept for its memory.
    std::vector<Quad> m_quads;
};

}  // namespace engine

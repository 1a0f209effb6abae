// The game's label. Its text may hold coloured runs, and can be revealed letter by letter.
//
//     "Gold {color;255;210;0;100} won"
//
// A text without "{color" is shown as it is, braces and all. Tags do not nest.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Label.h"

class NLabel : public engine::Label {
public:
    // Letters are counted as the label does: every character but the newline.
    struct stTagColor {
        int start = 0;
        int count = 0;
        engine::Color3 color;

        bool operator==(const stTagColor&) const = default;
    };

    // Null when the font file is missing.
    static engine::Retained<NLabel> createWithTTF(
        std::string_view text, const std::string& fontFile, float fontSize, engine::Size dimensions = {},
        engine::HorizontalAlignment horizontal = engine::HorizontalAlignment::Left,
        engine::VerticalAlignment vertical = engine::VerticalAlignment::Top);

    // A new text stops every action of the label. `getString` gives it back without its markup.
    void setString(std::string_view text) override;
    const std::string& GetMarkedUpString() const { return m_strMarkedUp; }
    // The colour of the run that the letter lies in, if any.
    std::optional<engine::Color3> GetTagColor(int letter) const;

    void StartTypingAction(std::function<void()> onEnd, float secondsPerLetter);
    bool GetIsTypingAction() const;
    void EndTypeingAction();

private:
    void updateColor();

    std::string m_strMarkedUp;
    std::vector<stTagColor> m_TagColors;
};

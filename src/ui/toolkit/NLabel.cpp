/*
 * Turns marked-up text into plain text plus colour runs, and reveals it letter by letter on
 * request. setString parses the markup, hands the plain text to the base label and then colours
 * the letters from the runs. Runs and typing both go by letter index, so the counting here has to
 * agree with the base label's.
 */
#include "ui/toolkit/NLabel.h"

#include <algorithm>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "ui/toolkit/NLabelTyping.h"

namespace {

constexpr int kTypingActionTag = 707;

enum Field { kKeyword, kRed, kGreen, kBlue, kText, kFieldCount };

struct MarkedUpText {
    std::string shown;
    std::vector<NLabel::stTagColor> runs;
};

// Every byte that starts a UTF-8 character, but for the newline.
int CountLetters(std::string_view text) {
    // Continuation bytes have the top bits 10 and are skipped: an accented letter of two bytes, a
    // newline and an A count as 2.
    return static_cast<int>(std::ranges::count_if(text, [](char c) { return c != '\n' && (c & 0xC0) != 0x80; }));
}

// Keeps empty fields, so "a;;b" gives three. The pieces are views into the body and must not
// outlive it.
std::vector<std::string_view> SplitFields(std::string_view body) {
    std::vector<std::string_view> fields;
    for (std::size_t end = body.find(';'); end != std::string_view::npos; end = body.find(';')) {
        fields.push_back(body.substr(0, end));
        body.remove_prefix(end + 1);
    }
    fields.push_back(body);
    return fields;
}

// What is no number reads as 0, and a large one wraps.
std::uint8_t ReadChannel(std::string_view field) {
    // So 300 becomes 44 and -1 becomes 255. The copy is there because strtoll needs a terminated
    // string.
    return static_cast<std::uint8_t>(std::strtoll(std::string(field).c_str(), nullptr, 10));
}

// Anything but a colour tag only loses its braces.
void AppendTag(MarkedUpText& result, std::string_view body) {
    const std::vector<std::string_view> fields = SplitFields(body);
    if (fields.size() < kFieldCount || fields[kKeyword] != "color") {
        result.shown += body;
        return;
    }
    const engine::Color3 color{ReadChannel(fields[kRed]), ReadChannel(fields[kGreen]), ReadChannel(fields[kBlue])};
    // Recorded before the text is appended, as the start is the count of letters so far: in "Gold
    // {color;255;210;0;100} won" the run starts at 5 and has 3 letters.
    result.runs.push_back({CountLetters(result.shown), CountLetters(fields[kText]), color});
    result.shown += fields[kText];
}

MarkedUpText ParseMarkup(std::string_view text) {
    if (text.find("{color") == std::string_view::npos) return {std::string(text), {}};
    MarkedUpText result;
    while (true) {
        // A brace that is never closed, as chat may carry, ends the search and stays in the text.
        const std::size_t open = text.find('{');
        // With no opening brace the search starts at npos and fails too, so one test ends the loop
        // in both cases.
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        result.shown += text.substr(0, open);
        AppendTag(result, text.substr(open + 1, close - open - 1));
        text.remove_prefix(close + 1);
    }
    result.shown += text;
    return result;
}

}  // namespace

engine::Retained<NLabel> NLabel::createWithTTF(std::string_view text, const std::string& fontFile, float fontSize,
                                               engine::Size dimensions, engine::HorizontalAlignment horizontal,
                                               engine::VerticalAlignment vertical) {
    auto label = engine::Make<NLabel>();
    if (!label->setFont(fontFile, fontSize)) return nullptr;
    label->setDimensions(dimensions);
    label->setAlignment(horizontal, vertical);
    label->setString(text);
    return label;
}

void NLabel::setString(std::string_view text) {
    // Setting the same text again leaves a running typing action undisturbed.
    if (text == m_strMarkedUp) return;
    // A typing action was created for the old text's letter count.
    stopAllActions();
    MarkedUpText parsed = ParseMarkup(text);
    m_strMarkedUp = text;
    m_TagColors = std::move(parsed.runs);
    Label::setString(parsed.shown);
    updateColor();
}

std::optional<engine::Color3> NLabel::GetTagColor(int letter) const {
    for (const stTagColor& run : m_TagColors) {
        // The end is exclusive: start 5 and count 3 cover letters 5, 6 and 7.
        if (letter >= run.start && letter < run.start + run.count) return run.color;
    }
    return std::nullopt;
}

void NLabel::updateColor() {
    // A letter outside the runs gets an empty value, which clears any colour it had.
    for (int i = 0; i < getLetterCount(); ++i) getLetter(i)->color = GetTagColor(i);
}

void NLabel::StartTypingAction(std::function<void()> onEnd, float secondsPerLetter) {
    stopAllActions();
    const engine::act::Timed callback = onEnd ? engine::act::Call(std::move(onEnd)) : nullptr;
    // The tag is on the whole sequence, which is what GetIsTypingAction looks for.
    runAction(engine::act::Sequence(NLabelTyping::create(secondsPerLetter, getLetterCount()), callback),
              kTypingActionTag);
}

bool NLabel::GetIsTypingAction() const {
    return getActionByTag(kTypingActionTag) != nullptr;
}

void NLabel::EndTypeingAction() {
    stopAllActions();
    // Stopping halfway would otherwise leave the letters not yet typed hidden.
    for (int i = 0; i < getLetterCount(); ++i) getLetter(i)->visible = true;
}

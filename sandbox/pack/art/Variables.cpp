/*
 * Replaces the "$" forms in a text by their values and reads the outcome as a number, point or
 * colour. Expand scans a text and hands `${...}` to Calculate and plain names to ValueOf. ValueOf
 * expands the value it finds in turn, so the three call each other in a circle, and the depth
 * passed along ends a circle of names. Errors carry the place of the text that asked, not the
 * place where the value was set.
 */
#include "sandbox/pack/art/Variables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "sandbox/pack/Parse.h"

namespace pack {
namespace {

// Depth starts at 0 and 16 itself still passes, so 17 nested lookups work and the next one throws.
// A long chain without any circle meets the same limit.
constexpr int kMaxDepth = 16;

struct Shade {
    std::string_view suffix;
    engine::Color3 towards;
    float amount;
};

// Shadows lean to blue and lights to yellow, which keeps flat colours from looking muddy.
constexpr Shade kShades[] = {
    {".darker", {16, 12, 40}, 0.6f},
    {".dark", {16, 12, 40}, 0.28f},
    {".lighter", {255, 252, 235}, 0.65f},
    {".light", {255, 252, 235}, 0.3f},
};

// Moves each channel the given part of the way to the shade's colour. "#808080" with ".dark" has
// red 128 + (16 - 128) * 0.28 = 96.64, rounded to 97, and becomes "#616067". The result has no
// alpha part, so ParseColor reads it as opaque.
std::string Shaded(std::string_view text, const Shade& shade, const Place& place) {
    const engine::Color4 color = ParseColor(text, place);
    const auto mix = [&](int from, int to) { return std::lround(std::lerp(from, to, shade.amount)); };
    return fmt::format("#{:02x}{:02x}{:02x}", mix(color.r, shade.towards.r), mix(color.g, shade.towards.g),
                       mix(color.b, shade.towards.b));
}

// A dot is no name letter, so in `$steel.dark` the name ends at "steel". The cast is needed
// because isalnum is undefined for negative char values.
bool IsNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

// Removes the leading characters that pass the test, and returns them.
template <class Test>
std::string_view TakeWhile(std::string_view& text, Test test) {
    // Both views point into the same characters, so the returned one stays valid after `text` has
    // moved on.
    const std::string_view taken(text.begin(), std::ranges::find_if_not(text, test));
    text.remove_prefix(taken.size());
    return taken;
}

}  // namespace

void Variables::Add(const Yaml& values) {
    // `emplace` leaves an existing name alone, so the earliest value wins. Values are stored as
    // written, with their "$" forms unexpanded.
    for (const auto& [name, value] : values.Entries()) m_Values.emplace(name.Text(), value.Text());
}

const std::string* Variables::Find(std::string_view name) const {
    if (const auto found = m_Values.find(name); found != m_Values.end()) return &found->second;
    return m_pOuter ? m_pOuter->Find(name) : nullptr;
}

// The map is sorted by name, so equal values give equal text in whatever order they were set.
std::string Variables::ToString() const {
    std::string text;
    for (const auto& [name, value] : m_Values) text += fmt::format("{}: {}\n", name, value);
    return text;
}

float Variables::Float(const Yaml& value) const {
    return ParseFloat(Text(value), value.Where());
}

int Variables::Int(const Yaml& value) const {
    return static_cast<int>(ParseInteger(Text(value), value.Where()));
}

engine::Vec2 Variables::Point(const Yaml& value) const {
    if (!value) return {};
    const std::vector<Yaml> xy = value.Items();
    if (xy.size() != 2) value.Fail("expected a list of 2 numbers");
    return {Float(xy[0]), Float(xy[1])};
}

std::string Variables::Expand(std::string_view text, const Place& place, int depth) const {
    std::string result;
    // Each round copies what stands before the "$" and then consumes the form after it. With steel
    // = "#808080", "$steel.blue" gives "#808080.blue", as ".blue" is no shade and stays ordinary
    // text.
    for (std::size_t mark; (mark = text.find('$')) != text.npos;) {
        result += text.substr(0, mark);
        text.remove_prefix(mark + 1);
        if (text.starts_with('{')) {
            const std::size_t end = text.find('}');
            if (end == text.npos) throw PackError(place, "\"${\" is not closed");
            result += Calculate(text.substr(1, end - 1), place, depth);
            text.remove_prefix(end + 1);
            continue;
        }
        std::string value = ValueOf(TakeWhile(text, IsNameLetter), place, depth);
        // Takes the first suffix that fits, so ".darker" has to stand before ".dark" in the table;
        // otherwise "er" would be left over as text.
        const auto shade = std::ranges::find_if(kShades, [&](const Shade& s) { return text.starts_with(s.suffix); });
        if (shade != std::end(kShades)) {
            value = Shaded(value, *shade, place);
            text.remove_prefix(shade->suffix.size());
        }
        result += value;
    }
    return result += text;
}

std::string Variables::ValueOf(std::string_view name, const Place& place, int depth) const {
    const std::string* value = Find(name);
    if (!value) throw PackError(place, fmt::format("nothing gives ${} a value", name));
    if (depth > kMaxDepth) throw PackError(place, fmt::format("${} is made of itself", name));
    // Expands from this scope even if the value came from an outer one, so inner names take effect
    // inside outer values.
    return Expand(*value, place, depth + 1);
}

// From left to right, without precedence. A lone name stands for its value, whatever that is.
std::string Variables::Calculate(std::string_view formula, const Place& place, int depth) const {
    // Spaces go on both sides of the word, so the formula is afterwards empty or begins with the
    // operator. The dot admits numbers such as 0.5; within a name it belongs to the name that is
    // looked up.
    const auto takeOperand = [&] {
        TakeWhile(formula, [](char letter) { return letter == ' '; });
        const std::string_view word = TakeWhile(formula, [](char c) { return IsNameLetter(c) || c == '.'; });
        TakeWhile(formula, [](char letter) { return letter == ' '; });
        const bool isName = !word.empty() && std::isalpha(static_cast<unsigned char>(word.front()));
        return isName ? ValueOf(word, place, depth) : std::string(word);
    };
    // With w = 12, `${w - 4 * 2}` becomes "8" after the first round and "16" after the second.
    std::string result = takeOperand();
    while (!formula.empty()) {
        const char operation = formula.front();
        formula.remove_prefix(1);
        const float left = ParseFloat(result, place);
        const float right = ParseFloat(takeOperand(), place);
        switch (operation) {
            case '+': result = fmt::to_string(left + right); break;
            case '-': result = fmt::to_string(left - right); break;
            case '*': result = fmt::to_string(left * right); break;
            case '/': result = fmt::to_string(left / right); break;
            default: throw PackError(place, fmt::format("\"{}\" is not one of + - * /", operation));
        }
    }
    return result;
}

engine::Color4 ParseColor(std::string_view text, const Place& place) {
    constexpr std::size_t kOpaqueLength = 7, kLengthWithAlpha = 9;
    if (!text.starts_with('#') || (text.size() != kOpaqueLength && text.size() != kLengthWithAlpha)) {
        throw PackError(place, fmt::format("\"{}\" is not a colour such as \"#ff8800\"", text));
    }
    // Index 2 takes the characters at 5 and 6, just behind the "#" and two other pairs. In
    // "#ff8800" the channels are 255, 136 and 0.
    const auto channel = [&](int index) {
        return static_cast<std::uint8_t>(ParseInteger(fmt::format("0x{}", text.substr(1 + 2 * index, 2)), place));
    };
    return {channel(0), channel(1), channel(2), text.size() == kLengthWithAlpha ? channel(3) : engine::kOpaque};
}

}  // namespace pack

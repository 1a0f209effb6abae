/*
 * Expands printf-style text without trusting its conversions to match the values. FormatTextList
 * copies plain text and hands each % to TakeConversion, which parses it into a Conversion or
 * declines. Print then chooses by the type the value holds, not by the letter, and the number
 * printers pick a letter that suits that type before PrintNumber passes a rebuilt format to fmt.
 */
#include "core/Format.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Keeps "%999999999d" from filling the memory.
constexpr int kMaxWidth = 1024;
// Just below 2^63, about 9.22e18, so a double under this limit converts to a 64-bit integer with a
// defined result.
constexpr double kLargestWholeNumber = 9e18;

constexpr std::string_view kFlags = "-+ #0";
constexpr std::string_view kLengthLetters = "hlLqjzt";
constexpr std::string_view kSignedLetters = "di";
constexpr std::string_view kUnsignedLetters = "uoxX";
constexpr std::string_view kFloatLetters = "fFeEgGaA";
constexpr std::string_view kOtherLetters = "scpn";

bool IsOneOf(char letter, std::string_view letters) {
    return letters.find(letter) != std::string_view::npos;
}

// A parsed conversion. The position counts from 1 as in "%2$s"; an absent precision differs from a
// precision of 0.
struct Conversion {
    std::optional<int> position;
    std::string flags;
    int width = 0;
    std::optional<int> precision;
    char letter = 's';
};

// Takes leading digits, or gives nullopt if there are none. The cap applies at each digit, so a
// long run cannot overflow: 1024 followed by a 9 would be 10249 and is cut back to 1024.
std::optional<int> TakeNumber(std::string_view& text) {
    std::optional<int> number;
    for (; !text.empty() && text.front() >= '0' && text.front() <= '9'; text.remove_prefix(1)) {
        number = std::min(number.value_or(0) * 10 + (text.front() - '0'), kMaxWidth);
    }
    return number;
}

std::string_view TakeRun(std::string_view& text, std::string_view letters) {
    const std::string_view run = text.substr(0, text.find_first_not_of(letters));
    text.remove_prefix(run.size());
    return run;
}

// Takes what follows a % from the front of `text`, which stays as it is when that is no conversion.
std::optional<Conversion> TakeConversion(std::string_view& text) {
    Conversion conversion;
    std::string_view rest = text;
    if (const std::optional<int> position = TakeNumber(rest); position && rest.starts_with('$')) {
        conversion.position = position;
        rest.remove_prefix(1);
    } else {
        // The digits were no position, so parsing starts over: in "%05d" the 0 must be read as a
        // flag and the 5 as the width.
        rest = text;
    }
    // In "10% damage" the blank is a word gap, though printf would take it for a flag.
    if (rest.starts_with(' ')) return std::nullopt;
    // A flag said twice means what it means once, and printf would read a run of zeros as a number.
    for (const char flag : TakeRun(rest, kFlags)) {
        if (!IsOneOf(flag, conversion.flags)) conversion.flags += flag;
    }
    conversion.width = TakeNumber(rest).value_or(0);
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        // A point without digits means precision 0, as in printf.
        conversion.precision = TakeNumber(rest).value_or(0);
    }
    // Length letters are dropped, since the FormatArg already knows its own size.
    TakeRun(rest, kLengthLetters);
    if (rest.empty()) return std::nullopt;

    const char letter = rest.front();
    if (!IsOneOf(letter, kSignedLetters) && !IsOneOf(letter, kUnsignedLetters) && !IsOneOf(letter, kFloatLetters) &&
        !IsOneOf(letter, kOtherLetters)) {
        return std::nullopt;
    }
    conversion.letter = letter;
    // The caller's text moves on only here, after the whole conversion has been accepted.
    text = rest.substr(1);
    return conversion;
}

// Pads to the width, counted in bytes, with blanks even under the 0 flag: "%5s" puts three blanks
// before "ab". Precision shortens the text only under %s, so a text that meets %.2f is printed
// whole.
std::string PrintText(const Conversion& conversion, std::string_view text) {
    if (conversion.letter == 's' && conversion.precision) text = text.substr(0, *conversion.precision);
    const std::string padding(std::max(conversion.width - static_cast<int>(text.size()), 0), ' ');
    return IsOneOf('-', conversion.flags) ? std::string(text) + padding : padding + std::string(text);
}

// `letter` must suit the type of `number`.
template <class Number>
std::string PrintNumber(const Conversion& conversion, char letter, Number number) {
    // Rebuilt from the parsed parts, so neither a position nor a length letter reaches fmt.
    std::string format = "%" + conversion.flags;
    if (conversion.width > 0) format += std::to_string(conversion.width);
    if (conversion.precision) format += "." + std::to_string(*conversion.precision);
    try {
        return fmt::sprintf(format + letter, number);
    } catch (const fmt::format_error&) {
        // Whatever slipped past the checks above prints nothing rather than ending the game.
        return {};
    }
}

template <class Integer>
std::string PrintInteger(const Conversion& conversion, Integer number, bool wide) {
    const char letter = conversion.letter;
    if (letter == 'c') return PrintText(conversion, std::string(1, static_cast<char>(number)));
    if (IsOneOf(letter, kFloatLetters)) return PrintNumber(conversion, letter, static_cast<double>(number));
    if (IsOneOf(letter, kUnsignedLetters)) {
        // A narrow -1 shows as 4294967295 under %u, a wide one as 18446744073709551615.
        const std::uint64_t bits = wide ? static_cast<std::uint64_t>(number) : static_cast<std::uint32_t>(number);
        return PrintNumber(conversion, letter, bits);
    }
    // Reached by d, i, s and p alike; the sign of the type picks the letter, so large unsigned
    // values do not turn negative.
    return PrintNumber(conversion, std::is_signed_v<Integer> ? 'd' : 'u', number);
}

std::string PrintFloat(const Conversion& conversion, double number) {
    const char letter = conversion.letter;
    if (IsOneOf(letter, kFloatLetters)) return PrintNumber(conversion, letter, number);
    const bool wantsWhole = IsOneOf(letter, kSignedLetters) || IsOneOf(letter, kUnsignedLetters);
    // 3.7 under %d prints 3. Infinity and NaN fail this comparison and fall through to %g, as does
    // a number under %s.
    if (wantsWhole && std::abs(number) < kLargestWholeNumber) {
        return PrintInteger(conversion, static_cast<std::int64_t>(number), true);
    }
    return PrintNumber(conversion, 'g', number);
}

std::string Print(const Conversion& conversion, const FormatArg& argument) {
    const FormatArg::Value& value = argument.GetValue();
    if (const auto* text = std::get_if<std::string_view>(&value)) return PrintText(conversion, *text);
    if (const auto* number = std::get_if<double>(&value)) return PrintFloat(conversion, *number);
    if (const auto* number = std::get_if<std::uint64_t>(&value)) return PrintInteger(conversion, *number, true);
    return PrintInteger(conversion, std::get<std::int64_t>(value), argument.IsWide());
}

}  // namespace

// Printed values go to the result and are not scanned again, so a % inside a player's text is
// harmless to the parsing.
std::string FormatTextList(std::string_view text, std::span<const FormatArg> values) {
    std::string result;
    std::size_t nextValue = 0;
    for (std::size_t percent; (percent = text.find('%')) != std::string_view::npos;) {
        result += text.substr(0, percent);
        text.remove_prefix(percent + 1);

        const std::optional<Conversion> conversion = TakeConversion(text);
        if (!conversion) {
            result += '%';
            // "%%" yields one %; a stray % is kept and the text after it is read on as usual.
            if (text.starts_with('%')) text.remove_prefix(1);
            continue;
        }
        // A position leaves nextValue alone, so "%2$s %s" prints the second value and then the
        // first. Position 0 wraps to a huge index and fails the bounds check below.
        const std::size_t index = conversion->position ? *conversion->position - 1 : nextValue++;
        // %n prints nothing but still uses up its value, which keeps the later ones aligned.
        if (index < values.size() && conversion->letter != 'n') result += Print(*conversion, values[index]);
    }
    return result += text;
}

/*
 * Reads whole files and cuts and converts their text for the other readers. A number must use up
 * all of its text, so a value that is only half a number is refused at the place the caller passes
 * in. Split returns views, so the text it was given has to outlive the pieces.
 */
#include "sandbox/pack/Parse.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace pack {
namespace {

template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& number, Base... base) {
    // from_chars skips no leading spaces and ignores the locale. "12a" stops at the "a" and fails
    // the second test; an empty or too large number fails the first.
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    return error == std::errc() && stop == end;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) throw PackError({file}, "cannot be read");
    std::ostringstream contents;
    // An empty file sets the fail bit of `contents` here, which is not an error: the result is an
    // empty string.
    contents << in.rdbuf();
    return std::move(contents).str();
}

std::int64_t ParseInteger(std::string_view text, const Place& place, std::int64_t min, std::int64_t max) {
    constexpr std::string_view kHexPrefix = "0x";
    std::int64_t number = 0;
    // "0x1F" is 31. The prefix has to come first, so "-0x1F" is read as decimal, stops at the "x"
    // and is refused.
    const bool parsed = text.starts_with(kHexPrefix) ? ParseWhole(text.substr(kHexPrefix.size()), number, 16)
                                                     : ParseWhole(text, number);
    if (!parsed) throw PackError(place, fmt::format("\"{}\" is not a whole number", text));
    if (number < min || number > max) throw PackError(place, fmt::format("{} is outside {} to {}", text, min, max));
    return number;
}

float ParseFloat(std::string_view text, const Place& place) {
    float number = 0;
    if (!ParseWhole(text, number)) throw PackError(place, fmt::format("\"{}\" is not a number", text));
    return number;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Each turn cuts off the text up to the separator and the separator itself. "a,,b" gives "a",
    // "" and "b", and an empty text gives one empty piece, so the result always has a first
    // element.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string BaseName(const std::filesystem::path& file) {
    const std::string name = file.filename();
    // Without a dot, find returns npos and the whole name is kept.
    return name.substr(0, name.find('.'));
}

}  // namespace pack

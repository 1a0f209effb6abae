// Fills the printf-style conversions of a text that comes from a chart or a server, where a translator's slip must
// not be able to crash the game.
//
//     FormatText("%s has %d gold", name, gold)
//
// The result may have any length. Each value is printed as what it is, so a number fits %s and a text fits %d. A
// conversion without a value, and %n, print nothing; spare values are ignored; a stray % stays as it is. "%2$s" picks
// a value by position.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// One value for FormatText. It refers to a text without copying it.
class FormatArg {
public:
    using Value = std::variant<std::int64_t, std::uint64_t, double, std::string_view>;

    template <std::signed_integral T>
    FormatArg(T number) : m_Value(static_cast<std::int64_t>(number)), m_bWide(sizeof(T) > sizeof(int)) {}
    template <std::unsigned_integral T>
    FormatArg(T number) : m_Value(static_cast<std::uint64_t>(number)) {}
    template <std::floating_point T>
    FormatArg(T number) : m_Value(static_cast<double>(number)) {}
    template <class T>
    requires std::is_enum_v<T> FormatArg(T value) : FormatArg(static_cast<std::underlying_type_t<T>>(value)) {}
    FormatArg(std::string_view text) : m_Value(text) {}
    FormatArg(const std::string& text) : m_Value(std::string_view(text)) {}
    FormatArg(const char* text) : m_Value(std::string_view(text ? text : "")) {}

    const Value& GetValue() const { return m_Value; }
    // Whether a negative number shows 64 bits rather than 32 under %u and %x.
    bool IsWide() const { return m_bWide; }

private:
    Value m_Value;
    bool m_bWide = true;
};

std::string FormatTextList(std::string_view text, std::span<const FormatArg> values);

template <class... Values>
std::string FormatText(std::string_view text, const Values&... values) {
    const std::array<FormatArg, sizeof...(Values)> list = {FormatArg(values)...};
    return FormatTextList(text, list);
}

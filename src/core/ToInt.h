// The number behind an enumerator, for wire formats, node tags and indices.
#pragma once

#include <type_traits>

template <class Enum>
requires std::is_enum_v<Enum>
constexpr int ToInt(Enum value) {
    return static_cast<int>(value);
}

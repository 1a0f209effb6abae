// One line a figure, beside its limit, in the same columns for every program that measures.
#pragma once

#include <fmt/format.h>

#include <string_view>

namespace bench {

// Tells whether the figure is within its limit.
inline bool Report(std::string_view figure, double value, std::string_view unit, double limit) {
    const bool held = value <= limit;
    fmt::print("{:<56} {:8.2f} {:<3} limit {:g}{}\n", figure, value, unit, limit, held ? "" : "  OVER THE LIMIT");
    std::fflush(stdout);
    return held;
}

// A figure that has no limit of its own, for context.
inline void Note(std::string_view figure, double value, std::string_view unit) {
    fmt::print("{:<56} {:8.2f} {}\n", figure, value, unit);
    std::fflush(stdout);
}

}  // namespace bench

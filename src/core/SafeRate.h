// Division for gauges, averages and shares, whose divisor comes from a chart or a server and may be 0.
#pragma once

#include <concepts>

// part / whole in single precision; 0 when whole is 0.
template <class Amount, class Whole>
constexpr float SafeRate(Amount part, Whole whole) {
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

// The whole-number quotient; 0 when the divisor is 0.
template <std::integral Dividend, std::integral Divisor>
constexpr auto SafeQuotient(Dividend dividend, Divisor divisor) -> decltype(dividend / divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

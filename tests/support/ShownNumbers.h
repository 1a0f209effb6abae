// What a screen shows of the numbers that a server sent: no count, level, HP or time negative, and none garbled.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class NUiText;

namespace test {

// What is amiss in one text as it is shown, markup and all: "shows a negative number" for a minus before a digit,
// "is garbled" for a format that was never filled, a float's exponent, "nan" or "inf", or a number past an int's
// limit. Nothing when it is sound. A minus that is meant, as a cost's, is not a fault, but one more before the
// number is.
std::vector<std::string> TextShownAmiss(std::string_view text, bool minusMeant = false);

// A text whose minus is meant, as a loss of gold.
using MinusMeant = std::function<bool(const NUiText&)>;

// The stamina that a battle costs, which its preparation popup shows with its minus.
bool IsStaminaCost(const NUiText& text);

// The faults seen in what can be seen of the running scene, or scrolled into view in its lists, one line each: a text
// that is amiss as above, or a row of digits below 0.
std::vector<std::string> NumbersShownAmiss(const MinusMeant& minusMeant = {});

}  // namespace test

// What a screen shows of the numbers that a server sent: no count, level, HP or time negative, and none garbled.
#pragma once

#include <string>
#include <vector>

namespace test {

// The faults seen in what can be seen of the running scene, one line each: a text that shows a minus before a
// digit, a format that was never filled, a float's exponent, "nan" or "inf", or a number past an int's limit; a
// row of digits below 0.
std::vector<std::string> NumbersShownAmiss();

}  // namespace test

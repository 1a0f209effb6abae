// The numbered member names of the web protocol.
#pragma once

#include <string>
#include <string_view>

// Key("HID", 2) is "HID2".
inline std::string Key(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number);
}

// Key("op", 2, 3) is "op2_3".
inline std::string Key(std::string_view stem, int first, int second) {
    return Key(stem, first) + '_' + std::to_string(second);
}

// Sees a string that holds binary data, such as an HTTP body, as its bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

inline std::span<const std::uint8_t> AsBytes(std::string_view data) {
    return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
}

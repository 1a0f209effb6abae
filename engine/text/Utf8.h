// Between UTF-8 and code points.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nothing when the text is not valid UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine

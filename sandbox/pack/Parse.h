// Reading the texts and numbers of content files. Whatever is wrong throws a PackError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/pack/PackError.h"

namespace pack {

std::string ReadFile(const std::filesystem::path& file);

// Decimal, or hexadecimal after "0x".
std::int64_t ParseInteger(std::string_view text, const Place& place, std::int64_t min = INT32_MIN,
                          std::int64_t max = INT32_MAX);
float ParseFloat(std::string_view text, const Place& place);

// Keeps empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The name of a content file up to its first dot: "gui_mail" for "mail/gui_mail.layout.yaml".
std::string BaseName(const std::filesystem::path& file);

}  // namespace pack

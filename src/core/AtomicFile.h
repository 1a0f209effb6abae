// Replaces a file so that a crash or a full disk leaves either the old contents or the new, never a mixture.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Only the app's own user may read the file. False when it was left as it was.
bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> contents);

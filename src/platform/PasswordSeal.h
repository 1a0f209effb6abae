// Encrypts the account's password with the installation's key, into exactly the field that the settings file has.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// All zero for no password, which needs no key.
using SealedPassword = std::array<std::uint8_t, 64>;

// Seals the first 63 bytes. Empty when no key can be had.
std::optional<SealedPassword> SealPassword(std::string_view password);
// Empty when the key is gone or is not the one that sealed the field.
std::optional<std::string> OpenPassword(const SealedPassword& sealed);

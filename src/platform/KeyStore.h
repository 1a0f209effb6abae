// The secret key that is bound to this installation: random bytes in a file that only the app's user can read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

class KeyStore {
public:
    using Key = std::array<std::uint8_t, 32>;

    // Empty when the key is missing or damaged.
    static std::optional<Key> Find();
    // Empty when a new key could not be stored.
    static std::optional<Key> FindOrCreate();
};

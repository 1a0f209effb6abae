// 63 characters leave no room in the field for a nonce or a tag, and a stream cipher without a nonce would give one
// password away to whoever knows another. So the zero-padded field is enciphered as one block: a four-round Feistel
// network over keyed BLAKE2b (the Luby-Rackoff construction). Intact padding then shows that the key was right.
#include "platform/PasswordSeal.h"

#include <sodium.h>

#include <algorithm>
#include <span>

#include "platform/KeyStore.h"

namespace {

constexpr std::uint8_t kRounds = 4;
constexpr std::size_t kHalfSize = sizeof(SealedPassword) / 2;

// XORs a keyed hash of one half into the other, so running a round twice undoes it.
void RunRound(SealedPassword& block, const KeyStore::Key& key, std::uint8_t round) {
    const auto source = std::span(block).subspan(round % 2 == 0 ? 0 : kHalfSize, kHalfSize);
    const auto target = std::span(block).subspan(round % 2 == 0 ? kHalfSize : 0, kHalfSize);

    std::array<std::uint8_t, 1 + kHalfSize> input{round};
    std::copy(source.begin(), source.end(), input.begin() + 1);
    std::array<std::uint8_t, kHalfSize> mask;
    crypto_generichash(mask.data(), mask.size(), input.data(), input.size(), key.data(), key.size());
    for (std::size_t i = 0; i < kHalfSize; ++i) target[i] ^= mask[i];
}

}  // namespace

std::optional<SealedPassword> SealPassword(std::string_view password) {
    SealedPassword block{};
    if (password.empty()) return block;
    const std::optional<KeyStore::Key> key = KeyStore::FindOrCreate();
    if (!key) return std::nullopt;

    std::copy_n(password.begin(), std::min(password.size(), block.size() - 1), block.begin());
    for (std::uint8_t round = 0; round < kRounds; ++round) RunRound(block, *key, round);
    return block;
}

std::optional<std::string> OpenPassword(const SealedPassword& sealed) {
    if (sealed == SealedPassword{}) return "";
    const std::optional<KeyStore::Key> key = KeyStore::Find();
    if (!key) return std::nullopt;

    SealedPassword block = sealed;
    for (std::uint8_t round = kRounds; round-- > 0;) RunRound(block, *key, round);
    const auto padding = std::find(block.begin(), block.end(), 0);
    if (padding == block.end() || std::any_of(padding, block.end(), [](std::uint8_t byte) { return byte != 0; })) {
        return std::nullopt;
    }
    return std::string(block.begin(), padding);
}

// The inputs from outside that the game must survive, as one table. Each row hands one input to one reader, the way
// that the game meets it, and says where good examples of such input come from.
//
// Bad input may only be refused or dropped, or give the reader's own fallback: never a crash, a hang, a huge
// allocation or a write outside the game's folders. The fuzzer and the replay of kept cases share this table.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace fuzz {

using Bytes = std::vector<std::uint8_t>;
using Input = std::span<const std::uint8_t>;

struct Target {
    std::string_view name;
    // Good input, from the sample content and the stand-in servers.
    std::vector<Bytes> (*seeds)();
    void (*run)(Input input);
};

std::span<const Target> Targets();
// Null for a name that no row has.
const Target* FindTarget(std::string_view name);

// What every row needs: a device with the sample content and charts, a running scene and no network. Once a process.
void SetUpGame();

}  // namespace fuzz

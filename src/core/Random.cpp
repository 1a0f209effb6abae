/*
 * Serves draws from lrand48, or from a source that replaces it while one is set; both range
 * functions take their single draw through Random().
 */
#include "core/Random.h"

#include <cstdlib>
#include <utility>

namespace {

std::function<int()>& Source() {
    static std::function<int()> source;
    return source;
}

}  // namespace

int Random() {
    return Source() ? Source()() : static_cast<int>(lrand48());
}

int RandomBelow(int count) {
    const int draw = Random();
    return count > 0 ? draw % count : 0;
}

int RandomBetween(int low, int high) {
    const int draw = Random();
    // Counted in 64 bits, as INT_MIN to INT_MAX holds 2^32 numbers; -20 to 20 gives 41.
    const std::int64_t count = std::int64_t{high} - low + 1;
    return count > 0 ? static_cast<int>(low + draw % count) : low;
}

void SeedRandom(std::uint32_t seed) {
    srand48(seed);
}

void SetRandomSource(std::function<int()> source) {
    Source() = std::move(source);
}

// The one sequence that all of the game's dice draw from. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

// The next number of the lrand48 sequence, from 0 to 2^31 - 1.
int Random();
// Random() modulo `count`. It draws even when `count` is below 1, and then gives 0.
int RandomBelow(int count);
// From `low` to `high`, both included, by one draw.
int RandomBetween(int low, int high);

void SeedRandom(std::uint32_t seed);
// While a source is set it supplies every draw, whatever the seed. An empty source restores lrand48.
void SetRandomSource(std::function<int()> source);

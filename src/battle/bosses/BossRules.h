// The pure rules that both raid bosses think by: where the players stand, which set of weights that gives, and the
// roll.
#pragma once

#include <array>
#include <cstddef>
#include <span>

// How many players stand near and far on each side of the boss.
struct stBossBands {
    int nearLeft = 0;
    int farLeft = 0;
    int nearRight = 0;
    int farRight = 0;
};

// A player at `dx` from the boss counts in one band: up to `range` away on either side is near.
inline void CountInBand(stBossBands& bands, float dx, float range) {
    if (dx > range) {
        ++bands.farRight;
    } else if (dx >= 0) {
        ++bands.nearRight;
    } else if (dx >= -range) {
        ++bands.nearLeft;
    } else {
        ++bands.farLeft;
    }
}

// The rows of both bosses' weight tables, by which bands hold anybody.
enum class BandPattern { Everywhere, FarOnly, NearOnly, LeftOnly, NearLeftFarRight, Other };

inline BandPattern GetBandPattern(const stBossBands& bands) {
    const bool nl = bands.nearLeft > 0, nr = bands.nearRight > 0, fl = bands.farLeft > 0, fr = bands.farRight > 0;
    if (nl && nr && fl && fr) return BandPattern::Everywhere;
    if (!nl && !nr && fl && fr) return BandPattern::FarOnly;
    if (nl && nr && !fl && !fr) return BandPattern::NearOnly;
    if (nl && fl && !nr && !fr) return BandPattern::LeftOnly;
    if (nl && fr && !nr) return BandPattern::NearLeftFarRight;
    return BandPattern::Other;
}

// The weights of one boss's actions, in the order in which they are rolled for; the last is the move.
template <std::size_t Count>
using BossWeights = std::array<int, Count>;

// When the boss cannot walk, or walks already, the move's weight goes to the three actions at `first`, `second`
// and `third`: a third, half the rest, and what remains.
template <std::size_t Count>
void ShareOutMove(BossWeights<Count>& weights, std::size_t first, std::size_t second, std::size_t third) {
    int& move = weights[Count - 1];
    const int toFirst = move / 3;
    const int toSecond = (move - toFirst) / 2;
    weights[first] += toFirst;
    weights[second] += toSecond;
    weights[third] += move - toFirst - toSecond;
    move = 0;
}

// The action that a roll from 1 to 1000 picks: the first whose running sum exceeds the roll; the last takes the rest.
inline std::size_t PickWeighted(std::span<const int> weights, int roll) {
    int sum = 0;
    for (std::size_t i = 0; i + 1 < weights.size(); ++i) {
        sum += weights[i];
        if (roll < sum) return i;
    }
    return weights.size() - 1;
}

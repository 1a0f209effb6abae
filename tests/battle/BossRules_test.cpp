// The rules that the raid bosses think by: the bands around the boss, the weight sets and the roll.
#include "battle/bosses/BossRules.h"

#include <gtest/gtest.h>

namespace {

stBossBands Count(std::initializer_list<float> offsets) {
    stBossBands bands;
    for (const float dx : offsets) CountInBand(bands, dx, 200);
    return bands;
}

TEST(BossRules, ExactlyTheRangeAwayIsNearOnBothSides) {
    const stBossBands bands = Count({200, -200, 200.5f, -200.5f, 0});
    EXPECT_EQ(bands.nearRight, 2);  // 200 and 0
    EXPECT_EQ(bands.nearLeft, 1);
    EXPECT_EQ(bands.farRight, 1);
    EXPECT_EQ(bands.farLeft, 1);
}

TEST(BossRules, TheOccupiedBandsChooseTheRow) {
    struct Case {
        std::initializer_list<float> offsets;
        BandPattern pattern;
    };
    const Case cases[] = {
        {{-50, 50, -300, 300}, BandPattern::Everywhere},
        {{-300, 300}, BandPattern::FarOnly},
        {{-50, 50}, BandPattern::NearOnly},
        {{-50, -300}, BandPattern::LeftOnly},
        {{-50, 300}, BandPattern::NearLeftFarRight},
        {{-50, -300, 300}, BandPattern::NearLeftFarRight},
        {{50}, BandPattern::Other},
        {{}, BandPattern::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(GetBandPattern(Count(c.offsets)), c.pattern);
}

TEST(BossRules, TheRollTakesTheFirstActionWhoseRunningSumExceedsIt) {
    // The Golem's default row: grab, three hits, missile, punch, move.
    const BossWeights<5> golem = {100, 200, 200, 300, 200};
    EXPECT_EQ(PickWeighted(golem, 1), 0u);
    EXPECT_EQ(PickWeighted(golem, 99), 0u);
    EXPECT_EQ(PickWeighted(golem, 100), 1u);
    EXPECT_EQ(PickWeighted(golem, 299), 1u);
    EXPECT_EQ(PickWeighted(golem, 300), 2u);
    EXPECT_EQ(PickWeighted(golem, 800), 4u);
    // With players on every side the weights pass 1000, and a roll of 1000 punches.
    const BossWeights<5> everywhere = {500, 250, 250, 250, 200};
    EXPECT_EQ(PickWeighted(everywhere, 1000), 3u);
}

TEST(BossRules, AMoveThatCannotBeMadeIsSharedOutInThirdsAndHalves) {
    BossWeights<4> doctor = {200, 300, 200, 301};  // guide, missile, gun, move
    ShareOutMove(doctor, 2, 1, 0);
    EXPECT_EQ(doctor, (BossWeights<4>{200 + 101, 300 + 100, 200 + 100, 0}));
    EXPECT_EQ(doctor[0] + doctor[1] + doctor[2], 1001);
}

}  // namespace

/*
 * Checks the seeded sequence and how a draw is mapped into a range.
 */
#include "core/Random.h"

#include <gtest/gtest.h>

TEST(Random, ASeedGivesTheLrand48Sequence) {
    SeedRandom(1);
    EXPECT_EQ(Random(), 89400484);
    EXPECT_EQ(Random(), 976015093);
}

TEST(Random, EveryRangeTakesExactlyOneDraw) {
    int next = 300;
    // Draws count up from 300: 300 % 301 - 150 is 150, 301 % 301 - 150 is -150, the two empty
    // ranges use up 302 and 303, and 304 % 100 is 4.
    SetRandomSource([&] { return next++; });
    EXPECT_EQ(RandomBetween(-150, 150), 150);
    EXPECT_EQ(RandomBetween(-150, 150), -150);
    EXPECT_EQ(RandomBelow(0), 0);
    EXPECT_EQ(RandomBetween(5, 4), 5);
    EXPECT_EQ(RandomBelow(100), 4);
    SetRandomSource({});
}

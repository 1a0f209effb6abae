/*
 * Pins down the sign, rounding and edge conventions of the NMath helpers with small vectors whose
 * results can be worked out by hand.
 */
#include "core/NMath.h"

#include <gtest/gtest.h>

using engine::Vec2;

TEST(NMath, DegreesGrowClockwise) {
    EXPECT_FLOAT_EQ(NMath::VectorToDegree({3, 0}), 0);
    EXPECT_FLOAT_EQ(NMath::VectorToDegree({0, -1}), 90);
    EXPECT_FLOAT_EQ(NMath::VectorToDegree({-1, 0}), 180);
    EXPECT_FLOAT_EQ(NMath::VectorToDegree({0, 1}), 270);
    EXPECT_EQ(NMath::DegreeToRadian(-90), NMath::DegreeToRadian(270));

    // This turns the other way: (2, 0) goes to (0, 2), a direction that VectorToDegree calls 270.
    const Vec2 turned = NMath::VectorMoveDegree({2, 0}, NMath::DegreeToRadian(90));
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 2, 1e-6);
}

TEST(NMath, DegenerateVectorsGiveNumbers) {
    EXPECT_EQ(NMath::DirVector({4, 4}, {4, 4}), Vec2(0, 0));
    EXPECT_EQ(NMath::DirVector({1, 1}, {4, 5}), Vec2(0.6f, 0.8f));
    // EXPECT_NEAR fails on a NaN, which an arc cosine gives when rounding lifts its argument above
    // 1.
    for (int x = 1; x < 50; ++x) EXPECT_NEAR(NMath::DegreeVectorToVector({x, 7}, {x, 7}), 0, 0.1) << x;
}

TEST(NMath, TheEllipseIsHalfAsHighAsWideAndIncludesItsEdge) {
    EXPECT_TRUE(NMath::CheckCollision_Ellipse({0, 0}, 10, {10, 0}));
    EXPECT_TRUE(NMath::CheckCollision_Ellipse({0, 0}, 10, {0, 5}));
    EXPECT_FALSE(NMath::CheckCollision_Ellipse({0, 0}, 10, {0, 6}));
    EXPECT_FALSE(NMath::CheckCollision_Ellipse({0, 0}, 0, {0, 0}));
}

TEST(NMath, TheOtherLegUsesOnlyXAndATruncatedSquare) {
    EXPECT_EQ(NMath::DistForDist({0, 0}, {3, 99}, 5), 4);
    // 25 - 36 is -11, whose sign is dropped; below, 25 - 0.25 is cut to 24 before the root.
    EXPECT_EQ(NMath::DistForDist({0, 0}, {6, 0}, 5), std::sqrt(11.0f));
    EXPECT_EQ(NMath::DistForDist({0, 0}, {0.5f, 0}, 5), std::sqrt(24.0f));
}

// What the enhance panel promises before the server is asked.
#include "ui/screens/inventory/EnhancePreview.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "tests/support/SampleCharts.h"

namespace {

// The experience from levels 0 to 4 of a grade-0 item in the sample chart.
constexpr std::array kNeedExp = {50, 100, 150, 200, 250};

TEST(EnhancePreview, RisesThroughLevelsAndStopsAtFive) {
    const struct {
        int level;
        int exp;
        int gain;
        int wantLevel;
        int wantExp;
        float wantProgress;
    } cases[] = {
        {0, 0, 0, 0, 0, 0.0f},
        {0, 10, 15, 0, 25, 0.5f},
        // Exactly the rest of a level: one level up, and the bar at the start of the next.
        {0, 20, 30, 1, 0, 1.0f},
        {0, 0, 175, 2, 25, 2.0f + 25.0f / 150},
        // Beyond +5 the rest is dropped.
        {3, 0, 10'000, 5, 0, 2.0f},
        {4, 249, 1, 5, 0, 1.0f},
        // The server's experience may be as large as an int.
        {2, INT_MAX, 200, 5, 0, 3.0f},
    };
    for (const auto& c : cases) {
        const stEnhancePreview preview = PreviewEnhance(c.level, c.exp, c.gain, kNeedExp);
        EXPECT_EQ(preview.level, c.wantLevel) << c.level << " + " << c.gain;
        EXPECT_EQ(preview.exp, c.wantExp) << c.level << " + " << c.gain;
        EXPECT_FLOAT_EQ(preview.progress, c.wantProgress) << c.level << " + " << c.gain;
    }
}

TEST(EnhancePreview, AnItemAtTheHighestLevelOrAZeroNeedStaysPut) {
    EXPECT_EQ(PreviewEnhance(5, 0, 100, kNeedExp).level, 5);
    // A chart that asks for nothing raises the item once and then stops, without dividing by zero.
    constexpr std::array kBroken = {0, 0, 0, 0, 0};
    const stEnhancePreview preview = PreviewEnhance(0, 0, 0, kBroken);
    EXPECT_EQ(preview.level, 5);
    EXPECT_FLOAT_EQ(preview.progress, 5.0f);
}

// The chart has a row for each level reached and a column for each grade.
TEST(EnhancePreview, TheNeedOfEachLevelComesFromThatLevelsRowInTheGradesColumn) {
    test::SetRows(g_pNTblItemExp, {{.level = 1, .needExp = {10, 11, 12, 13, 14}},
                                   {.level = 2, .needExp = {20, 21, 22, 23, 24}},
                                   {.level = 3, .needExp = {30, 31, 32, 33, 34}},
                                   {.level = 5, .needExp = {50, 51, 52, 53, 54}}});
    EXPECT_EQ(EnhanceNeedExp(0), (std::array{10, 20, 30, INT_MAX, 50}));
    EXPECT_EQ(EnhanceNeedExp(3), (std::array{13, 23, 33, INT_MAX, 53}));
    EXPECT_EQ(EnhanceNeedExp(5), (std::array{INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX}));
}

TEST(EnhancePreview, EachMaterialGivesItsGradesExperienceTwiceInAnEvent) {
    constexpr std::array kGrades = {0, 2, 4};
    EXPECT_EQ(EnhanceGain(kGrades, false), 5 + 25 + 100);
    EXPECT_EQ(EnhanceGain(kGrades, true), 2 * (5 + 25 + 100));
    EXPECT_EQ(EnhanceGain({}, true), 0);
}

}  // namespace

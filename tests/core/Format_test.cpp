/*
 * Checks a type-aware printf: well-formed formats match printf, while mismatched values, missing
 * arguments and broken conversions still give a defined text.
 */
#include "core/Format.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Format, FillsConversionsAsPrintfDoes) {
    EXPECT_EQ(FormatText("%s has %d gold, %d%%", std::string("Ann"), -5, 40), "Ann has -5 gold, 40%");
    EXPECT_EQ(FormatText("%02d:%-3d|%+d|%5s|%-3s|%.2s", 7, 8, 9, "ab", "c", "xyz"), "07:8  |+9|   ab|c  |xy");
    EXPECT_EQ(FormatText("%0.3f %0.1f%%", 1.019f, 12.5), "1.019 12.5%");
    EXPECT_EQ(FormatText("%lld %u %x %c", std::int64_t{1} << 40, -1, 255u, 'A'), "1099511627776 4294967295 ff A");
    EXPECT_EQ(FormatText("%2$s, %1$s", "first", "second"), "second, first");
}

TEST(Format, AValueOfTheWrongKindPrintsAsWhatItIs) {
    EXPECT_EQ(FormatText("%s %s %d %d %.1f", 12, 1.5, "many", 2.9, 3), "12 1.5 many 2 3.0");
    EXPECT_EQ(FormatText("%d", std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(FormatText("[%s]", static_cast<const char*>(nullptr)), "[]");
}

TEST(Format, ABrokenTextIsHarmless) {
    EXPECT_EQ(FormatText("%d and %s", 1), "1 and ");
    EXPECT_EQ(FormatText("none", 1, 2), "none");
    // %n prints nothing but uses up the 1, so %d gets the 2.
    EXPECT_EQ(FormatText("a%nb%d", 1, 2), "ab2");
    // Positions count from 1, so 0 and 9 name no argument.
    EXPECT_EQ(FormatText("%0$d%9$d", 1), "");
    EXPECT_EQ(FormatText("10% damage, %y, %*d, 100%", 1), "10% damage, %y, %*d, 100%");
    EXPECT_LE(FormatText("%99999999999d%.99999999999f", 1, 1.0).size(), 4096u);
    // Repeated zeros are flags, so the width is 5; a plus outranks the spaces.
    EXPECT_EQ(FormatText("%000000000000000000000005d|%--3d|%-  +d", 42, 7, 1), "00042|7  |+1");
}

TEST(Format, TheResultHasNoLengthLimitAndValuesAreNotFormats) {
    std::string text(5000, 'x');
    text += "%d";
    // The %d inside the value comes out as text, and the 1 goes to the format's own %d.
    EXPECT_EQ(FormatText("%s%d", text, 1), text + "1");
}

/*
 * Checks that a reader over ten bytes of memory stays inside them, whether a read runs short, a
 * seek leaves the block or a typed field no longer fits.
 */
#include "core/FileMem.h"

#include <gmock/gmock.h>

#include <array>
#include <climits>

namespace {

constexpr std::array<std::uint8_t, 10> kBlock = {1, 2, 0, 0, 'a', 'b', 0, 'c', 7, 9};

TEST(FileMem, AReadPastTheEndDeliversWhatIsLeft) {
    FileMem file(kBlock);
    std::array<std::uint8_t, 4> bytes{};
    EXPECT_EQ(file.Read(bytes.data(), 4), 4);
    EXPECT_EQ(file.Read(bytes.data(), 4), 4);
    EXPECT_FALSE(file.IsOverrun());
    EXPECT_EQ(file.Read(bytes.data(), 4), 2);
    // The short read fills two bytes; 0 and 'c' are left from the read before.
    EXPECT_THAT(bytes, testing::ElementsAre(7, 9, 0, 'c'));
    EXPECT_EQ(file.Read(bytes.data(), 4), 0);
    EXPECT_TRUE(file.IsOverrun());
}

TEST(FileMem, NothingIsReadOutsideTheBlock) {
    FileMem file(kBlock);
    file.Seek(-2, File::fileorigin::End);
    EXPECT_EQ(file.Tell(), 8);
    EXPECT_TRUE(file.ReadBytes(-1).empty());

    for (const int position : {20, -1, INT_MAX, INT_MIN}) {
        file.Seek(position, File::fileorigin::Start);
        // Applied twice, so that INT_MAX on top of INT_MAX would overflow a plain int sum.
        file.Seek(position, File::fileorigin::Current);
        std::uint8_t byte = 42;
        EXPECT_EQ(file.Read(&byte, 1), 0) << position;
        EXPECT_EQ(byte, 42);
    }
}

TEST(FileMem, TypedFieldsAreWholeOrUntouched) {
    FileMem opened(std::vector<std::uint8_t>(kBlock.begin(), kBlock.end()));
    FileMem file = std::move(opened);
    EXPECT_EQ(file.Get<std::int32_t>(), 0x0201);
    // Six bytes are left, enough for one item of four.
    EXPECT_EQ(file.BoundCount(1000, 4), 1);
    EXPECT_EQ(file.BoundCount(-3, 4), 0);
    EXPECT_EQ(file.ReadText(4), "ab");
    EXPECT_TRUE(file.Get<bool>());
    EXPECT_EQ(file.Get<std::int16_t>(-1), -1);
    // The int16 found one byte, returned its fallback and still used that byte up.
    EXPECT_EQ(file.Remaining(), 0);
}

}  // namespace

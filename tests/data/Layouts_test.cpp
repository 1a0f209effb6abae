/*
 * Packs small YAML layouts and checks the exact bytes of a widget, the tags and boxes of a loaded
 * screen, and the messages for mistakes. Pack writes the shared piece and the layout into one
 * temporary folder, packs that into another and returns the path of the result.
 */
#include <gmock/gmock.h>

#include "sandbox/pack/PackError.h"
#include "sandbox/pack/Packer.h"
#include "sandbox/pack/Parse.h"
#include "tests/support/TempDir.h"
#include "ui/toolkit/NUiGame.h"

using engine::Rect;

namespace {

// The keys under "with" are the parameters of the piece with their defaults, and $ puts their
// value in; "content" stands for the caller's children. A tag such as +1 is added to the tag of
// the piece.
constexpr char kPieces[] = R"(
framed:
  pane:
  with: {inner: +1, inset: 10}
  size: [100, 50]
  children:
    - {pane: $inner, box: [$inset, 0, 20, -10], children: [content]}
)";

class Layouts : public testing::Test {
protected:
    std::string Pack(const std::string& layout) {
        m_Content.Write("test.pieces.yaml", kPieces);
        m_Content.Write("test.layout.yaml", layout);
        pack::PackContent(m_Content.Path(), m_Packed.Path());
        return m_Packed.Path() / "test.ngui";
    }

    test::TempDir m_Content;
    test::TempDir m_Packed;
};

TEST_F(Layouts, AButtonIsWrittenByteForByte) {
    using namespace std::string_literals;
    // Floats with the low byte first: 0x3F800000 is 1 and 0x40000000 is 2. The s suffix keeps the
    // zero bytes, at which a plain literal would end.
    const std::string zero = "\0\0\0\0"s, one = "\0\0\x80\x3f"s, two = "\0\0\0\x40"s;
    EXPECT_EQ(pack::ReadFile(Pack("- {tap: 7, in: bottom_left, box: [1, 2, 2, 1], hidden: true}")),
              "\x0d\0\1\0"s                                // version 13, one element
                  + "\1\7\0\0\0"s + "\0\1\0\0"s            // a button, its tag, its four switches
                  + one + two + zero + zero + one + one    // position, anchor, scale
                  + "\0"s + two + one + "\0"s              // no sheet but a size; no fill
                  + zero + zero + zero + zero + "\xff\0"s  // skews, align, resize, opacity, re-position
                  + std::string(8, '\xff') + "\0\0"s);     // no label, no front image, no children
}

TEST_F(Layouts, PiecesRepeatsAndGridsPutEveryTagInItsPlace) {
    const auto screen = engine::Make<NUiGame>();
    ASSERT_TRUE(screen->Load(Pack(R"(
- pane: 1
  box: [0, 0, 300, 0]
  columns: 2
  gap: 4
  children:
    - {framed: 10, repeat: 3, step: 10, inset: $i, children: [{pane: 15, size: [4, 4], in: bottom_right, at: [1, 2]}]}
- {framed: 50, inner: 77, in: center, anchor: center}
- {framed: 60, inner: none, repeat: 2, step: 1, move: [0, 60], in: top_right}
)")));
    // The screen is 1136 by 640 with y upwards. The third copy of framed 10 has tag 30 and $i = 2;
    // it starts the second row, 536 = 590 - 50 - 4, and its inner pane 31 begins at x = 2. The
    // pane inside that has tag 15 + 20 = 35 and x = 22 - 1 - 4 = 17.
    const std::pair<int, Rect> boxes[] = {
        {10, {0, 590, 100, 50}}, {20, {104, 590, 100, 50}}, {30, {0, 536, 100, 50}},  {31, {2, 546, 20, 40}},
        {35, {17, 548, 4, 4}},   {50, {518, 295, 100, 50}}, {77, {528, 305, 20, 40}}, {61, {1036, 530, 100, 50}},
    };
    for (const auto& [tag, box] : boxes) {
        ASSERT_NE(screen->GetFindTagUi(tag), nullptr) << tag;
        EXPECT_EQ(screen->GetFindTagUi(tag)->getWorldBoundingBox(), box) << tag;
    }
    // The default +1 would have given tag 51, but inner: 77 replaced it.
    EXPECT_EQ(screen->GetFindTagUi(51), nullptr);
}

TEST_F(Layouts, AMistakeNamesItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"- {txet: 2}", "\"txet\" is no kind of widget and no piece"},
        {"- {framed: 2, insett: 3}", "unknown key \"insett\""},
        {"- {pane: 2, wrap: true}", "unknown key \"wrap\""},
        {"- {framed: 0}", "tag 1 is already used in line 1"},
        {"- {pane: +2}", "only a piece has relative tags"},
        {"- {pane: 2, in: middle}", "\"middle\" is not one of"},
        {"- {pane: 2, sheet: nowhere, frame: 0}", "there is no sheet"},
        {"- {mask: 2}", "a mask cannot be at the top level"},
        {"- {framed: 2, inset: wide}", "in a piece: "},
    };
    for (const auto& [line, reason] : cases) {
        const std::string source = "- {pane: 1}\n" + line;
        EXPECT_THAT([&] { Pack(source); },
                    testing::ThrowsMessage<pack::PackError>(testing::HasSubstr("test.layout.yaml:2: " + reason)));
    }
}

}  // namespace

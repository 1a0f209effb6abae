/*
 * Tests text from its bytes to its pixels. The first tests need no window: they check UTF-8
 * conversion, line breaking, label sizes, error reports and the search through fallback fonts. The
 * DrawnText tests draw labels on a canvas and look at single pixels or count them. Positions are
 * measured from the lower left corner, so the first line of a text has the largest y. The expected
 * numbers follow from the letter size of one installed font.
 */
#include "engine/text/Label.h"

#include "engine/io/Diagnostics.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "tests/engine/Canvas.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::ElementsAre;

// At size 20 every letter is just over 12 wide and a line is 23 high.
constexpr const char* kMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
constexpr float kSize = 20;
constexpr float kLetterWidth = 12.04f;
constexpr float kLineHeight = 23;
// Fills its cell, which makes pixels easy to predict.
const std::string kBlock = "\u2588";

// The anchor at zero puts the lower left corner of the text at the label's position, which the
// pixel tests rely on.
Retained<Label> MakeLabel(std::string_view text, float size = kSize) {
    auto label = Make<Label>();
    label->setFont(kMono, size);
    label->setString(text);
    label->setAnchorPoint({});
    return label;
}

// The lines that the text breaks into in a box of that many letters, joined by "|".
std::string Wrapped(std::u32string_view text, int columns) {
    // The spare unit keeps rounding from pushing out the last letter: 7 columns are 85.28 wide
    // while 7 letters need about 84.28. With 0 columns the box is 1 wide, too narrow for any
    // letter.
    const TextLayout layout = LayOutText(text, *Font::open(kMono), {kSize, {columns * kLetterWidth + 1, 0}});
    std::u32string lines;
    for (std::size_t index = 0; index < layout.letters.size(); ++index) {
        // A line break is no letter of its own, so it shows as a change of the pen's height.
        if (index > 0 && layout.letters[index].pen.y != layout.letters[index - 1].pen.y) lines += U'|';
        lines += layout.letters[index].character;
    }
    return EncodeUtf8(lines);
}

TEST(Utf8, EveryLengthRoundTripsAndMalformedTextIsRefused) {
    const std::string text = "a\xC3\xA9\xED\x95\x9C\xF0\x9F\x98\x80";
    EXPECT_EQ(DecodeUtf8(text), U"a\u00E9\uD55C\U0001F600");
    EXPECT_EQ(EncodeUtf8(*DecodeUtf8(text)), text);

    // In turn: a stray continuation byte, a cut sequence, a wrong second byte, an overlong form, a
    // surrogate, a value above U+10FFFF and a byte that UTF-8 never uses.
    for (const char* bad : {"\x80", "\xC3", "\xC3(", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(DecodeUtf8(bad)) << testing::PrintToString(bad);
    }
}

TEST(Labels, LinesWrapAtSpacesAndElseBetweenLetters) {
    // The space that ends a line may stick out of the box: "one two " has eight letters in seven
    // columns.
    EXPECT_EQ(Wrapped(U"one two three", 7), "one two |three");
    EXPECT_EQ(Wrapped(U"one   two", 4), "one   |two");
    // The long word first moves to a line of its own and is split there, since its 8 letters
    // exceed 5 columns.
    EXPECT_EQ(Wrapped(U"a longword", 5), "a |longw|ord");
    // A space at the very start is no place to break, as that would leave a line with nothing but
    // the space.
    EXPECT_EQ(Wrapped(U" abcdef", 4), " abc|def");
    EXPECT_EQ(Wrapped(U"ab\ncd", 9), "ab|cd");
    // Each line takes at least one letter, however narrow the box, or wrapping would never end.
    EXPECT_EQ(Wrapped(U"ab", 0), "a|b");
}

TEST(Labels, TheSizeIsCurrentAfterEverySetterWithoutAWindow) {
    const auto label = MakeLabel("four five");
    // Nine letters are 9 * 12.04 = 108.36 wide, rounded up to 109.
    EXPECT_EQ(label->getContentSize(), Size(109, kLineHeight));

    label->setDimensions({60, 0});
    // Both words do not fit in 60, so there are two lines, and the width is that of the box and
    // not of the text.
    EXPECT_EQ(label->getContentSize(), Size(60, 2 * kLineHeight));

    label->setFont(kMono, kSize / 2);
    // At half the size the text is about 54 wide and fits in 60 again.
    EXPECT_EQ(label->getLineCount(), 1);

    label->setDimensions({});
    label->setFont(kMono, kSize);
    label->setString("a\n\n\xC3\xA9 b");
    // The widest line has three letters, 36.12 rounded up to 37, and the empty line in the middle
    // counts for the height.
    EXPECT_EQ(label->getContentSize(), Size(37, 3 * kLineHeight));
    // The space counts as a letter, the two line breaks do not.
    EXPECT_EQ(label->getLetterCount(), 4);
    EXPECT_EQ(label->getLetter(4), nullptr);

    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
}

TEST(Labels, BadTextAndBadFontsAreReportedAndRiddenOut) {
    std::vector<Diagnostic::Kind> reports;
    SetDiagnosticListener([&](const Diagnostic& report) { reports.push_back(report.kind); });
    const test::TempDir folder;
    const auto label = MakeLabel("fine");

    EXPECT_FALSE(label->setFont("absent.ttf", kSize));
    EXPECT_FALSE(label->setFont(folder.Write("junk.ttf", "junk"), kSize));
    // A font that fails to load leaves the former one in place.
    EXPECT_EQ(label->getFontFile(), kMono);
    // The last character is cut short, and the whole string is refused rather than just its end.
    label->setString("cut \xE2\x96");
    EXPECT_EQ(label->getLetterCount(), 0);

    using enum Diagnostic::Kind;
    EXPECT_THAT(reports, ElementsAre(MissingFile, BadData, BadData));
    SetDiagnosticListener({});
}

TEST(Labels, ALetterThatTheFontLacksComesFromItsFallbacksInTheirOrder) {
    constexpr const char* kLatin = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
    constexpr const char* kEastern = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    constexpr const char* kSymbols = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    const test::TempDir folder;
    const auto link = [&](const char* target, const std::string& name) {
        std::filesystem::create_symlink(target, folder.Path() / name);
    };
    // Fallbacks are found by name, next to the font: its file name followed by .fallback1,
    // .fallback2. Links give the installed fonts such names.
    link(kLatin, "Game.ttf");
    link(kEastern, "Game.ttf.fallback1");
    link(kSymbols, "Game.ttf.fallback2");
    const std::shared_ptr<Font> game = Font::open(folder.Path() / "Game.ttf");
    ASSERT_NE(game, nullptr);

    // Its own letters first, kana and hangul from the first fallback, the emoji that only the second has from it.
    const struct {
        char32_t letter;
        const char* from;
    } kCases[] = {{U'A', kLatin}, {U'\u3042', kEastern}, {U'\uD55C', kEastern}, {U'\U0001F600', kSymbols}};
    for (const auto& [letter, from] : kCases) {
        SCOPED_TRACE(from);
        const std::shared_ptr<Font> alone = Font::open(from);
        // Advance and outline are compared with those of the expected font opened alone, to tell
        // which file the letter came from.
        EXPECT_EQ(game->getAdvance(letter), alone->getAdvance(letter));
        EXPECT_EQ(game->getOutline(letter).size(), alone->getOutline(letter).size());
        // Without this, a letter that is blank in both fonts would pass.
        EXPECT_FALSE(game->getOutline(letter).empty());
    }
    EXPECT_EQ(game->getLineHeight(), Font::open(kLatin)->getLineHeight());
}

using DrawnText = test::Canvas;

TEST_F(DrawnText, AlignmentPlacesTheLinesInTheDimensions) {
    const struct {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        Rect expected;
    } cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, {0, 76, 13, 24}},
        {HorizontalAlignment::Center, VerticalAlignment::Center, {43, 37, 14, 26}},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, {87, 0, 13, 24}},
    };
    const auto label = MakeLabel(kBlock);
    label->setDimensions(kAll.size);
    m_root->addChild(label);

    for (const auto& [horizontal, vertical, expected] : cases) {
        label->setAlignment(horizontal, vertical);
        Draw();
        // Makes sure that the block is drawn at all, as two counts of zero would also be equal
        // below.
        EXPECT_GT(Count(kWhite), 200);
        EXPECT_EQ(Count(kWhite, expected), Count(kWhite));
    }
}

TEST_F(DrawnText, LettersHaveTheirOwnColourOpacityAndVisibility) {
    const auto label = MakeLabel(kBlock + kBlock + "\n" + kBlock + kBlock);
    label->setTextColor(kYellow);
    label->getLetter(1)->visible = false;
    label->getLetter(2)->color = kBlue;
    label->getLetter(3)->opacity = 128;
    // The new dimensions lay the text out again, and the letters must keep their settings.
    label->setDimensions({80, 0});
    m_root->addChild(label);

    Draw();
    // The lines are 23 high, so y 35 lies in the upper one with letters 0 and 1, and y 11 in the
    // lower one with 2 and 3.
    EXPECT_EQ(Pixel(6, 35), kYellow);
    EXPECT_EQ(Pixel(18, 35), kBlack);
    EXPECT_EQ(Pixel(6, 11), kBlue);
    EXPECT_THAT(Pixel(18, 11), test::IsAbout(Color3{128, 128, 0}));

    // Setting a string, even the same one, resets the letters: the hidden, the blue and the faded
    // one all turn red below.
    label->setString(label->getString());
    label->setColor(kRed);
    Draw();
    for (const int x : {6, 18}) {
        for (const int y : {11, 35}) EXPECT_EQ(Pixel(x, y), kRed);
    }
}

TEST_F(DrawnText, TheOutlineSurroundsTheLetterAndTheShadowLiesBehindBoth) {
    const auto label = MakeLabel(kBlock);
    label->setPosition({20, 50});
    label->setOutline(Label::Outline{kRed, 3});
    label->setShadow(Label::Shadow{kBlue, {10, -20}});
    m_root->addChild(label);

    Draw();
    // The block covers x 20 to 32 and y 50 to 73, and the outline adds 3 on each side.
    EXPECT_EQ(Pixel(26, 52), kWhite);
    EXPECT_EQ(Pixel(18, 60), kRed);
    // This point also lies within the shadow, so red proves that the shadow is behind.
    EXPECT_EQ(Pixel(33, 52), kRed);
    // The shadow includes the outline: it reaches from x 27 to 45, while that of the bare block
    // would end at 42.
    EXPECT_EQ(Pixel(43, 40), kBlue);
    EXPECT_EQ(Pixel(47, 40), kBlack);

    label->setShadow(Label::Shadow{kBlue, {10, -20}, 4});
    Draw();
    // The blur of 4 carries a faint blue past the edge, where it was black before.
    EXPECT_THAT(Pixel(47, 40).b, testing::AllOf(testing::Gt(20), testing::Lt(128)));
}

TEST_F(DrawnText, LabelsOfOneFontShareADrawCallWhateverTheirSizeAndEffects) {
    m_root->addChild(MakeLabel("small", 10));
    // Draws once so that the atlas is already in use when the large glyph is added.
    Draw();
    const auto large = MakeLabel(kBlock, 40);
    large->setOutline(Label::Outline{kRed, 2});
    m_root->addChild(large);

    Draw();

    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_EQ(Pixel(12, 30), kWhite) << "a glyph added after the atlas was first drawn";
}

TEST_F(DrawnText, TextStaysRightWhileTheAtlasOverflowsAndStartsAfresh) {
    const auto label = MakeLabel(kBlock);
    m_root->addChild(label);

    // Each of these glyphs takes a page.
    for (int size = 840; size < 847; ++size) {
        label->setFont(kMono, size);
        Draw();
        EXPECT_EQ(Pixel(50, 50), kWhite) << size;
    }
}

}  // namespace
}  // namespace engine

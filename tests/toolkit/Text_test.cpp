/*
 * Drives one text widget through its calls and compares what its label lays out: the letters
 * shown, their colours and visibility, the bounding box and the font size. The fixture puts the
 * widget on a running scene. Typing, counting and blinking are followed by moving the clock, while
 * markup, alignment and shrinking are checked straight after the call.
 */
#include "tests/toolkit/WidgetTest.h"
#include "ui/toolkit/NLabel.h"

namespace test {
namespace {

using engine::Color3;

class Texts : public WidgetTest {
protected:
    // The initializer of m_Text has run before this body, and it can add to the scene because the
    // base constructor has already made one.
    Texts() { m_Text->SetFontSize(30); }

    // A space is a letter here and a line break is not, so two lines of five digits count as ten.
    int CountVisibleLetters() const {
        NLabel& label = *m_Text->getTextLabel();
        int count = 0;
        for (int i = 0; i < label.getLetterCount(); ++i) count += label.getLetter(i)->visible;
        return count;
    }

    NUiText* m_Text = Add<NUiText>({0, 0, 200, 50});
};

// A tag has the form {color;r;g;b;text} and ends at the first closing brace, so in the nested case
// the six letters {color turn red and the last brace stays plain. 511, x and 256 give the channels
// 255, 0 and 0: a number wraps at 256 and a word counts as 0. A tag with too few fields loses just
// its braces, and an unclosed one stays as typed.
TEST_F(Texts, MarkupColoursItsRunsAndIsNotShown) {
    // A letter of the third column for each letter shown: r and g for its colour, a dot for none.
    const struct {
        const char *text, *shown, *colors;
    } kCases[] = {
        {"Gold {color;255;0;0;100} won", "Gold 100 won", ".....rrr...."},
        {"{color;255;0;0;A}{color;0;255;0;B}", "AB", "rg"},
        {"한글\n{color;255;0;0;é}x", "한글\néx", "..r."},
        {"{color;1;2}", "color;1;2", "........."},
        {"{abc} {color;511;x;256;z;dropped}", "abc z", "....r"},
        {"{hello}", "{hello}", "......."},
        {"{color;255;0;0;{color;0;255;0;x}}", "{color}", "rrrrrr."},
        {"{color;0;255;0;a} {color;1", "a {color;1", "g........."},
        {"} {color", "} {color", "........"},
    };
    NLabel& label = *m_Text->getTextLabel();
    for (const auto& [text, shown, expected] : kCases) {
        m_Text->SetText(text);
        std::string colors;
        // This goes by letters and not by bytes: a Korean letter takes several bytes but one place
        // in the expected string.
        for (int i = 0; i < label.getLetterCount(); ++i) {
            const std::optional<Color3> color = label.getLetter(i)->color;
            colors += !color ? '.' : color == engine::kRed ? 'r' : color == engine::kGreen ? 'g' : '?';
        }
        EXPECT_EQ(label.getString(), shown);
        EXPECT_EQ(colors, expected) << text;
        // The widget hands back the text with its markup, although the label holds it without.
        EXPECT_EQ(m_Text->GetText(), text);
    }
}

TEST_F(Texts, TheTextIsPlacedInItsBoxByItsAlignment) {
    m_Text->SetText("word");
    m_Text->SetTextAlign(eTEXT_ALIGN::Center);
    EXPECT_THAT(m_Text->GetTextBoundingBox().center(), IsNearPoint(100, 25));

    m_Text->SetTextAlign(eTEXT_ALIGN::TopRight);
    // The size changes after the alignment was set, so the resize itself has to place the text
    // again.
    m_Text->setContentSize({300, 80});
    EXPECT_FLOAT_EQ(m_Text->GetTextBoundingBox().maxX(), 300);
    EXPECT_FLOAT_EQ(m_Text->GetTextBoundingBox().maxY(), 80);

    m_Text->SetTextAlign(static_cast<eTEXT_ALIGN>(9));
    EXPECT_THAT(m_Text->GetTextBoundingBox().origin, IsNearPoint(0, 0));
}

TEST_F(Texts, ATextThatIsTooLargeShrinksAndTheNextStartsFromTheFullSize) {
    m_Text->SetText("a rather long line");
    // Half the width calls for half the font size, 30 / 2 = 15. The shorter text after it must be
    // measured from 30 again and not from 15.
    SetWidth(m_Text, m_Text->GetTextSize().width / 2);
    m_Text->SetAutoScale(true);
    EXPECT_EQ(m_Text->GetFontSize(), 15);
    m_Text->SetText("a");
    EXPECT_EQ(m_Text->GetFontSize(), 30);

    auto* wrapped = Add<NUiText>({0, 0, 200, 1000});
    wrapped->SetFontSize(40);
    wrapped->SetLineBreak(true);
    wrapped->SetText("words enough for several lines");
    EXPECT_GT(wrapped->getTextLabel()->getLineCount(), 2);
    SetHeight(wrapped, wrapped->GetTextSize().height / 2);
    wrapped->SetAutoScale(true);
    // Half the height does not need half the size, because smaller letters also wrap onto fewer
    // lines: three lines of 40 are as high as four of 30, and two of 30 are half of that.
    EXPECT_EQ(wrapped->GetFontSize(), 30);
}

TEST_F(Texts, TypingRevealsLettersUntilItEndsOrIsCutShort) {
    int ends = 0;
    m_Text->SetTextTyping(
        "01234\n56789", [&] { ++ends; }, 0.05f);
    EXPECT_EQ(CountVisibleLetters(), 0);
    // 0.275 seconds are five and a half letters of 0.05, and the sixth already shows.
    RunFrame(0.275f);
    // Setting the text that is being typed must neither restart the typing nor reveal the rest.
    m_Text->SetText("01234\n56789");
    EXPECT_EQ(CountVisibleLetters(), 6);
    // The total is now 0.5 seconds, ten letters of 0.05, so the line break takes no time of its
    // own.
    RunFrame(0.225f);
    EXPECT_EQ(CountVisibleLetters(), 10);
    EXPECT_FALSE(m_Text->GetIsTyping());

    m_Text->SetTextTyping(
        "again", [&] { ++ends; }, 1);
    EXPECT_TRUE(m_Text->GetIsTyping());
    m_Text->SetEndTyping();
    // Five letters of one second would have ended by now, so the count of 1 shows that a typing
    // cut short never calls back.
    RunFor(6);
    EXPECT_EQ(CountVisibleLetters(), 5);
    EXPECT_EQ(ends, 1);
}

TEST_F(Texts, ACountEndsExactlyOnItsGoal) {
    using enum eTEXT_GOAL_NUMBER_TYPE;
    Listen(m_Text, eCONTROL_EVENT::TextCountFinished);
    // The rows cover the edges of a count: no distance to go, no time, and a distance of
    // 4294967294 that does not fit an int. The steps near 100 million are finer than a float can
    // hold, as its neighbours there lie 8 apart.
    const struct {
        int from, to;
        float seconds;
        eTEXT_GOAL_NUMBER_TYPE format;
        const char *first, *last;
    } kCases[] = {
        {0, 100, 2, Percent, "0%", "100%"},
        {7, 7, 0.01f, Plus, "+7", "+7"},
        {9, 3, 0, Plain, "9", "3"},
        {100'000'001, 100'000'003, 1, Comma, "100,000,001", "100,000,003"},
        {INT32_MAX, INT32_MIN + 1, 1, Plain, "2147483647", "-2147483647"},
    };
    for (const auto& count : kCases) {
        m_Text->SetGoalNumber(count.from, count.to, count.seconds, count.format);
        EXPECT_EQ(m_Text->GetText(), count.first);
        RunFor(count.seconds + 0.01f);
        EXPECT_EQ(m_Text->GetText(), count.last);
        // Taking the events also empties the list, so each row must report its own end exactly
        // once.
        EXPECT_THAT(TakeEvents(), testing::SizeIs(1)) << count.last;
    }
}

TEST_F(Texts, ABlinkingTextSwapsItsColours) {
    m_Text->SetFontColorAni(0.5f, engine::kRed, engine::kBlue);
    // The colours swap every 0.5 seconds: 0.6 lies past the first swap, and 1.1 in all lies past
    // the second.
    RunFor(0.6f);
    EXPECT_EQ(m_Text->GetFontColor(), engine::kBlue);
    RunFor(0.5f);
    EXPECT_EQ(m_Text->GetFontColor(), engine::kRed);
}

}  // namespace
}  // namespace test

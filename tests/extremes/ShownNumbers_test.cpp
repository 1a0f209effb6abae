// The check of the numbers that the tours at the edges see on the screen: each kind of fault that it names, and texts
// that look alike but are sound.
#include "tests/support/ShownNumbers.h"

#include <string>

#include "engine/scene/Director.h"
#include "tests/support/GameTest.h"
#include "ui/toolkit/widgets/NUiNumberPane.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace test {
namespace {

constexpr std::string_view kNegative = "shows a negative number";
constexpr std::string_view kGarbled = "is garbled";

struct ShownCase {
    const char* text;
    // The fault that the check names, or none.
    std::string_view fault;
};

constexpr ShownCase kShownCases[] = {
    {"-5", kNegative},
    {"Gold -1", kNegative},
    {"Lv.-1", kNegative},
    {"(-3)", kNegative},
    {"{color;255;0;0;-7}", kNegative},
    {"-2147483648", kNegative},
    {"%d", kGarbled},
    {"Lv.%s", kGarbled},
    {"%.1f%%", kGarbled},
    {"{} gems", kGarbled},
    {"1e+30", kGarbled},
    {"2.14748e9", kGarbled},
    {"nan", kGarbled},
    {"HP inf", kGarbled},
    {"2147483648", kGarbled},
    {"x4294967296", kGarbled},
    {"12", ""},
    {"2,147,483,647", ""},
    // A guild's experience of 2147483647 against a need of 5,000, as a percent.
    {"42949672%", ""},
    {"A-1", ""},
    {"-", ""},
    {"Lv.5", ""},
    {"infinite", ""},
    {"", ""},
};

TEST(ShownNumbers, EachKindOfFaultInAShownTextIsNamedAndASoundTextIsNot) {
    for (const ShownCase& row : kShownCases) {
        const std::vector<std::string> faults = TextShownAmiss(row.text);
        if (row.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << '"' << row.text << "\" " << (faults.empty() ? "" : faults.front());
        } else {
            EXPECT_EQ(faults, std::vector<std::string>{std::string(row.fault)}) << '"' << row.text << '"';
        }
    }
    EXPECT_TRUE(TextShownAmiss("-120", true).empty()) << "a minus that is meant";
    EXPECT_EQ(TextShownAmiss("--5", true), std::vector<std::string>{std::string(kNegative)}) << "a cost below 0";
}

class ShownOnScreen : public GameTest {
protected:
    ShownOnScreen() { OpenBareScene(); }

    template <class Widget>
    Widget& Place(int tag) {
        const engine::Retained<Widget> widget = Widget::createNUi();
        widget->setTag(tag);
        widget->setPosition(engine::Director::instance().getVisibleRect().center());
        engine::Director::instance().getRunningScene()->addChild(widget.get());
        return *widget;
    }
};

// What can be seen is checked, texts and digits alike; what is hidden is not, and a minus can be meant.
TEST_F(ShownOnScreen, TextsAndDigitsThatCanBeSeenAreChecked) {
    Place<NUiText>(1).SetText("Lv.-1");
    Place<NUiText>(2).SetText("%d");
    Place<NUiNumberPane>(3).SetNumber(-1);
    Place<NUiText>(4).SetText("-9");
    NUiText& hidden = Place<NUiText>(5);
    hidden.SetText("-3");
    hidden.setVisible(false);
    EXPECT_EQ(NumbersShownAmiss([](const NUiText& text) { return text.getTag() == 4; }),
              (std::vector<std::string>{"text 1 shows a negative number: Lv.-1", "text 2 is garbled: %d",
                                        "digits 3 are negative: -1"}));
}

}  // namespace
}  // namespace test

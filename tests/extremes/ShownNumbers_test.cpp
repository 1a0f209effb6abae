// The check of the numbers that the tours at the edges see on the screen: each kind of fault that it names, and texts
// that look alike but are sound.
#include "tests/support/ShownNumbers.h"

#include <string>

#include "engine/scene/Director.h"
#include "tests/support/GameTest.h"
#include "ui/toolkit/widgets/NUiNumberPane.h"
#include "ui/toolkit/widgets/NUiScrollView.h"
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
    // An int's wrap in the grouped form in which counts and prices are shown.
    {"2,147,483,648", kGarbled},
    {"4,294,967,295 gold", kGarbled},
    // The wraps of 64 bits, and a float of 1e30 written out: past all that an int, or its percent, can hold.
    {"18446744073709551615", kGarbled},
    {"9223372036854775807", kGarbled},
    {"1000000015047466219876688855040", kGarbled},
    {"1000000015047466219876688855040.0%", kGarbled},
    // Ten times an int's limit as a count; a percent with decimals past it, as HP of 2147483647 over 2.
    {"21474836470", kGarbled},
    {"107374182350.0%", kGarbled},
    {"2147483648.0", kGarbled},
    {"4294967295%", kGarbled},
    {"12", ""},
    {"2,147,483,647", ""},
    // A guild's experience of 2147483647 against a need of 5,000, as a percent.
    {"42949672%", ""},
    // A whole-number percent counted in 64 bits: an experience of 2147483647 over a need of 10, and over 1.
    {"21474836470%", ""},
    {"214748364700%", ""},
    {"0.2147483648", ""},
    // No level is shown without its dot ("Lv.%d", "Lv. %d"): a letter before the minus is a name's hyphen, as "A-1".
    {"Lv-1", ""},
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

// A list's rows below the fold are read, as the player scrolls to them; what is hidden, lies outside the list's
// container or outside a clip that does not scroll is not.
TEST_F(ShownOnScreen, AListIsReadBelowItsFoldAndAClipThatDoesNotScrollIsNot) {
    const engine::Vec2 middle = engine::Director::instance().getVisibleRect().center();
    const engine::Retained<NUiPane> container = NUiPane::createNUi();
    container->setContentSize({200, 400});
    const engine::Retained<NUiScrollView> list = NUiScrollView::createNUi({200, 100}, container.get());
    list->setPosition(middle);
    engine::Director::instance().getRunningScene()->addChild(list.get());
    list->setContentOffset({0, -300});
    const auto row = [&](int tag, const char* shown, float y) -> NUiText& {
        const engine::Retained<NUiText> text = NUiText::createNUi();
        text->setTag(tag);
        text->SetText(shown);
        text->setPosition({100, y});
        container->addChild(text.get());
        return *text;
    };
    row(1, "-1", 350);
    row(2, "-2", 50);
    row(3, "-3", 20).setVisible(false);
    row(4, "-4", 500);
    const engine::Retained<NUiPane> clip = NUiPane::createNUi();
    clip->setContentSize({50, 50});
    clip->SetClip(true);
    clip->setPosition(middle - engine::Vec2{0, 200});
    engine::Director::instance().getRunningScene()->addChild(clip.get());
    const engine::Retained<NUiText> cut = NUiText::createNUi();
    cut->SetText("-5");
    cut->setPosition({25, 120});
    clip->addChild(cut.get());
    EXPECT_EQ(NumbersShownAmiss(),
              (std::vector<std::string>{"text 1 shows a negative number: -1", "text 2 shows a negative number: -2"}));
}

}  // namespace
}  // namespace test

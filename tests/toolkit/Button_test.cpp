/*
 * Sends touches to a button and compares the control events it reports, in order, with the
 * expected ones. The press is the state that matters: it belongs to one finger, and the tests end
 * it by release, drag, cancel, hiding, switched-off input, a lost lift or a long press, then check
 * that nothing of it reaches the next touch. TakeEvents empties the record between the steps of a
 * test.
 */
#include "battle/stage/NStage.h"
#include "engine/input/TouchListener.h"
#include "tests/toolkit/WidgetTest.h"

namespace test {
namespace {

using enum eCONTROL_EVENT;
using engine::Vec2;

constexpr Vec2 kInside{150, 150};
constexpr Vec2 kOutside{300, 300};

class Buttons : public WidgetTest {
protected:
    // LongPress and DragEnter are left out because listening for them changes how the button
    // behaves; the tests that need them add them. m_Button is already built, as member
    // initialisers run before this body.
    Buttons() { Listen(m_Button, Down | DragExit | UpInside | UpOutside | Cancel); }

    NUiButton* m_Button = Add<NUiButton>({100, 100, 100, 100});
};

TEST_F(Buttons, ATapDarkensAndShrinksTheButtonWithAllOnItUntilTheRelease) {
    NUiPane* icon = Add({}, m_Button);
    icon->setColor({255, 100, 0});

    Press(kInside);
    RunFrame();
    // Pressed, colours fall to four fifths: 255 becomes 204 and 100 becomes 80.
    EXPECT_EQ(icon->getColor(), (engine::Color3{204, 80, 0}));
    EXPECT_FLOAT_EQ(m_Button->getScale(), 0.98f);

    Release(kInside);
    RunFrame();
    EXPECT_EQ(icon->getColor(), (engine::Color3{255, 100, 0}));
    EXPECT_EQ(m_Button->getScale(), 1);
    EXPECT_EQ(TakeEvents(), (Events{Down, UpInside}));
}

TEST_F(Buttons, APressEndsWithoutATapWhenTheFingerLeavesOrTheButtonGoes) {
    Press(kInside);
    Move(kOutside);
    // Leaving has ended the press, so coming back does not revive it and the release gives no
    // UpInside.
    Move(kInside);
    Release(kInside);
    EXPECT_EQ(TakeEvents(), (Events{Down, DragExit}));

    Press(kInside);
    engine::Director::instance().getInput().touch(engine::TouchPhase::Cancelled, 0, kInside);
    EXPECT_EQ(TakeEvents(), (Events{Down, Cancel}));

    Press(kInside);
    Hide(m_Button);
    Release(kInside);
    Show(m_Button);
    EXPECT_EQ(TakeEvents(), (Events{Down}));
    EXPECT_FALSE(m_Button->isHighlighted());

    // Input that goes off before the release, as a wait begins, must not leave the press to the next finger.
    Press(kInside);
    engine::Director::instance().getInput().setEnabled(false);
    Release(kInside);
    engine::Director::instance().getInput().setEnabled(true);
    Tap(kOutside);
    EXPECT_EQ(TakeEvents(), (Events{Down, Cancel}));

    SetEnabled(m_Button, false);
    Tap(kInside);
    EXPECT_EQ(TakeEvents(), Events{});
}

// A listener in front, as a story's dialogue, may keep a finger's lift from the button: the next finger of that id
// cancels the press it left and presses anew.
TEST_F(Buttons, AFingerWhoseLiftWasKeptFromTheButtonLeavesNoPressToTheNext) {
    Press(kInside);
    {
        // Stands in front of the button and stops just the lift. It lives to the end of this
        // block, so later touches pass freely.
        const auto keeper = engine::Make<engine::TouchListener>(-1, [](engine::TouchEvent& event) {
            if (event.getPhase() == engine::TouchPhase::Ended) event.stopPropagation();
        });
        Release(kInside);
    }
    EXPECT_TRUE(m_Button->isHighlighted());
    Tap(kInside);
    EXPECT_EQ(TakeEvents(), (Events{Down, Cancel, Down, UpInside}));
    EXPECT_FALSE(m_Button->isHighlighted());

    // Another finger that lands meanwhile is still turned away.
    Press(kInside, 0);
    // Finger 0 still holds the press, so finger 1 leaves no event, neither by landing nor by
    // lifting.
    Press(kInside, 1);
    Release(kInside, 1);
    Release(kInside, 0);
    EXPECT_EQ(TakeEvents(), (Events{Down, UpInside}));
}

TEST_F(Buttons, ThePressBelongsToTheFirstFinger) {
    Press(kInside, 0);
    Press(kInside, 1);
    Move(kOutside, 1);
    Release(kOutside, 1);
    Release(kOutside, 0);
    EXPECT_EQ(TakeEvents(), (Events{Down, UpOutside, UpInside}));
}

TEST_F(Buttons, AFingerSlidesOntoAButtonOnlyWhenSomeoneListensForThat) {
    Listen(m_Button, DragEnter);
    Press(kOutside);
    Move(kInside);
    Release(kInside);
    EXPECT_EQ(TakeEvents(), (Events{DragEnter, UpInside}));
}

TEST_F(Buttons, ALongPressComesOnceAndEndsThePressUnlessItIsKept) {
    Listen(m_Button, LongPress);
    const auto hold = [this](float seconds) {
        Press(kInside);
        RunFor(seconds);
        Release(kInside);
        // Gives a long-press timer that outlived the release time to show itself in the record.
        RunFor(1);
        return TakeEvents();
    };

    EXPECT_EQ(hold(0.4f), (Events{Down, UpInside}));
    EXPECT_EQ(hold(2), (Events{Down, LongPress}));
    m_Button->m_bKeepPressAfterLongPress = true;
    EXPECT_EQ(hold(2), (Events{Down, LongPress, UpInside}));
    // Without the press look no long press comes, though it is listened for, and the release
    // counts as a tap again.
    m_Button->m_bPressLook = false;
    EXPECT_EQ(hold(2), (Events{Down, UpInside}));
}

TEST_F(Buttons, AShutGateSwallowsTheTouch) {
    // A list behind the button, which does not ask the gate itself.
    auto* list = Add<NUiScrollView>({0, 0, 400, 400});
    list->setLocalZOrder(-1);
    // Content taller than the list makes it scrollable, so an offset of zero proves that the drag
    // never got past the button.
    Add({0, 0, 400, 2000}, list);
    Listen(list, UpInside);

    g_pNStage->SetInputOpen(false);
    Press(kInside);
    Move(kInside + Vec2(0, 20));
    Move(kInside + Vec2(0, 60));
    Release(kInside + Vec2(0, 60));
    EXPECT_EQ(TakeEvents(), Events{});
    EXPECT_EQ(list->getContentOffset(), Vec2());
}

TEST_F(Buttons, AHandlerMayRemoveItsOwnButton) {
    // The button goes while its own event is still being handed out; the frame after the tap would
    // reveal any later use of it.
    WidgetScope().BindTap(m_Button, [](NUiPane* sender) { sender->removeFromParent(); });
    Tap(kInside);
    RunFrame();
    EXPECT_EQ(m_Scene->getChildrenCount(), 0);
}

}  // namespace
}  // namespace test

// The game played by touch, without a display: on a manual clock and seeded dice, with the packed sample content and
// the stand-in servers. Nothing is drawn except for screenshots.
//
//     Launch();                        // the real application, or
//     OpenBareScene();                 // only the popup manager, for a test of one screen or popup:
//     ShowScreen<NUiGameMail>();
//     Tap(kReceiveAllButton);
//     EXPECT_EQ(TextOf(kCountTitle), "Mail: 0");
//     Screenshot("mail");
//
// The game passes over a missing file, widget or text without a word, so the test fails for each of them, and when it
// ends with input still locked.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DesignSize.h"
#include "core/NApplication.h"
#include "engine/render/Image.h"
#include "tests/support/Caller.h"
#include "tests/support/Surroundings.h"
#include "tests/support/WebTest.h"
#include "tests/support/WidgetFinder.h"
#include "ui/toolkit/NUiGame.h"

namespace test {

constexpr engine::Size kWideScreen(1400, 640);
constexpr engine::Size kTabletScreen(1024, 768);

class GameTest : private Surroundings, public WebTest {
protected:
    using Caller = test::Caller;
    using Condition = std::function<bool()>;

    // Seconds of game time that a wait may take.
    static constexpr float kPatience = 20;

    ~GameTest() override;

    // ---- Starting: one of these two, once. `screen` is in pixels. ----

    void Launch(engine::Size screen = kDesignSize);
    // The charts are loaded and the game believes that it is in the lobby. The back key reaches the popups.
    void OpenBareScene(engine::Size screen = kDesignSize);

    // Builds a screen in the bare scene and waits until it has opened.
    template <std::derived_from<NUiGame> Screen>
    Screen* ShowScreen() {
        const engine::Retained<Screen> screen = engine::Make<Screen>();
        Present(*screen);
        return screen.get();
    }
    // A layout as it is packed, without any code behind it.
    NUiGame* ShowLayout(const std::string& fileName);

    // ---- Time. A reply of the web server arrives in the frame after its request. ----

    void RunFrames(int count);
    void RunSeconds(float seconds);
    // Fails the test, and returns false, when the condition does not come true within that much game time.
    bool RunUntil(const Condition& condition, float seconds = kPatience, Caller caller = Caller::current());
    // Until no request, scene switch or opening or closing screen holds up the player. It gives up silently.
    void RunUntilIdle();
    // Moves the wall clock without running frames, as while the app is in the background.
    using Surroundings::AdvanceClock;
    // Runs before each frame; for waiting on links that other threads serve.
    virtual void BeforeFrame() {}

    // ---- Input. Each of these fails the test when its widget is not shown, and ends with `RunUntilIdle`. ----

    // Also fails when an enabled button is not pressed by it, because something else lies over it.
    void Tap(const Target& target, Caller caller = Caller::current());
    // The same without that check; tells whether a button was pressed.
    bool TryTap(const Target& target, Caller caller = Caller::current());
    void TapAt(engine::Vec2 point);
    void LongPress(const Target& target, float seconds = 0.6f, Caller caller = Caller::current());
    // From the middle of the widget, with y up. The finger rests before it lifts, so a list moves by `offset` and
    // stays. It must not leave a scroll view.
    void Drag(const Target& target, engine::Vec2 offset, Caller caller = Caller::current());
    // The same with a finger that lands on `point`, for a view whose middle may hold a button that keeps its touches
    // from the view. The drag's first step is spent on noticing it.
    void DragFrom(engine::Vec2 point, engine::Vec2 offset);
    // Lifts at speed. The list is still moving when this returns.
    void Fling(const Target& target, engine::Vec2 offset, Caller caller = Caller::current());
    // Types into the text box that has the keyboard, in place of its text, and confirms.
    void Type(std::string_view text, Caller caller = Caller::current());
    // The same without confirming, as a player who goes on to tap something else.
    void TypeUnconfirmed(std::string_view text, Caller caller = Caller::current());
    void Back();

    // One finger by hand; no frames are run. `Release` lifts it where it is.
    void Press(const Target& target, Caller caller = Caller::current());
    void PressAt(engine::Vec2 point);
    void MoveBy(engine::Vec2 offset);
    void Release();
    // A second finger, down and up at once on the widget, while the first may still rest; no frames are run.
    void TapWithSecondFinger(const Target& target, Caller caller = Caller::current());
    // One finger on the widget, a second that taps `away` meanwhile, then the first lifts; frames run until all is
    // still.
    void TapAsASecondFingerTaps(const Target& target, const Target& away, Caller caller = Caller::current());

    // ---- Looking. A missing widget fails the test. ----

    // Visible, with its middle on the screen and inside every view that clips it.
    bool IsShown(const Target& target, Caller caller = Caller::current());
    // Without colour markup. Empty, and a failure, when the text is not shown.
    std::string TextOf(const Target& target, Caller caller = Caller::current());
    // The texts of the shown copies of a template row's widget, from top to bottom and from left to right.
    std::vector<std::string> TextsInRows(int tag, Caller caller = Caller::current());
    template <std::derived_from<NUiPane> Widget = NUiPane>
    Widget* WidgetOf(const Target& target, Caller caller = Caller::current()) {
        return dynamic_cast<Widget*>(Require(target, caller));
    }
    // Open, and not closing.
    static bool IsPopUpShown(ePOPUP_TYPE type);

    // Saves "screenshots/<name>.png" in the build folder.
    engine::Image Screenshot(const std::string& name);

    // Reports whose words contain `subject` do not fail the test; one of them must come.
    using Surroundings::ExpectMissing;
    // Reports whose words contain `subject` do not fail the test, and none need come.
    using Surroundings::AllowMissing;

    NApplication m_Application;

private:
    void Present(NUiGame& screen);
    void RunOneFrame();
    static bool IsIdle();
    static NUiPane* Require(const Target& target, const Caller& caller);
    static NUiPane* RequireShown(const Target& target, const Caller& caller);
    static bool IsBehindADialog(const NUiPane& widget);
    static std::string DialogsInFront();
    bool Slide(const Target& target, engine::Vec2 offset, const Caller& caller);
    void SlideFrom(engine::Vec2 point, engine::Vec2 offset);
    void LiftAtRest();

    engine::Retained<engine::Node> m_BareLayer;
    engine::Vec2 m_Finger;
};

}  // namespace test

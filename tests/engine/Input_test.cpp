/*
 * Sends touches, keys and typed text through the director's InputDispatcher and compares who heard
 * them, and in which order. Layers, listeners, controls and edit boxes write to the fixture's log,
 * and Send passes on one touch and returns what was logged since the log was last taken. Several
 * tests change the scene or drop listeners from inside a callback, because the dispatcher has to
 * survive that.
 */
#include <fmt/format.h>

#include "engine/input/Control.h"
#include "engine/input/EditBox.h"
#include "engine/input/TouchListener.h"
#include "tests/engine/StageFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

// A layer that logs its name for each touch callback it gets and then runs onTouch, if set, so
// that a test can react in the middle of a dispatch.
struct Pad : Layer {
    Pad(std::vector<std::string>& log, std::string_view name, TouchMode mode = TouchMode::AllAtOnce) : log(log) {
        setName(name);
        setTouchMode(mode);
        setTouchEnabled(true);
        setKeyboardEnabled(true);
    }

    void hear(TouchEvent& event) {
        log.push_back(getName());
        if (onTouch) onTouch(event);
    }
    void onTouchesBegan(TouchEvent& event) override { hear(event); }
    void onTouchesMoved(TouchEvent& event) override { hear(event); }
    void onTouchesEnded(TouchEvent& event) override { hear(event); }
    void onTouchesCancelled(TouchEvent& event) override {
        log.push_back(getName() + " cancelled");
        if (onTouch) onTouch(event);
    }
    // Returning true claims the finger, which is what lets a OneByOne pad hear its end.
    bool onTouchBegan(Touch*, TouchEvent& event) override {
        hear(event);
        return true;
    }
    void onTouchEnded(Touch*, TouchEvent& event) override { hear(event); }
    void onKeyReleased(KeyCode) override { log.push_back("key"); }

    std::vector<std::string>& log;
    std::function<void(TouchEvent&)> onTouch;
};

class Input : public StageFixture {
protected:
    Log Send(TouchPhase phase, int id = 0, Vec2 location = {}) {
        input.touch(phase, id, location);
        return TakeLog();
    }

    InputDispatcher& input = director.getInput();
};

// Listeners go by ascending priority, so -2 comes before -1 although it was made later. Children
// with a z of 0 or more come before their parent and negative ones after it. The world claims
// touches one by one and so comes last, even after the panel that lies behind it. An invisible
// layer still hears touches, while one outside the scene does not.
TEST_F(Input, GoesToListenersThenFrontToBackThenToClaimingLayers) {
    const auto world = Add<Pad>(log, "world", TouchMode::OneByOne);
    const auto panel = Make<Pad>(log, "panel");
    world->addChild(panel, -1);
    panel->addChild(Make<Pad>(log, "hidden"), 5, 1);
    panel->addChild(Make<Pad>(log, "behind"), -1);
    panel->addChild(Make<Pad>(log, "button"));
    panel->getChildByTag(1)->setVisible(false);
    const auto offStage = Make<Pad>(log, "off stage");
    const auto second = Make<TouchListener>(-1, [&](TouchEvent&) { log.push_back("second"); });
    const auto first = Make<TouchListener>(-2, [&](TouchEvent&) { log.push_back("first"); });

    const Log order = {"first", "second", "hidden", "button", "panel", "behind", "world"};
    EXPECT_EQ(Send(Began), order);
    EXPECT_EQ(Send(Ended), order);
}

// The world never hears the beginning, so it cannot claim the finger and misses the end too. The
// layer at the back hears the end without having heard the beginning.
TEST_F(Input, StoppingEndsOnlyThatPhaseButAClaimNeedsTheBeginning) {
    Add<Pad>(log, "world", TouchMode::OneByOne);
    Add<Pad>(log, "back");
    Add<Pad>(log, "front")->onTouch = [](TouchEvent& event) {
        if (event.getPhase() == Began) event.stopPropagation();
    };
    EXPECT_THAT(Send(Began), ElementsAre("front"));
    EXPECT_THAT(Send(Ended), ElementsAre("front", "back"));
}

TEST_F(Input, AListenerMayRemoveItselfAndThoseBehindIt) {
    Retained<TouchListener> first, second;
    first = Make<TouchListener>(-1, [&](TouchEvent&) {
        // Drops both handles while this callback is still running, and the next line still uses
        // its captures, so the listener must outlive the call.
        first = second = nullptr;
        log.push_back("first");
    });
    second = Make<TouchListener>(-1, [&](TouchEvent&) { log.push_back("second"); });
    Add<Pad>(log, "back");
    // The layer at the back is removed before its turn and hears nothing. The popup arrives during
    // the beginning, so the first touch it hears is the end.
    Add<Pad>(log, "front")->onTouch = [&](TouchEvent&) {
        scene->removeAllChildren();
        Add<Pad>(log, "popup");
    };
    EXPECT_THAT(Send(Began), ElementsAre("first", "front"));
    EXPECT_THAT(Send(Ended), ElementsAre("popup"));
}

TEST_F(Input, EachFingerKeepsItsOwnTrail) {
    std::vector<Retained<Touch>> fingers;
    Add<Pad>(log, "pad")->onTouch = [&](TouchEvent& event) {
        // Retained handles keep the touches readable after the event that brought them.
        if (event.getPhase() == Began) fingers.assign(event.getTouches().begin(), event.getTouches().end());
    };
    const TouchPoint points[] = {{3, {1, 1}}, {7, {50, 50}}};
    input.touch(Began, points);
    Send(Moved, 7, {60, 50});
    Send(Moved, 7, {65, 52});

    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_THAT(fingers[0]->getLocation(), IsAt(1, 1));
    EXPECT_THAT(fingers[1]->getStartLocation(), IsAt(50, 50));
    // The delta counts from the previous move, (60, 50) to (65, 52), and not from the start.
    EXPECT_THAT(fingers[1]->getDelta(), IsAt(5, 2));
    // Finger 9 never began and finger 3 is already down, so neither event reaches the pad.
    EXPECT_THAT(Send(Moved, 9), IsEmpty());
    EXPECT_THAT(Send(Began, 3), IsEmpty());
}

// A finger that was heard to begin is cancelled instead, so that nobody waits for its end any longer.
TEST_F(Input, WhileOffNobodyHearsAndFingersAreStillLifted) {
    Add<Pad>(log, "pad");
    Send(Began);
    input.setEnabled(false);
    input.releaseKey(KeyCode::Escape);
    EXPECT_THAT(Send(Moved), IsEmpty());
    EXPECT_THAT(Send(Ended), ElementsAre("pad cancelled"));
    EXPECT_THAT(Send(Began, 1), IsEmpty());
    EXPECT_THAT(Send(Ended, 1), IsEmpty());

    input.setEnabled(true);
    input.releaseKey(KeyCode::Escape);
    // The key stems from the release just before, as the one sent while input was off left no
    // trace. Finger 0 can begin again because its end was still noted.
    EXPECT_THAT(Send(Began), ElementsAre("key", "pad"));
}

TEST_F(Input, AControlCallsTheLivingHandlersOfTheMask) {
    constexpr int kDown = 1, kUp = 32, kLongPress = 0x4000;
    Control* control = Add<Control>().get();
    auto owner = Make<Node>();
    const auto record = [&](Control*, int event, Vec2 at) { log.push_back(fmt::format("{} at {}", event, at.x)); };
    control->addHandler(kDown | kUp | kLongPress, record, owner);
    // The mask is 1 + 32 + 16384. Event 32 has its bit in it, event 2 has not and calls nobody.
    control->sendEvent(kUp, {5, 0});
    control->sendEvent(2);
    EXPECT_THAT(TakeLog(), ElementsAre("32 at 5"));

    // Takes just this bit out of the mask, so the handler stays for the long press until its owner
    // dies.
    control->removeHandlers(kUp, owner);
    EXPECT_FALSE(control->hasHandler(kUp));
    EXPECT_TRUE(control->hasHandler(kLongPress));
    owner.reset();
    EXPECT_FALSE(control->hasHandler(kLongPress));

    // The first handler takes the control out of the scene, which holds it, yet the second must
    // still be called.
    control->addHandler(kDown, [](Control* sender, int, Vec2) { sender->removeFromParent(); });
    control->addHandler(kDown, record);
    control->sendEvent(kDown);
    EXPECT_THAT(log, ElementsAre("1 at 0"));
}

class Typing : public Input, public EditBoxDelegate {
protected:
    void editBoxTextChanged(EditBox*, const std::string& text) override { log.push_back(text); }
    void editBoxReturn(EditBox* sender) override { log.push_back("return " + sender->getText()); }

    Retained<EditBox> box = Make<EditBox>(this);
};

// Newlines are dropped and the limit counts characters, not bytes: after "a" there is room for two
// Korean letters of three bytes each, and the "!" is cut off. The "x" changes nothing and is not
// reported, nor is setText. Deleting removes the last letter with its three bytes.
TEST_F(Typing, CountsAndDeletesWholeCharacters) {
    box->setMaxLength(3);
    box->setText("a");
    input.insertText("unheard");
    box->showKeyboard();
    input.insertText("\n한글!");
    input.insertText("x");
    input.deleteBackward();
    input.pressReturn();

    EXPECT_THAT(log, ElementsAre("a한글", "a한", "return a한"));
    EXPECT_FALSE(box->isEditing());
}

TEST_F(Typing, TheKeyboardKeepsKeysFromTheGameUntilItCloses) {
    Add<Pad>(log, "pad");
    box->showKeyboard();
    input.releaseKey(KeyCode::Backspace);
    // Escape closes the keyboard but is itself still kept from the pad.
    input.releaseKey(KeyCode::Escape);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(box->isEditing());

    box->showKeyboard();
    // The box dies with its keyboard open. Typed text then goes nowhere, and keys reach the game
    // again.
    box.reset();
    input.insertText("x");
    input.releaseKey(KeyCode::Escape);
    EXPECT_THAT(log, ElementsAre("key"));
}

}  // namespace
}  // namespace engine

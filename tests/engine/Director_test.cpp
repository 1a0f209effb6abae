/*
 * Steps the director through frames of chosen length and checks what runs, in which order and with
 * how much time. Witness writes the stages of a scene's life to the fixture's log, and Ticker
 * keeps the time that each timer call was given. Most tests compare the whole log, so an extra or
 * misplaced step fails them as surely as an absent one. Scene switches, queued calls, actions,
 * updates, timers, the fit of the view and the application's loop are covered.
 */
#include "engine/actions/Actions.h"
#include "engine/base/MainThread.h"
#include "engine/scene/Application.h"
#include "tests/engine/StageFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

// Holds a reference to the log and writes to it even from its destructor, so the log has to
// outlive every scene with a Witness in it. Entering and leaving call the base class before they
// are noted. Updates appear in the log only after scheduleUpdate, which the scenes of MakeScene do
// not call.
class Witness : public Layer {
public:
    Witness(std::vector<std::string>& log, std::string_view name) : m_log(log) { setName(name); }
    ~Witness() override { note("destroyed"); }

    void onEnter() override {
        Layer::onEnter();
        note("entered");
    }
    void onEnterTransitionDidFinish() override { note("shown"); }
    void onExitTransitionDidStart() override { note("leaving"); }
    void onExit() override {
        Layer::onExit();
        note("left");
    }
    void update(float) override { note("update"); }

private:
    void note(const char* step) { m_log.push_back(getName() + " " + step); }

    std::vector<std::string>& m_log;
};

struct Ticker : Node {
    void tick(float elapsed) {
        // Recorded before onTick runs, so a callback that cancels or rearms the timer does not
        // lose the present tick.
        ticks.push_back(elapsed);
        if (onTick) onTick();
    }
    void count(float) { ++counted; }

    std::vector<float> ticks;
    int counted = 0;
    std::function<void()> onTick;
};

class Frames : public StageFixture {
protected:
    Retained<Scene> MakeScene(std::string_view name) {
        auto next = Make<Scene>();
        next->addChild(Make<Witness>(log, name));
        return next;
    }
};

TEST_F(Frames, AFadeTakesItsStepsInOrderAndInRealTime) {
    director.replaceScene(MakeScene("old"));
    director.runFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("old entered", "old shown"));
    // Slows the scheduler to a tenth. A fade that followed it would need about ten seconds, but
    // this one still ends after one.
    director.getScheduler().setTimeScale(0.1f);

    director.replaceScene(MakeScene("new"), 1);
    EXPECT_TRUE(director.isSwitchingScene());
    EXPECT_THAT(log, IsEmpty());
    // Thirty frames of 1/30 leave the switch unfinished, with the new scene entered but not yet
    // shown; the next frame ends it.
    RunFrames(30, 1.0f / 30);
    EXPECT_THAT(TakeLog(), ElementsAre("old leaving", "new entered"));
    EXPECT_TRUE(director.isSwitchingScene());
    EXPECT_TRUE(director.getInput().isEnabled());

    director.runFrame(1.0f / 30);
    // The old scene is destroyed last, after the new one has been told that it is shown.
    EXPECT_THAT(log, ElementsAre("old left", "new shown", "old destroyed"));
    EXPECT_FALSE(director.isSwitchingScene());
}

TEST_F(Frames, ASwitchAskedForDuringAFadeWaitsForIt) {
    director.replaceScene(MakeScene("a"), 1);
    director.runFrame();
    // Asked for after only one frame of the switch to a. That a is shown before it is told to
    // leave means that the first switch is completed and not cut short.
    director.replaceScene(MakeScene("b"), 1);
    RunFrames(3, 1);
    EXPECT_THAT(log, ElementsAre("a entered", "a shown", "a leaving", "b entered", "a left", "b shown", "a destroyed"));
}

TEST_F(Frames, RunQueuedCallsThenActionsThenUpdatesByPriorityThenTimers) {
    const auto ticker = Add<Ticker>();
    ticker->onTick = Note("timer");
    ticker->schedule(&Ticker::tick);
    // The late one is added first, so the expected order can come only from the priorities, where
    // the lower number goes first.
    Add<Witness>(log, "late")->scheduleUpdate(1);
    Add<Witness>(log, "early")->scheduleUpdate(-1);
    ticker->runAction(act::Call(Note("action")));
    RunOnMainThread(Note("call"));
    director.getInput().setEnabled(false);
    // Drops the notes that the two witnesses wrote on entering.
    log.clear();

    // A frame during the stop runs nothing, yet loses nothing: the queued call and the action are
    // still there once the animation starts again.
    director.stopAnimation();
    director.runFrame();
    EXPECT_THAT(log, IsEmpty());

    director.startAnimation();
    director.runFrame();
    EXPECT_THAT(log, ElementsAre("call", "action", "early update", "late update", "timer"));
}

TEST_F(Frames, TimeScaleSlowsActionsAndTimers) {
    const auto ticker = Add<Ticker>();
    ticker->schedule(&Ticker::tick);
    ticker->runAction(act::MoveTo(1, {100, 0}));
    director.getScheduler().setTimeScale(0.25f);
    director.runFrame(1);
    EXPECT_THAT(ticker->ticks, ElementsAre(0.25f));
    EXPECT_THAT(ticker->getPosition(), IsAt(25, 0));
}

TEST_F(Frames, ATimerKeepsItsBeatAndIsNeverDoubled) {
    const auto ticker = Add<Ticker>();
    ticker->schedule(&Ticker::tick, 1);
    director.runFrame(0.75f);
    // Scheduling again neither adds a second timer nor restarts the first. A restart would delay
    // the first tick to the frame after the next.
    ticker->schedule(&Ticker::tick, 1);
    ticker->scheduleOnce(&Ticker::count, 1);
    RunFrames(2, 0.75f);
    director.runFrame(10);

    // With a beat of 1 the timer reaches 1.5 in the second frame, ticks and carries 0.5 over. The
    // next 0.75 makes 1.25, so it ticks again and is told the 0.75 since its last tick. The frame
    // of 10 spans ten beats but gives one tick.
    EXPECT_THAT(ticker->ticks, ElementsAre(FloatEq(1.5f), FloatEq(0.75f), FloatEq(10)));
    EXPECT_EQ(ticker->counted, 1);
    EXPECT_FALSE(ticker->isScheduled(&Ticker::count));
}

TEST_F(Frames, ATimerCanRearmItselfAndCancelItselfAndOthers) {
    const auto ticker = Add<Ticker>();
    // The timer is set again from inside its own call, so clearing the finished one must not
    // remove the new one. A delay of 0 means the next frame, which gives one tick a frame.
    ticker->onTick = [&] { ticker->scheduleOnce(&Ticker::tick, 0); };
    ticker->scheduleOnce(&Ticker::tick, 0);
    RunFrames(2, 1);
    EXPECT_EQ(ticker->ticks.size(), 2u);

    // The tick cancels its own timer and also count, which was due later in the same frame. So
    // ticks grows by one, from 2 to 3, and counted stays 0.
    ticker->onTick = [&] { ticker->unscheduleAll(); };
    ticker->schedule(&Ticker::tick);
    ticker->schedule(&Ticker::count);
    RunFrames(2, 1);
    EXPECT_EQ(ticker->ticks.size(), 3u);
    EXPECT_EQ(ticker->counted, 0);
}

TEST_F(Frames, TimersDoNotHoldTheirNode) {
    auto ticker = Make<Ticker>();
    // Entered by hand, since the node is in no scene; the test then holds the only reference to
    // it.
    ticker->onEnter();
    ticker->onTick = Note("tick");
    ticker->schedule(&Ticker::tick);
    ticker->scheduleUpdate();
    director.runFrame();
    // Destroys the node while its timer and its update are still scheduled. The next frame has to
    // pass over both.
    ticker.reset();
    director.runFrame();
    EXPECT_THAT(log, ElementsAre("tick"));
}

TEST_F(Frames, TheFreeSideOfTheDesignFollowsTheView) {
    director.setView(Make<View>(Size(2048, 1536)));
    director.setDesignResolution({1136, 640}, FitPolicy::FixedWidth);
    // The width stays at 1136 and the height follows the view: 1136 × 1536 / 2048 = 852. Frame
    // points count from the top and world points from the bottom, so the middle of the top edge is
    // (568, 852).
    EXPECT_EQ(director.getVisibleSize(), Size(1136, 852));
    EXPECT_THAT(director.frameToWorld({1024, 0}), IsAt(568, 852));

    director.setView(Make<View>(Size(2880, 1440)));
    director.setDesignResolution({1136, 640}, FitPolicy::FixedHeight);
    // Here the height stays and the width follows: 640 × 2880 / 1440 = 1280.
    EXPECT_EQ(director.getVisibleSize(), Size(1280, 640));
    EXPECT_THAT(director.frameToWorld({2880, 1440}), IsAt(1280, 0));
}

TEST_F(Frames, AnApplicationRunsUntilItEndsAndHearsOnlyChanges) {
    struct App : Application {
        bool didFinishLaunching() override { return true; }
        void didEnterBackground() override { ++changes; }
        void willEnterForeground() override { ++changes; }
        void didChangeWindowFocus(bool) override { ++changes; }
        int changes = 0;
    } app;
    // The application starts in the foreground and focused, so the first value of each loop
    // changes nothing and the repeated one is ignored. That leaves two changes a loop.
    for (const bool inBackground : {false, true, true, false}) Application::current()->setInBackground(inBackground);
    EXPECT_EQ(app.changes, 2);
    for (const bool focused : {true, false, false, true}) Application::current()->setWindowFocused(focused);
    EXPECT_EQ(app.changes, 4);

    director.replaceScene(MakeScene("game"));
    // The end is queued and is carried out inside run, which still brings the scene in, then takes
    // it down and destroys it before it returns.
    RunOnMainThread([&] { director.end(); });
    EXPECT_TRUE(app.run());
    EXPECT_THAT(log, ElementsAre("game entered", "game shown", "game leaving", "game left", "game destroyed"));
}

}  // namespace
}  // namespace engine

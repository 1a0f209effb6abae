/*
 * Runs actions on a node and steps the director by hand, so time passes only through the frame
 * lengths that a test picks. Most results are read from the node's state or from the log that Note
 * writes to. The tests cover how chains share out a frame's time, what callbacks may do to running
 * actions, who keeps what alive, and the shape of the curves.
 */
#include "engine/actions/Actions.h"

#include "tests/engine/StageFixture.h"

namespace engine {
namespace {

using namespace act;
using testing::ElementsAre;
using testing::IsEmpty;

class Actions : public StageFixture {
protected:
    const Retained<Node> node = Add();
};

TEST_F(Actions, ALongFrameSkipsNoMemberOfAChain) {
    // The chain lasts 1 + 1 + 2 × 0.1 + 0 = 2.2 seconds, and a single frame of 100 has to run all
    // of it. The first move gives x = 10 and the two rounds give y = 2. The log is still empty
    // after runAction, as nothing runs before a frame.
    node->runAction(Sequence(Note("first"), MoveBy(1, {10, 0}), Spawn(FadeOut(1), After(0.5f, Note("second"))),
                             Repeat(Sequence(MoveBy(0.1f, {0, 1}), Note("round")), 2), TintTo(0, kRed), Note("last")));
    EXPECT_THAT(log, IsEmpty());

    director.runFrame(100);

    EXPECT_THAT(log, ElementsAre("first", "second", "round", "round", "last"));
    EXPECT_THAT(node->getPosition(), IsAt(10, 2));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getColor(), kRed);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, AMemberStartsFromWhereTheLastOneEndedWithTheTimeLeftOver) {
    // The first second takes both scales to 3. The 0.5 left over goes to the second member, which
    // is then halfway: x from 3 to 1 gives 2, and y from 3 to 5 gives 4.
    node->runAction(Sequence(ScaleTo(1, 3), ScaleTo(1, 1, 5)));
    director.runFrame(1.5f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getScaleY(), 4);
}

TEST_F(Actions, ThirtyFramesCompleteASecond) {
    // Thirty float additions of 1/30 need not add up to exactly 1, so the end has to tolerate the
    // rounding, yet not so much that frame 29 is enough.
    node->runAction(After(1, Note("done")));
    RunFrames(29, 1.0f / 30);
    EXPECT_THAT(log, IsEmpty());
    director.runFrame(1.0f / 30);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(Actions, AChainIsFoundByTagOffStageAndDuringItsLastCall) {
    for (const int tag : {0, -100}) {
        const auto waiting = Make<Node>();
        // This node is not on stage yet, so the 5 seconds that follow do not touch its chain,
        // though the tag finds it.
        waiting->runAction(After(1, [&] { log.push_back(waiting->getActionByTag(tag) ? "found" : "lost"); }), tag);
        director.runFrame(5);
        EXPECT_NE(waiting->getActionByTag(tag), nullptr);

        waiting->onEnter();
        // Entering twice must not register the chain twice; the single "found" in the log shows
        // that it ran once.
        waiting->onEnter();
        director.runFrame(1);
        EXPECT_THAT(TakeLog(), ElementsAre("found"));
        EXPECT_EQ(waiting->getActionByTag(tag), nullptr);
    }
}

TEST_F(Actions, ACallbackCanStopItsOwnChainAndOthers) {
    // The callback stops the chain that it is running in, and also the action that would have had
    // its turn later in the same frame.
    node->runAction(Sequence([&] { node->stopAllActions(); }, Note("rest of the chain")));
    node->runAction(Call(Note("other action")));
    director.runFrame();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Actions, ACallbackCanRestartItsOwnChain) {
    Timed chain;
    // The lambda refers to the variable that holds its own chain, so chain is declared before it
    // is assigned and has to live as long as the frames run. Each frame of 1 finishes one round
    // and starts the next.
    chain = Sequence(Delay(1), Note("round"), [&] { node->runAction(chain); });
    node->runAction(chain);
    RunFrames(3, 1);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(Actions, DoneIsAskedAfterTheStepSoAnEndCallbackCanGoOn) {
    struct Player : Action {
        void step(float) override {
            done = true;
            onEnd();
        }
        bool isDone() const override { return done; }

        bool done = false;
        std::function<void()> onEnd;
    };
    const auto player = Make<Player>();
    int rounds = 0;
    // The first step sets done, but the callback takes it back as rounds is 1. In the second step
    // rounds is 2 and done stays true, so the action is removed and frames 3 and 4 no longer step
    // it.
    player->onEnd = [&] { player->done = ++rounds == 2; };

    node->runAction(player);
    RunFrames(4, 1);

    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(player->getTarget(), nullptr);
}

TEST_F(Actions, AMemberCallGetsTheNodeAndIsSkippedOnceItsObjectIsGone) {
    struct Owner : Ref {
        void hide(Node* sender) { sender->setVisible(false); }
        void count() { ++calls; }
        int calls = 0;
    };
    auto owner = Make<Owner>();
    node->runAction(Sequence(Call(owner.get(), &Owner::hide), Call(owner.get(), &Owner::count)));
    director.runFrame();
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(owner->calls, 1);

    node->setVisible(true);
    node->runAction(Call(owner.get(), &Owner::hide));
    // The action does not keep its object alive. The owner is destroyed before the frame, so the
    // call is dropped and the node stays visible.
    owner.reset();
    director.runFrame();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, RepeatingForeverLosesNoTime) {
    node->runAction(RepeatForever(MoveBy(1, {10, 0})));
    node->runAction(RepeatForever(Call(Note("instant"))));
    // Two frames of 2.25 make 4.5 seconds at 10 a second, hence 45. The instant action takes no
    // time and could repeat without end inside one frame, so it runs once a frame.
    RunFrames(2, 2.25f);
    EXPECT_THAT(node->getPosition(), IsAt(45, 0));
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Actions, MovesByAddUpAndAMoveToCanBeRedirected) {
    node->runAction(MoveBy(2, {20, 0}));
    director.runFrame(1);
    // MoveBy adds its share to wherever the node is: 100 plus the remaining 10 gives 110, not the
    // 20 of an undisturbed move.
    node->setPositionX(100);
    director.runFrame(1);
    EXPECT_THAT(node->getPosition(), IsAt(110, 0));

    const auto move = MoveTo(2, {0, 0});
    node->runAction(Spawn(move, Delay(1)));
    // The move is redirected after it was started inside a Spawn, so the running action has to be
    // this same object. After 1 of its 2 seconds it is midway between 200 and 100.
    move->setEndPoint({0, 200}, {0, 100});
    director.runFrame(1);
    EXPECT_THAT(node->getPosition(), IsAt(0, 150));
}

TEST_F(Actions, CurvesPassTheirMidpointsAndEndExactly) {
    const auto move = [] { return MoveTo(1, {100, 0}); };
    // The second value is x after half the time. A power of 4 gives 0.5^4 = 0.0625, the
    // exponential start gives 2^-5 = 0.03125, and the back curves leave the range of 0 to 100. The
    // Bezier curve gives 3 × 0.125 × 40 + 0.125 × 100 = 27.5, and the blink stays put until its
    // end.
    const std::pair<Timed, float> cases[] = {
        {EaseIn(move(), 4), 6.25f},
        {EaseOut(move(), 4), 84.09f},
        {EaseSineIn(move()), 29.29f},
        {EaseSineOut(move()), 70.71f},
        {EaseBackIn(move()), -8.77f},
        {EaseBackOut(move()), 108.77f},
        {EaseExponentialIn(move()), 3.125f},
        {EaseExponentialOut(move()), 96.875f},
        {BezierTo(1, {0, 0}, {40, 0}, {100, 0}), 27.5f},
        {BlinkBy(1, {100, 0}), 0},
        {Tween(1, 50, 100, [&](float x) { node->setPositionX(x); }), 75},
    };
    for (const auto& [action, halfway] : cases) {
        node->setPosition({0, 0});
        node->runAction(action);
        director.runFrame(0.5f);
        EXPECT_NEAR(node->getPositionX(), halfway, 0.01f);
        director.runFrame(0.5f);
        // Compared exactly, because a curve such as 1 - 2^(-10t) reaches only 0.999 at its end,
        // which would leave the node at about 99.9.
        EXPECT_EQ(node->getPositionX(), 100);
    }
}

TEST_F(Actions, PausingAllHoldsOnlyWhatWasRunning) {
    const auto idle = Add();
    node->runAction(After(1, Note("paused")));

    const auto paused = director.getScheduler().pauseAllActions();
    idle->runAction(After(1, Note("new")));
    director.runFrame(1);
    EXPECT_THAT(paused, ElementsAre(node.get()));
    EXPECT_THAT(TakeLog(), ElementsAre("new"));

    // The pause returned only the node that had an action running, and its clock stood still
    // meanwhile, so it needs a full second from here.
    director.getScheduler().resumeActions(paused);
    director.runFrame(1);
    EXPECT_THAT(log, ElementsAre("paused"));
}

}  // namespace
}  // namespace engine

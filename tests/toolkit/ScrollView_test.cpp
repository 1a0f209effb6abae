/*
 * Feeds touches to a scroll view and checks where its content ends up: drags, flings, paging,
 * pinch zoom, and the contest with buttons inside and behind it. Touch calls act at once, while
 * flings, springs and snaps advance only when frames are run, so an offset read straight after a
 * release holds the drag alone. Scrolling up or to the right gives negative offsets; a 2000 tall
 * container in the 400 tall window reaches from 0 down to -1600.
 */
#include "tests/toolkit/WidgetTest.h"

namespace test {
namespace {

using enum eCONTROL_EVENT;
using engine::Vec2;

// A window of 400 x 400 at (100, 100), on a container that is 2000 tall.
class ScrollView : public WidgetTest {
protected:
    ScrollView() { m_View->setDirection(eSCROLL_VIEW_DIRECTION::Vertical); }

    // The first step only passes the threshold; the content follows the second.
    static void Swipe(Vec2 from, Vec2 step) {
        const Vec2 start = from + step.normalized() * 10;
        Press(from);
        Move(start);
        Move(start + step);
        Release(start + step);
    }
    float Offset() const { return m_View->getContentOffset().y; }

    NUiScrollView* m_View = Add<NUiScrollView>({100, 100, 400, 400});
    NUiPane* m_Container = Add({0, 0, 400, 2000}, m_View);
};

TEST_F(ScrollView, ADragStartsPastTheThresholdWithoutAJumpAndKeepsToItsAxis) {
    std::vector<Vec2> moves;
    m_View->setScrollCallback(m_View, [&](Vec2 delta) { moves.push_back(delta); });

    Press({300, 400});
    // 50 sideways does not count for a vertical view, and 6 downwards is too little. At 8 the drag
    // starts, with a first report of zero so that the content does not jump.
    Move({350, 394});
    EXPECT_FALSE(m_View->IsTouchMoved());
    Move({350, 392});
    Move({320, 342});

    EXPECT_THAT(moves, testing::ElementsAre(Vec2(0, 0), Vec2(0, -50)));
    EXPECT_EQ(m_View->getContentOffset(), Vec2(0, -50));
}

TEST_F(ScrollView, AFastStepHandsTheTouchFromAButtonToTheList) {
    auto* button = Add<NUiButton>({0, 200, 400, 400}, m_View);
    // A widget added to the view goes into its container, and so moves along with the content.
    ASSERT_EQ(button->getParent(), m_Container);
    Listen(button, Down | DragExit | UpInside);

    Press({300, 450});
    // 7 is still a tap for the button; the 8 in the next round is where the list takes over.
    Move({300, 443});
    Release({300, 443});
    EXPECT_EQ(TakeEvents(), (Events{Down, UpInside}));

    Press({300, 450});
    Move({300, 442});
    Move({300, 402});
    EXPECT_EQ(Offset(), -40);
    Release({300, 402});
    EXPECT_EQ(TakeEvents(), (Events{Down, DragExit}));

    // The button now reaches from y 260 to 660, but the window ends at 500.
    Tap(Vec2(300, 550));
    EXPECT_EQ(TakeEvents(), Events{}) << "this part of the button is outside the window";

    m_View->setContainerSize({400, 2000}, false);
    // Without sharing, the button keeps the touch to itself and the list does not move at all.
    button->m_bShareWithScrollView = false;
    Swipe({300, 400}, {0, -50});
    EXPECT_EQ(Offset(), -40);

    // One that follows drags keeps its press while the list scrolls under it.
    button->m_bShareWithScrollView = true;
    // Adds DragEnter to the events already listened for, which is what makes the button keep its
    // press. The call below discards the events of the swipe above.
    Listen(button, DragEnter);
    TakeEvents();
    Press({300, 450});
    Move({300, 442});
    Move({300, 402});
    Release({300, 402});
    EXPECT_EQ(Offset(), -80);
    EXPECT_EQ(TakeEvents(), (Events{Down, UpInside}));
}

TEST_F(ScrollView, AFingerThatLandsDuringADragChangesNothingAndReachesNothingBehind) {
    auto* behind = Add<NUiButton>({100, 100, 400, 400});
    behind->setLocalZOrder(-1);
    Listen(behind, Down);

    Press({300, 400}, 0);
    Move({300, 390}, 0);
    Move({300, 370}, 0);
    Press({200, 300}, 1);
    Move({300, 350}, 0);
    // 20 from each of the two moves after the drag began; the second finger added nothing.
    EXPECT_EQ(Offset(), -40);
    EXPECT_EQ(TakeEvents(), Events{});
}

TEST_F(ScrollView, AFlingSlowsDownAndComesToRest) {
    Swipe({300, 400}, {0, -20});
    RunFrame();
    EXPECT_FLOAT_EQ(Offset(), -40);
    RunFrame();
    EXPECT_FLOAT_EQ(Offset(), -59.2f);

    // 20 for the drag, then 20 x 0.96^n for as long as that is above 1.
    RunFor(5);
    // 20 x 0.96^73 is about 1.02 and the next value falls below 1, so 74 frames move the content
    // by about 475.6 in all, and it rests near -495.6.
    EXPECT_NEAR(Offset(), -20 - 20 * (1 - std::pow(0.96, 74)) / 0.04, 0.1);
}

TEST_F(ScrollView, AFlingPastTheEndOvershootsByAFifthOfTheWindowAndSpringsBack) {
    Listen(m_View, ScrollFinished);
    float reported = 0;
    m_View->setScrollCallback(m_View, [&](Vec2 delta) { reported += delta.y; });
    for (const bool bounces : {true, false}) {
        m_View->m_bBounceable = bounces;
        // Starts 200 short of the end. The swipe goes to -1490 and the fling would pass -1600 on
        // its second frame, so the limit is sure to be met: -1600 - 400 / 5 = -1680 with bouncing,
        // -1600 without.
        m_View->setContentOffset({0, -1400});
        // Cleared after the jump to the start, so that only the swipe and its fling are summed.
        reported = 0;
        Swipe({300, 450}, {0, -90});
        float farthest = 0;
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            RunFrame();
            farthest = std::min(farthest, Offset());
        }
        EXPECT_EQ(farthest, bounces ? -1680 : -1600);
        EXPECT_EQ(Offset(), -1600);
        // The spring-back is an animated move, which is not reported.
        EXPECT_NEAR(reported, farthest + 1400, 0.01);
        EXPECT_EQ(TakeEvents(), bounces ? Events{ScrollFinished} : Events{});
    }
}

TEST_F(ScrollView, AContainerShorterThanTheWindowStaysAtTheOrigin) {
    // The usual lower limit would be 400 - 100 = 300, above the origin, so a short container needs
    // a rule of its own.
    m_View->setContainerSize({400, 100}, false);
    Swipe({300, 200}, {0, 60});
    RunFor(1);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollView, AReleaseSnapsToTheNextPageAfterASixthOfOne) {
    m_View->setDirection(eSCROLL_VIEW_DIRECTION::Horizontal);
    m_View->setContainerSize({4000, 400}, false);
    m_View->m_fPageWidth = 1000;

    // A sixth of 1000 is about 167: a drag of 200 passes it and turns the page, while 100 in
    // either direction falls back to the page it left.
    for (const auto& [drag, page] : {std::pair{-200, -2000}, {-100, -1000}, {100, -1000}}) {
        m_View->setContentOffset({-1000, 0});
        Swipe({350, 300}, {drag, 0});
        Press({350, 300});
        EXPECT_FALSE(m_View->IsDragging()) << "a snap takes no new touch";
        Release({350, 300});
        RunFor(1);
        EXPECT_EQ(m_View->getContentOffset(), Vec2(page, 0)) << drag;
    }

    // Resizing returns the content to its start, even though -1000 would still be a valid offset.
    m_View->setContainerSize({3000, 400}, true);
    RunFor(1);
    EXPECT_EQ(m_View->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollView, APinchZoomsWithinItsLimitsAboutThePointBetweenTheFingers) {
    m_View->m_bPinchZoom = true;
    m_View->m_fMaxZoom = 3;
    const Vec2 between{300, 200};
    const Vec2 pinned = m_Container->convertToNodeSpace(between);

    Press({280, 200}, 0);
    Press({320, 200}, 1);
    // The fingers were 40 apart and are now 80, hence a zoom of 2. At 490 the distance is 210, or
    // 5.25 times the start, and the limit of 3 takes over.
    Move({360, 200}, 1);
    EXPECT_FLOAT_EQ(m_View->getZoomScale(), 2);
    Move({490, 200}, 1);
    EXPECT_FLOAT_EQ(m_View->getZoomScale(), 3);
    // The zoom keeps to the midpoint from when the pinch began, although the real middle has moved
    // on to 385.
    EXPECT_THAT(m_Container->convertToWorldSpace(pinned), IsNearPoint(between.x, between.y));

    const Vec2 offset = m_View->getContentOffset();
    Release({490, 200}, 1);
    Move({280, 300}, 0);
    Move({280, 400}, 0);
    EXPECT_EQ(m_View->getContentOffset(), offset) << "the finger that is left does not scroll";
}

TEST_F(ScrollView, StillScrollsAfterAReleaseThatItCouldNotHear) {
    engine::InputDispatcher& input = engine::Director::instance().getInput();
    // Two ways for a release to get lost: the view is hidden, or all input is switched off.
    const std::function<void(bool)> kWaysToMissIt[] = {
        [&](bool hears) { Show(m_View, hears); },
        [&](bool hears) { input.setEnabled(hears); },
    };
    for (const auto& setHearing : kWaysToMissIt) {
        m_View->setContentOffset({0, -500});
        Press({300, 400});
        Move({300, 380});
        setHearing(false);
        Release({300, 380});
        setHearing(true);

        // The lost touch must not linger: the new swipe has to start a drag of its own and move
        // the content by its full 30. The earlier 20 only started a drag and scrolled nothing.
        Swipe({300, 400}, {0, -30});
        EXPECT_EQ(Offset(), -530);
    }
}

}  // namespace
}  // namespace test

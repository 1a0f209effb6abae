// The widgets that are pieced together from frames: number panes, progress bars and resize panes.
#include "engine/render/RadialTimer.h"
#include "engine/render/SpriteBatch.h"
#include "tests/toolkit/WidgetTest.h"

namespace test {
namespace {

using enum eCONTROL_EVENT;
using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;

class NumberPane : public WidgetTest {
protected:
    static constexpr int kDigitWidth = 20;

    NumberPane() {
        // Gives the 21 frames one width, so that a frame can be recognised later by its place in
        // the sheet.
        WriteSheet("digits.nspr", std::vector<Frame>(21, {{kDigitWidth, 30}}));
        m_Number->SetTefoFile("digits.nspr");
    }

    // The frames that show, from the left.
    std::vector<int> Frames() const {
        std::vector<int> frames;
        // The children run from the right to the left, so inserting each at the front gives
        // reading order. Sprites with an empty texture rectangle are spare ones and are skipped. A
        // rectangle that starts at 100 belongs to frame 100 / 20 = 5.
        for (engine::Node* node : m_Number->getChildren().front()->getChildren()) {
            const Rect& rect = static_cast<engine::Sprite*>(node)->getTextureRect();
            if (rect.size.width > 0) frames.insert(frames.begin(), static_cast<int>(rect.minX()) / kDigitWidth);
        }
        return frames;
    }

    // Member initialisers run before the constructor's body, so the pane exists by the time the
    // body gives it a sheet.
    NUiNumberPane* m_Number = Add<NUiNumberPane>({500, 0, 200, 40});
};

TEST_F(NumberPane, LaysOutDigitsAndSigns) {
    m_Number->SetSpacing(2);
    m_Number->SetAlignType(eNUMBER_ALIGN::Right);
    // The result is the left edge of the digits. Four digits of 20 with a spacing of 2 take 4 * 22
    // = 88, counted back from the pane's right edge at 500 + 200.
    EXPECT_EQ(m_Number->SetNumber(1205), 700 - 88);
    // Setting the same number again is recognised and leaves the sprites alone.
    EXPECT_EQ(m_Number->SetNumber(1205), NUiNumberPane::kNotRebuilt);
    EXPECT_THAT(Frames(), ElementsAre(1, 2, 0, 5));

    m_Number->SetNumber("+1 2/3");
    EXPECT_THAT(Frames(), ElementsAre(13, 1, 2, 11, 3));
    // Five signs take 22 each. The space draws no frame but still takes 12.
    EXPECT_EQ(m_Number->GetNumverContentSize().width, 5 * 22 + 12);
    m_Number->SetNumber("miss");
    EXPECT_THAT(Frames(), ElementsAre(20));
    m_Number->SetNumber(-5);
    EXPECT_THAT(Frames(), testing::IsEmpty());

    m_Number->SetIsX(true);
    m_Number->SetNumber(7);
    EXPECT_THAT(Frames(), ElementsAre(10, 7));
    // A text of fifty digits is cut, so that no more than twenty frames show.
    m_Number->SetNumber(std::string(50, '1'));
    EXPECT_THAT(Frames(), testing::SizeIs(20));
}

// The icon stays directly left of the digits while their number grows. Right-aligned, one digit
// starts at 680 and the icon, 30 wide, at 650; eight digits start at 540 and the icon at 510. Its
// height of 9 is not touched.
TEST_F(NumberPane, ACountKeepsItsIconBesideTheDigits) {
    Listen(m_Number, NumberCountFinished);
    NUiPane* icon = Add({0, 9, 30, 30});
    m_Number->SetAlignType(eNUMBER_ALIGN::Right);

    // The target is odd and above 2^24, so a float cannot hold it; the count still has to end on
    // exactly this number.
    m_Number->SetAutoNumber(5, 20'000'001, 1, icon);
    EXPECT_EQ(icon->getPosition(), Vec2(650, 9));
    RunFor(1.1f);
    EXPECT_EQ(m_Number->GetNumber(), 20'000'001);
    EXPECT_EQ(icon->getPosition(), Vec2(510, 9));
    EXPECT_EQ(TakeEvents(), Events{NumberCountFinished});
}

class ProgressBar : public WidgetTest {
protected:
    ProgressBar() {
        // The small first frame pushes the bar's frame to x = 10 in the sheet, so a crop that
        // forgets where its frame starts gives a wrong rectangle.
        WriteSheet("bar.nspr", {{{10, 10}}, {{200, 40}}});
        SetFrame(m_Bar, "bar.nspr", 1);
        Listen(m_Bar, BarWrapped | BarAnimationFinished);
    }

    NUiProgressBar* m_Bar = Add<NUiProgressBar>({50, 50, 0, 0});
};

TEST_F(ProgressBar, CropsItsFrameAndMovesItsMarkerByType) {
    using enum ePROGRESS_BAR_TYPE;
    NUiPane* marker = Add({});
    auto* percent = Add<NUiText>({});
    m_Bar->setUiPaneEdge(marker);
    m_Bar->SetUiTextRate(percent);
    // At a rate of 0.25 the bar shows 50 of its 200 points in width, or 10 of its 40 in height. A
    // flipped bar takes its piece from the other end of the frame, at 10 + 200 - 50 = 160, because
    // mirroring swaps the ends. The edge is where the marker goes: 50 + 50 = 100 from the left, 50
    // + 150 = 200 from the right.
    const struct {
        ePROGRESS_BAR_TYPE type;
        bool flipped;
        Rect picture;
        Vec2 offset, edge;
    } kCases[] = {
        {FromLeft, false, {10, 0, 50, 40}, {0, 0}, {100, 50}},
        {FromLeft, true, {160, 0, 50, 40}, {0, 0}, {100, 50}},
        {FromRight, false, {160, 0, 50, 40}, {150, 0}, {200, 50}},
        {FromRight, true, {10, 0, 50, 40}, {150, 0}, {200, 50}},
        {FromBottom, false, {10, 30, 200, 10}, {0, 0}, {50, 60}},
        {FromTop, false, {10, 0, 200, 10}, {0, 30}, {50, 80}},
    };
    for (const auto& bar : kCases) {
        m_Bar->SetProgressType(bar.type);
        m_Bar->setFlipX(bar.flipped);
        // A rate above one is held at 100%, and at a full bar the marker hides. The lower rate
        // afterwards must bring it back.
        m_Bar->SetRate(1.7f);
        EXPECT_FALSE(marker->isVisible());
        EXPECT_EQ(percent->GetText(), "100%");

        m_Bar->SetRate(0.25f);
        EXPECT_EQ(m_Bar->getPaneSprite()->getTextureRect(), bar.picture);
        EXPECT_EQ(m_Bar->getPaneSprite()->getPosition(), bar.offset);
        EXPECT_EQ(marker->getPosition(), bar.edge);
        EXPECT_TRUE(marker->isVisible());
    }
}

// A target below the start means going on past the end: 0.8 to 0.3 wraps once. A target above one
// counts whole passes, so 3.01 wraps three times and rests at 0.01. With wrapAtEnd, arriving at 1
// turns into 0, and a decreasing bar from 0.2 to 0.9 passes through zero once.
TEST_F(ProgressBar, AnAnimationWrapsOnceForEachPassWhateverTheFrameTime) {
    const struct {
        float from, to, seconds;
        bool wrapAtEnd, decreasing;
        int wraps;
        float rate;
    } kCases[] = {
        {0.2f, 0.6f, 1, false, false, 0, 0.6f}, {0.8f, 0.3f, 1, false, false, 1, 0.3f},
        {0.5f, 1, 1, true, false, 1, 0},        {0.5f, 3.01f, 1, false, false, 3, 0.01f},
        {0.2f, 0.9f, 1, false, true, 1, 0.9f},  {0, 2.5f, 0, false, false, 2, 0.5f},
        {0.4f, 0.4f, 1, false, false, 0, 0.4f},
    };
    for (const float dt : {1.0f / 60, 0.3f}) {
        for (const auto& run : kCases) {
            SCOPED_TRACE(FormatText("%g to %g in steps of %g", run.from, run.to, dt));
            m_Bar->SetAutoRate(run.from, run.to, run.seconds, run.wrapAtEnd, run.decreasing);
            // Runs a little beyond the end, so that a second finish event would be noticed. The
            // run of zero seconds gets a single frame, in which both of its wraps must happen.
            for (float time = 0; time < run.seconds * 1.05f + dt; time += dt) RunFrame(dt);

            // The wraps come first and the finish once, at the very end.
            Events expected(run.wraps, BarWrapped);
            expected.push_back(BarAnimationFinished);
            EXPECT_EQ(TakeEvents(), expected);
            EXPECT_NEAR(m_Bar->GetRate(), run.rate, 1e-5);
        }
    }
}

TEST_F(ProgressBar, LeavesAFadingTrailOverWhatItHasLost) {
    UseScreen({300, 100}, true);
    auto* bar = Add<NUiProgressBar>({50, 50, 0, 0});
    SetFrame(bar, "bar.nspr", 1);
    // The rate is set before the trail is switched on, so the trail starts from 0.8 and covers
    // only the fall to 0.5.
    bar->SetRate(0.8f);
    bar->SetbShowChangeBar(true, eCHANGE_BAR_COLOR::Red);
    bar->SetRate(0.5f);

    Draw();
    // The bar begins at x = 50 and is 200 wide, so its fill ends at 150 and the trail at 210. The
    // samples lie five points to either side of these borders.
    EXPECT_THAT((std::vector{Pixel(145, 70), Pixel(155, 70), Pixel(205, 70), Pixel(215, 70)}),
                ElementsAre(engine::kWhite, engine::kRed, engine::kRed, engine::kBlack));
    RunFrames(10);
    Draw();
    // Halfway through the twenty frames of fading, red is at about half of 255. The point lies
    // below the bar's lower edge at 50, so the trail reaches outside the bar by then.
    EXPECT_NEAR(Pixel(180, 47).r, 127, 2);
    RunFrames(10);
    Draw();
    EXPECT_EQ(Pixel(180, 60), engine::kBlack);
}

TEST_F(ProgressBar, ACooldownRunsDownOnceAndHides) {
    m_Bar->SetProgressType(ePROGRESS_BAR_TYPE::Cooldown);
    const engine::RadialTimer& timer = *m_Bar->getProgressTimer();

    m_Bar->StartCooltime(2, 0.8f);
    RunFor(1);
    // A start during a running cooldown is ignored. The first one began at 80% for two seconds, so
    // after one second 40% remain.
    m_Bar->StartCooltime(9, 1);
    EXPECT_NEAR(timer.getPercentage(), 40, 0.1);
    RunFor(1);
    EXPECT_FALSE(timer.isVisible());
}

class ResizePane : public WidgetTest {
protected:
    enum PanelFrame { kLarge, kFlat, kThin };

    ResizePane() {
        // The three sizes differ in width or height, so a slice that uses the wrong frame or the
        // wrong side of it shows in the numbers.
        WriteSheet("panel.nspr", {{{20, 20}}, {{20, 10}}, {{4, 5}}});
        m_Panel->SetTefoFile("panel.nspr");
    }

    // Empty for a slice that is hidden.
    Rect Slice(int index) const {
        // The tag of a slice is its index, counted row by row from the top left: 0 to 2 on top, 3
        // to 5 in the middle, 6 to 8 at the bottom.
        const engine::Node* slice = m_Panel->getBatchNode()->getChildByTag(index);
        return slice->isVisible() ? slice->getBoundingBox() : Rect();
    }

    NUiResizePane* m_Panel = Add<NUiResizePane>({0, 0, 100, 60});
};

TEST_F(ResizePane, CapsKeepTheirSizeAndTheRestStretches) {
    // Only the top row is in use here. The two caps keep their width of 20, and the thin frame
    // between them is stretched to 100 - 20 - 20 = 60.
    SetSlices(m_Panel, {kLarge, kThin, kLarge, kThin, kThin, kThin, kFlat, kThin, kFlat});
    EXPECT_THAT((std::vector{Slice(0), Slice(1), Slice(2), Slice(4)}),
                ElementsAre(Rect(0, 0, 20, 60), Rect(20, 0, 60, 60), Rect(80, 0, 20, 60), Rect()));

    m_Panel->SetResizeType(eRESIZE_TYPE::Vertical);
    // Now the left column is used from top to bottom: 20 and 10 stay, and 60 - 20 - 10 = 30 is
    // left for the middle.
    EXPECT_THAT((std::vector{Slice(0), Slice(3), Slice(6), Slice(1)}),
                ElementsAre(Rect(0, 40, 100, 20), Rect(0, 10, 100, 30), Rect(0, 0, 100, 10), Rect()));

    m_Panel->SetResizeType(eRESIZE_TYPE::NineSlice);
    // An edge slice keeps its thickness and stretches along its side only, so the right one is 4
    // wide and ends at 100.
    EXPECT_THAT((std::vector{Slice(2), Slice(4), Slice(5), Slice(7)}),
                ElementsAre(Rect(80, 40, 20, 20), Rect(20, 10, 60, 30), Rect(96, 10, 4, 30), Rect(20, 0, 60, 5)));

    // One corner without a frame is enough to hide the slices looked at here.
    m_Panel->SetResizeSprIdx(8, kNoFrame);
    EXPECT_THAT((std::vector{Slice(4), Slice(5), Slice(7)}), testing::Each(Rect()));

    // The width cannot fall below what the frames need: 20 + 4 + 20 = 44.
    m_Panel->SetSizeWidth(1);
    EXPECT_EQ(m_Panel->getContentSize().width, 44);
}

// One way takes half a second, so steps of a quarter meet the halfway colour, the far end, the
// halfway colour again and the start.
TEST_F(ResizePane, PulsesThereAndBack) {
    m_Panel->SetColorAni(0.5f, {0, 0, 0}, {200, 100, 0});
    std::vector<int> reds;
    for (int step = 0; step < 4; ++step) {
        RunFrame(0.25f);
        reds.push_back(m_Panel->getBatchNode()->getChildByTag(0)->getColor().r);
    }
    EXPECT_THAT(reds, ElementsAre(100, 200, 100, 0));
}

}  // namespace
}  // namespace test

/*
 * Checks panes and the widgets built on them, made in code rather than loaded from a layout: where
 * alignment and resizing put them, which picture they show, what a copy takes over and when they
 * stop a touch. Add puts a widget on the screen or into a given parent, and the test then changes
 * it and reads its geometry back. Copies are told from their sources by an offset added to each
 * tag, which is why two tests deal with tags and their limits.
 */
#include <climits>
#include <limits>

#include "engine/io/Diagnostics.h"
#include "tests/toolkit/WidgetTest.h"
#include "ui/toolkit/ItemPicture.h"
#include "ui/toolkit/NUiHelper.h"

namespace test {
namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

using Pane = WidgetTest;

TEST_F(Pane, AlignsInAScaledParentAndFollowsItsSize) {
    NUiPane* parent = Add({30, 40, 200, 100});
    parent->setScale(0.5f);
    NUiPane* child = Add({0, 0, 50, 20}, parent);
    // With the anchor in the middle, the positions below are centres.
    child->setAnchorPoint({0.5f, 0.5f});

    // Row by row from the top left, in the parent's own units, so its scale of 0.5 must not show.
    // The left column is 50 / 2 = 25 and the right one 200 - 25 = 175.
    const Vec2 kCenters[] = {{25, 90},  {100, 90}, {175, 90}, {25, 50}, {100, 50},
                             {175, 50}, {25, 10},  {100, 10}, {175, 10}};
    for (int kind = 1; kind <= 9; ++kind) {
        child->SetUiAlign(static_cast<eUI_ALIGN>(kind));
        EXPECT_THAT(child->getPosition(), IsNearPoint(kCenters[kind - 1].x, kCenters[kind - 1].y)) << kind;
    }
    // The last alignment, bottom right, is still set, so the new width moves the child to 300 - 25
    // = 275 without another call.
    parent->setContentSize({300, 100});
    EXPECT_THAT(child->getPosition(), IsNearPoint(275, 10));
}

// A portrait of no hero, as a chat line or a member record from outside may name, shows nothing and asks for no
// file: the test fails on a file asked for and missing.
TEST_F(Pane, APortraitOfNoHeroAsksForNoFile) {
    NUiPane* portrait = Add({0, 0, 40, 40});
    std::vector<std::string> reports;
    engine::SetDiagnosticListener([&](const engine::Diagnostic& report) { reports.push_back(report.toString()); });
    for (const int hero : {0, -1, int{std::numeric_limits<std::int16_t>::min()}, std::numeric_limits<int>::min(),
                           std::numeric_limits<int>::max()}) {
        NUiHelper::SetCharImg(portrait, hero);
        EXPECT_FALSE(portrait->isVisible()) << hero;
    }
    // The listener holds a reference to the local reports and must be gone before they are.
    engine::SetDiagnosticListener({});
    EXPECT_THAT(reports, testing::IsEmpty());
}

// The halves of the centred rows and columns are taken in double precision; the edges stay in single.
TEST_F(Pane, AlignsWithTheCentresTakenInDoublePrecision) {
    NUiPane* parent = Add({30.1f, 17.3f, 333.3f, 200.3f});
    NUiPane* child = Add({0, 0, 1.3f, 10.1f}, parent);
    const Rect p = parent->getWorldBoundingBox();
    // Step 0 is the near edge, 1 the centre and 2 the far edge. The 0.5 is a double, so the sum is
    // rounded to float once, at the end.
    const auto place = [](int step, float start, float length, float own) {
        if (step == 0) return start;
        return step == 1 ? static_cast<float>(start + length * 0.5 - own * 0.5) : start + length - own;
    };
    for (int kind = 1; kind <= 9; ++kind) {
        // Measured before SetUiAlign moves the child, since a float size taken from a world box
        // can change with its place.
        const Size w = child->getWorldBoundingBox().size;
        // Kinds count from the top left but y from the bottom, hence the 2 minus. Kind 6 gives
        // column 5 % 3 = 2 and row 2 - 5 / 3 = 1: right, middle.
        const Vec2 corner{place((kind - 1) % 3, p.minX(), p.size.width, w.width),
                          place(2 - (kind - 1) / 3, p.minY(), p.size.height, w.height)};
        child->SetUiAlign(static_cast<eUI_ALIGN>(kind));
        EXPECT_EQ(child->getPosition(), parent->convertToNodeSpace(corner)) << kind;
    }
}

TEST_F(Pane, FollowsTheScreenAndStaysPutWhenFittedAgain) {
    // Twice the design width and one and a half times its height, so a mix-up of the two axes
    // shows.
    UseScreen({2272, 960});
    // For a pane of 284 x 142. Cover keeps its shape: 8 times the size fills the width and
    // overshoots the height. Stretch grows by the screen's own factors, to 568 x 213.
    const std::pair<eUI_RESIZE, Size> kCases[] = {
        {eUI_RESIZE::Cover, {2272, 1136}},       {eUI_RESIZE::Fill, {2272, 960}},
        {eUI_RESIZE::FillWidth, {2272, 142}},    {eUI_RESIZE::FillHeight, {284, 960}},
        {eUI_RESIZE::Stretch, {568, 213}},       {eUI_RESIZE::StretchWidth, {568, 142}},
        {eUI_RESIZE::StretchHeight, {284, 213}},
    };
    for (const auto& [kind, size] : kCases) {
        NUiPane* pane = Add({0, 0, 284, 142});
        pane->SetUiResize(kind);
        // The second fitting must start from the original size; starting from the result, Stretch
        // would double the width again to 1136.
        pane->UpdateUiResize();
        EXPECT_EQ(pane->getBoundingBox().size, size) << ToInt(kind);
    }

    NUiPane* centered = Add({0, 0, 284, 142});
    centered->setAnchorPoint({0.5f, 0.5f});
    centered->SetUiResize(eUI_RESIZE::CoverCentered);
    // The height of 1136 on a screen of 960 leaves 176 too much, 88 of it below the bottom edge.
    EXPECT_EQ(centered->getBoundingBox(), Rect(0, -88, 2272, 1136));
}

TEST_F(Pane, ShowsFramesItsDisabledFrameAndPhotos) {
    WriteSheet("a.nspr", {{{10, 10}}, {{20, 20}}, {{30, 30}}});
    const auto pane = NUiPane::createNUi("a.nspr", 1);
    // The sheet has frames 0 to 2, so there is no widget to make.
    EXPECT_FALSE(NUiPane::createNUi("a.nspr", 3));

    pane->SetDisableIdx(2);
    pane->setEnabled(false);
    EXPECT_EQ(pane->getContentSize(), Size(30, 30));
    pane->setEnabled(true);
    // A frame that does not exist empties the picture, but the pane keeps its size.
    pane->SetSprIdx(7);
    EXPECT_EQ(pane->getPaneSprite()->getContentSize(), Size());
    EXPECT_EQ(pane->getContentSize(), Size(20, 20));

    // A photo is no sheet: it has no frames to switch to, and none to copy. It stays behind what lies on it.
    const NUiPane* ring = Add({}, pane);
    const auto photo = engine::Make<engine::Texture>(engine::Image(80, 40));
    pane->OnPhotoLoadEnd(photo);
    EXPECT_LT(pane->getPaneSprite()->getLocalZOrder(), ring->getLocalZOrder());
    pane->SetSprIdx(0);
    pane->setEnabled(false);
    // The 80 x 40 photo is fitted to the pane, and neither the frame nor the disabled state has
    // replaced it.
    EXPECT_EQ(pane->getPaneSprite()->getBoundingBox(), Rect(0, 0, 20, 20));
    EXPECT_EQ(NUiPane::createCopyNUi(pane, 0)->getContentSize(), Size(20, 20));

    SetFrame(pane, "a.nspr", 2);
    EXPECT_EQ(pane->getPaneSprite()->getBoundingBox(), Rect(0, 0, 30, 30));
    // The picture and the ring: going back to a sheet must not leave the photo behind as a third
    // child.
    EXPECT_EQ(pane->getChildrenCount(), 2);
}

TEST_F(Pane, ACopyHasTheLookOfItsSourceAndNeitherItsDecorationNorItsButtonSettings) {
    WriteSheet("a.nspr", {{{40, 20}}, {{10, 10}}, {{6, 6}}});
    NUiPane* row = Add({5, 6, 300, 80});
    auto* button = Add<NUiButton>({}, row);
    SetFrame(button, "a.nspr", 0);
    button->SetLabelIdx(1);
    button->SetAddFrontImgIdx(2, {3, 4});
    button->m_eSound = eBUTTON_SOUND::Equip;
    auto* text = Add<NUiText>({0, 0, 90, 30}, button);
    text->SetFontSize(26);
    text->SetFontColor(engine::kYellow);
    auto* panel = Add<NUiResizePane>({0, 0, 100, 30}, row);
    panel->SetTefoFile("a.nspr");
    SetSlices(panel, {1, 2, 1});
    // A tag of -1 marks decoration, which the copy leaves out.
    Add({}, row)->setTag(-1);

    const auto copy = NUiPane::createCopyNUi(row, 3000);
    // The scope adds the offset, so the copy's widgets are found by the tags of their sources.
    const WidgetScope scope(nullptr, copy, 3000);

    // The copy itself counts too: row, button, text and panel. Only the button and the panel are
    // its direct children.
    EXPECT_EQ(NUiGame::GetChildCount(copy), 4);
    EXPECT_EQ(copy->getChildrenCount(), 2);
    EXPECT_EQ(copy->getBoundingBox(), row->getBoundingBox());
    const NUiButton* buttonCopy = scope.FindButton(button->getTag());
    // The label is centred on the button: (40 - 10) / 2 = 15 and (20 - 10) / 2 = 5.
    EXPECT_EQ(buttonCopy->getLabelSprite()->getBoundingBox(), Rect(15, 5, 10, 10));
    EXPECT_EQ(buttonCopy->GetAddImgPos(), Vec2(3, 4));
    EXPECT_EQ(buttonCopy->m_eSound, eBUTTON_SOUND::Button);
    EXPECT_EQ(scope.FindText(text->getTag())->GetFontSize(), 26);
    EXPECT_EQ(scope.FindText(text->getTag())->GetFontColor(), engine::kYellow);
    // The slices 1, 2 and 1 are 10, 6 and 10 wide.
    EXPECT_EQ(scope.Find<NUiResizePane>(panel->getTag())->GetBaseWidth(), 26);
}

// A layout may give any int as a tag; a widget whose tag the row's offset would carry past the int range is left out.
TEST_F(Pane, ACopyLeavesOutAWidgetWhoseTagTheOffsetWouldCarryPastTheIntRange) {
    // An offset of 2000 lands exactly on INT_MAX, and 3000 would overflow.
    constexpr int kHighTag = INT_MAX - 2000;
    NUiPane* row = Add({0, 0, 300, 80});
    row->setTag(7);
    Add({}, row)->setTag(5);
    Add({}, row)->setTag(kHighTag);

    const auto copy = NUiPane::createCopyNUi(row, 3000);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTag(), 3007);
    EXPECT_EQ(NUiGame::GetChildCount(copy), 2);
    EXPECT_NE(copy->getChildByTag(3005), nullptr);
    // The highest tag is still reached.
    EXPECT_NE(NUiPane::createCopyNUi(row, 2000)->getChildByTag(INT_MAX), nullptr);

    row->setTag(kHighTag);
    // Here the row's own tag is out of reach, so there is nothing to hang a copy on.
    EXPECT_EQ(NUiPane::createCopyNUi(row, 3000), nullptr);
    // Nor is such a weapon picture copied beside itself, and there is then no copy to take away.
    EXPECT_EQ(CreateCopyItemUI(row, ItemPicture::kCopyTagOffset), nullptr);
    DeleteCopyItemUI(row, ItemPicture::kCopyTagOffset);
}

TEST_F(Pane, ATouchablePaneShieldsWhatLiesBehindItOnlyWhileItShows) {
    auto* button = Add<NUiButton>({0, 0, 100, 100});
    Listen(button, eCONTROL_EVENT::UpInside);
    NUiPane* window = Add({0, 0, 100, 100});
    // The window is added after the button and so lies in front. The shield is its child, which
    // makes the later Hide test a pane hidden through its parent.
    Add({0, 0, 100, 100}, window)->setTouchEnabled(true);

    Tap(button);
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());
    Hide(window);
    Tap(button);
    EXPECT_THAT(TakeEvents(), testing::SizeIs(1));
}

}  // namespace
}  // namespace test

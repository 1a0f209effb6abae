/*
 * Loads layout files made in memory and checks what becomes of them, by the colour of single
 * pixels or by the position, size and state of the widgets. Most of the bytes come from Element
 * trees through LayoutFile, but one file is spelled out by hand, so that a mistake shared by
 * writer and reader would still show. A test that depends on the screen sets it with UseScreen
 * before LoadScreen, and Draw must run before Pixel is asked. Loader complaints gather in
 * m_Reports, which two tests compare.
 */
#include "core/DesignSize.h"
#include "tests/toolkit/WidgetTest.h"

namespace test {
namespace {

using engine::Color3;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using pack::ByteWriter;
using Type = eUI_WIDGET_TYPE;

constexpr Color3 kNight{0, 0, 60};

class Layout : public WidgetTest {
protected:
    // The values run from 0 without a gap, one for each widget that EveryWidget builds, so kMasked
    // + 1 is their number. The test of cut-off files relies on this.
    enum Tag { kRoot, kButton, kBar, kNumber, kText, kView, kContainer, kPanel, kMask, kMasked };
    // Indices into parts.nspr, in the order in which EveryWidget writes its frames.
    enum PartFrame { kRedPlate, kGreenStrip, kYellowTile };

    // One widget of every class on a backdrop that fills the screen.
    pack::Bytes EveryWidget() {
        WriteSheet("parts.nspr", {{{100, 40}, engine::kRed}, {{200, 20}, engine::kGreen}, {{16, 16}, engine::kYellow}});
        WriteSheet("digits.nspr", std::vector<Frame>(10, {{20, 30}, engine::kBlue}));

        // The box stays empty because the size comes from the sheet: frame 0, the red plate, 100 x
        // 40.
        Element button = Button(kButton, {});
        button.sheet = "parts.nspr";
        button.align = eUI_ALIGN::TopRight;
        Element text = Text(kText, {0, 0, 300, 60}, 40);
        text.align = eUI_ALIGN::Center;
        // The leading flag says that a sheet and its slices follow; a resize pane without them has
        // a lone false as its record. Every slice is the same yellow tile, so the panel should be
        // yellow from corner to corner.
        ByteWriter slices = ByteWriter().U8(true).Raw(Name("parts.nspr").Data()).I32(2);
        for (int i = 0; i < NUiResizePane::kSliceCount; ++i) slices.I32(kYellowTile);

        // x is the middle of the design width, and rePosition carries it to the middle of any
        // screen. A quarter of the 200 wide strip is 50, drawn at its right end: from 150 to 200
        // past the middle.
        const Element bar{.type = Type::ProgressBar,
                          .tag = kBar,
                          .box = {568, 100, 0, 0},
                          .sheet = "parts.nspr",
                          .frame = kGreenStrip,
                          .rePosition = true,
                          .record = ByteWriter().I32(1).Float(0.25f)};
        // The digits are 20 wide with a gap of 5, so two of them cover x from 20 to 40 and from 45
        // to 65.
        const Element number{.type = Type::NumberPane,
                             .tag = kNumber,
                             .box = {20, 500, 100, 30},
                             .record = ByteWriter().U8(false).I32(0).Float(5).U8(true).Raw(Name("digits.nspr").Data())};
        // The container is 250 high in a view of 100. Without clipping it would reach up to y 450
        // instead of 300.
        const Element view{.type = Type::ScrollView,
                           .tag = kView,
                           .box = {20, 200, 100, 100},
                           .record = ByteWriter().I32(1),
                           .children = {{.tag = kContainer, .box = {0, 0, 100, 250}, .fill = engine::kGreen}}};
        const Element panel{.type = Type::ResizePane,
                            .tag = kPanel,
                            .box = {0, 0, 1136, 60},
                            .resize = eUI_RESIZE::StretchWidth,
                            .record = slices};
        // The stencil is the red plate, x from 200 to 300 and y from 200 to 240. The child starts
        // at x 250 and reaches to 400, so they share 250 to 300, and each also has a part of its
        // own to test.
        const Element mask{.type = Type::ClipPane,
                           .tag = kMask,
                           .box = {200, 200, 0, 0},
                           .sheet = "parts.nspr",
                           .record = ByteWriter().Float(1),
                           .children = {{.tag = kMasked, .box = {50, 0, 150, 150}, .fill = engine::kBlue}}};
        return LayoutFile({{.tag = kRoot,
                            .box = {{}, kDesignSize},
                            .fill = kNight,
                            .resize = eUI_RESIZE::Fill,
                            .children = {button, bar, number, text, view, panel, mask}}});
    }
};

TEST_F(Layout, EveryKindOfWidgetIsDrawnInItsPlaceOnAWideAndOnATallScreen) {
    const pack::Bytes layout = EveryWidget();
    for (const Size screen : {Size(1280, 640), Size(1136, 852)}) {
        SCOPED_TRACE(testing::PrintToString(screen));
        UseScreen(screen, true);
        NUiGame& ui = LoadScreen(layout);
        // The first block is red by its markup and the second keeps the white of the layout, so
        // their order along the line can be read from the pixels.
        SetText(ui.FindText(kText), "{color;255;0;0;\u2588} eight \u2588");
        SetNumber(ui.Find<NUiNumberPane>(kNumber), 42);
        Draw();
        const int width = static_cast<int>(screen.width), height = static_cast<int>(screen.height);
        std::filesystem::create_directories(BuildDir() / "screenshots");
        m_Picture.savePng(BuildDir() / "screenshots" / FormatText("widgets_%dx%d.png", width, height));

        const Rect words = ui.FindText(kText)->GetTextBoundingBoxWorld();
        EXPECT_THAT(words.center(), IsNearPoint(width / 2, height / 2));
        // The bar's y of 100 grows with the screen's height, and 10 more is half the strip. On the
        // tall screen 100 * 852 / 640 is 133, so the spot lies at 143.
        const int barY = 100 * height / 640 + 10;
        // y counts from the bottom, so height - 2 is near the top edge. Spots come in pairs on
        // both sides of an edge, such as 295 and 305 around the top of the scroll view at 300; a
        // widget that is shifted or not clipped fails one of the two.
        const struct {
            const char* what;
            int x, y;
            Color3 color;
        } kSpots[] = {
            {"backdrop", 2, height - 2, kNight},
            {"button", width - 2, height - 2, engine::kRed},
            {"left of the button", width - 103, height - 2, kNight},
            {"filled quarter of the bar", width / 2 + 155, barY, engine::kGreen},
            {"rest of the bar", width / 2 + 145, barY, kNight},
            {"second digit", 55, 515, engine::kBlue},
            {"between the digits", 42, 515, kNight},
            {"inside the scroll view", 70, 295, engine::kGreen},
            {"container above the scroll view", 70, 305, kNight},
            {"middle of the panel", width / 2, 30, engine::kYellow},
            {"corner of the panel", width - 4, 4, engine::kYellow},
            {"child inside the stencil", 275, 220, engine::kBlue},
            {"child outside the stencil", 325, 220, kNight},
            {"bare stencil", 225, 220, kNight},
        };
        for (const auto& spot : kSpots) EXPECT_EQ(Pixel(spot.x, spot.y), spot.color) << spot.what;

        std::vector<Color3> line;
        for (int x = static_cast<int>(words.minX()); x < words.maxX(); ++x) line.push_back(Pixel(x, height / 2));
        // A missing red gives the end of the line, which is before nothing, so this fails. A
        // missing white would pass here, hence the next check.
        EXPECT_LT(std::ranges::find(line, engine::kRed), std::ranges::find(line, engine::kWhite));
        EXPECT_THAT(line, testing::Contains(engine::kWhite));
        EXPECT_THAT(m_Reports, testing::IsEmpty());
    }
}

TEST_F(Layout, NestedClipsDrawOnlyWhatTheyShare) {
    UseScreen({200, 100}, true);
    WriteSheet("mask.nspr", {{{40, 40}}});
    // The red fill shows where the clipping box itself is drawn, apart from the green of its
    // content.
    const auto clip = [](const Rect& box, std::vector<Element> children) {
        return Element{.box = box, .fill = engine::kRed, .clip = true, .children = std::move(children)};
    };
    // The box has no size of its own; the 40 x 40 mask gives it.
    const auto stencil = [](int tag, Vec2 at, Element child) {
        return Element{.type = Type::ClipPane,
                       .tag = tag,
                       .box = {at, {}},
                       .sheet = "mask.nspr",
                       .record = ByteWriter().Float(1),
                       .children = {std::move(child)}};
    };
    // Far larger than any clip here, so the green ends only where a clip cuts it off.
    const Element flood{.box = {-200, -200, 400, 400}, .fill = engine::kGreen};
    NUiGame& ui = LoadScreen(LayoutFile({
        clip({0, 0, 40, 40}, {clip({20, 20, 40, 40}, {flood}), clip({60, 0, 20, 20}, {flood})}),
        {.children = {stencil(1, {100, 0}, stencil(2, {20, 20}, flood))}},
    }));

    Draw();
    // In both halves the outer clip covers 0 to 40 and the inner one 20 to 60, counted from x.
    // They share 20 to 40: the point at 30 is green, and the one at 50, which only the inner clip
    // holds, stays black.
    for (const int x : {0, 100}) {
        EXPECT_EQ(Pixel(x + 30, 30), engine::kGreen);
        EXPECT_EQ(Pixel(x + 50, 50), engine::kBlack);
    }
    EXPECT_EQ(Pixel(10, 10), engine::kRed);
    // This clip starts at x 60, outside its parent, which ends at 40. Sharing nothing, it must
    // draw nothing rather than fall back to its own box.
    EXPECT_EQ(Pixel(70, 10), engine::kBlack);
    EXPECT_EQ(Pixel(110, 10), engine::kBlack);

    // Inverting the inner stencil leaves the outer one minus the inner, so the two points change
    // places. The picture is old until the next Draw.
    ui.Find<NUiClipPane>(2)->setInverted(true);
    Draw();
    EXPECT_EQ(Pixel(110, 10), engine::kGreen);
    EXPECT_EQ(Pixel(130, 30), engine::kBlack);
}

TEST_F(Layout, ReadsAFileWorkedOutByHand) {
    // clang-format off
    NUiGame& ui = LoadScreen({
        9, 0,  4, 0,                              // version 9, four elements
        7,  200,                                  // a clip pane at the top level and an unknown code: a byte each
        1,  5, 0, 0, 0,                           // a button, tag 5
        0,  1,  0,  0,                            // hidden, touchable, neither flipped nor clipping
        0, 0, 0x20, 0x41,  0, 0, 0xA0, 0x41,      // at (10, 20)
        0, 0, 0, 0x3F,  0, 0, 0x80, 0x3F,         // anchor (0.5, 1)
        0, 0, 0, 0x40,  0, 0, 0x80, 0x3F,         // scale (2, 1)
        0,  0, 0, 0xC8, 0x42,  0, 0, 0x48, 0x42,  // no sheet, 100 x 50
        0,  0, 0, 0, 0,  0, 0, 0, 0,              // no fill, no skew
        0, 0, 0, 0,  0, 0, 0, 0,                  // neither aligned nor resized, and no opacity byte
        0xFF, 0xFF, 0xFF, 0xFF,  0, 0, 0, 0,      // no label; front image 0, which has no position
        0, 0,                                     // no children
        4,  6, 0, 0, 0,                           // a text, tag 6, cut off by the end of the file
    });
    // clang-format on

    ASSERT_EQ(ui.GetAllChildCount(), 2);
    const NUiButton* button = ui.FindButton(5);
    // The scale of 2 makes the width 200. The anchor then puts the left edge at 10 - 0.5 * 200 =
    // -90 and the bottom at 20 - 50 = -30.
    EXPECT_EQ(button->getBoundingBox(), Rect(-90, -30, 200, 50));
    EXPECT_FALSE(button->isVisible());
    // The file ends right after this widget's tag, so the checks below show what fields that were
    // never read are taken to be.
    const NUiText* text = ui.FindText(6);
    EXPECT_TRUE(text->isVisible() && text->isTouchEnabled());
    EXPECT_EQ(text->getOpacity(), engine::kOpaque);
    EXPECT_EQ(text->GetTextAlign(), eTEXT_ALIGN::Center);
}

TEST_F(Layout, EveryVersionHasItsOwnFields) {
    UseScreen({1280, 640});
    for (int version = 1; version <= kCurrentLayoutVersion; ++version) {
        SCOPED_TRACE(version);
        // The number's record grew twice: a flag in front from version 3 and a float from version
        // 5.
        ByteWriter digits;
        if (version > 2) digits.U8(true);
        digits.I32(1);
        if (version > 4) digits.Float(2);
        digits.U8(false);
        NUiGame& ui = LoadScreen(LayoutFile(
            {
                {.tag = 1, .box = {568, 320, 10, 10}, .opacity = 100, .rePosition = true},
                {.tag = 2, .box = {0, 0, 10, 10}, .align = eUI_ALIGN::BottomRight},
                Text(3, {0, 0, 50, 50}, 18, version),
                {.type = Type::NumberPane, .record = digits},
                {.type = Type::ResizePane, .record = ByteWriter().U8(false)},
                {.tag = 4, .box = {7, 8, 9, 10}},
            },
            version));

        // Without the field the widget is opaque, whatever the element says.
        EXPECT_EQ(ui.Find(1)->getOpacity(), version > 9 ? 100 : 255);
        // 568 * 1280 / 1136 = 640, while y stays because the screen has the design height.
        EXPECT_EQ(ui.Find(1)->getPosition(), Vec2(version > 12 ? 640 : 568, 320));
        EXPECT_EQ(ui.Find(2)->getPositionX(), version > 8 ? 1270 : 0);
        EXPECT_EQ(ui.FindText(3)->GetEnableStroke(), version > 1);
        ASSERT_TRUE(ui.Find(4));
        // This widget comes last. Had an earlier one been read a byte too long or too short, its
        // box would not come out right.
        EXPECT_EQ(ui.Find(4)->getBoundingBox(), Rect(7, 8, 9, 10));
    }
}

TEST_F(Layout, AFileCutOffAnywhereStillLoadsAndDraws) {
    UseScreen({64, 64}, true);
    const pack::Bytes whole = EveryWidget();
    int widgets = 0;
    // The last length may fall up to two bytes short of the whole file. These bytes are just the
    // zero child count of the innermost widget, so the full number is still reached.
    for (std::ptrdiff_t length = 1; length <= std::ssize(whole); length += 3) {
        NUiGame& ui = LoadScreen({whole.begin(), whole.begin() + length});
        // A longer piece of the same file must not yield fewer widgets than a shorter one.
        EXPECT_GE(ui.GetAllChildCount(), widgets) << length;
        widgets = ui.GetAllChildCount();
        // The short pieces end before the text, so it may be absent.
        SetText(ui.FindIfPresent<NUiText>(kText), "cut");
        Draw();
        ui.removeFromParent();
    }
    EXPECT_EQ(widgets, kMasked + 1);
}

TEST_F(Layout, BadNamesFramesAndNestingAreRiddenOut) {
    WriteSheet("parts.nspr", {{{100, 40}}});
    NUiGame& ui = LoadScreen(LayoutFile({
        {.tag = 1, .sheet = std::string(300, 'x')},
        {.tag = 2, .sheet = "absent.nspr"},
        {.tag = 3, .sheet = "parts.nspr", .frame = 1},
        {.tag = 4, .sheet = "parts.nspr"},
    }));
    for (const int tag : {1, 2, 3}) EXPECT_EQ(GetSize(ui.Find(tag)), Size()) << tag;
    EXPECT_EQ(GetSize(ui.Find(4)), Size(100, 40));
    // Two reports for three bad widgets: a frame past the end of its sheet leaves the widget empty
    // without a report.
    EXPECT_THAT(m_Reports, testing::ElementsAre(testing::HasSubstr("300"), testing::HasSubstr("absent.nspr")));

    EXPECT_FALSE(ui.Load("absent.ngui"));
    // A failed Load leaves the widgets that were there.
    EXPECT_EQ(ui.GetAllChildCount(), 4);

    Element nest;
    // Each round wraps the nest in one more pane, 201 levels in the end. The loader must stop
    // descending well before that.
    for (int depth = 0; depth < 200; ++depth) nest = {.children = {nest}};
    EXPECT_LT(LoadScreen(LayoutFile({nest})).GetAllChildCount(), 100);
}

}  // namespace
}  // namespace test

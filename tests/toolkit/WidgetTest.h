// A running scene for widgets that a test builds itself, with hand-made sheets, real touches and a clock of its own.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "core/DesignSize.h"
#include "core/ToInt.h"
#include "engine/io/Diagnostics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/window/Window.h"
#include "tests/support/DeviceTest.h"
#include "tests/support/Paths.h"
#include "tests/toolkit/LayoutBytes.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/WidgetSetters.h"

namespace engine {

// These operators let a failed check print readable values. They stand in the namespace of their
// types because that is where GoogleTest finds them by argument lookup.
inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}
inline std::ostream& operator<<(std::ostream& out, Size size) {
    return out << size.toVec2();
}
inline std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.origin << ' ' << rect.size;
}
inline std::ostream& operator<<(std::ostream& out, Color3 color) {
    // The plus turns each channel into an int, since a byte would be printed as a character.
    return out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ')';
}

}  // namespace engine

namespace test {

MATCHER_P2(IsNearPoint, x, y, "") {
    // Compares by distance and not field by field, so rounding in the layout of up to a hundredth
    // of a pixel does not fail a test.
    return arg.distance(engine::Vec2(x, y)) < 0.01f;
}

class WidgetTest : public DeviceTest {
protected:
    using Events = std::vector<eCONTROL_EVENT>;

    struct Frame {
        engine::Size size;
        engine::Color3 color = engine::kWhite;
    };

    static constexpr int kFramesPerSecond = 30;

    // The listener is in place before the first screen is made, so whatever that reports is kept
    // too.
    WidgetTest() {
        engine::FileUtils::instance().addSearchPath(m_Data.Path());
        engine::FileUtils::instance().addSearchPath(ResourceDir());
        engine::SetDiagnosticListener([this](const engine::Diagnostic& d) { m_Reports.push_back(d.toString()); });
        UseScreen(kDesignSize);
    }
    // The scene goes first, while the listener can still record what its end reports. The listener
    // holds this fixture, so it must be removed before the fixture is gone.
    ~WidgetTest() override {
        m_Scene.reset();
        engine::SetDiagnosticListener({});
    }

    // A unit is a pixel. Only a screen that is `drawn` has a real window.
    void UseScreen(engine::Size size, bool drawn = false) {
        // A second call replaces the scene and everything it owned, so pointers that Add returned
        // earlier must not be used after it.
        engine::Director& director = engine::Director::instance();
        m_Scene.reset();
        director.shutDown();
        // Both branches need one type, hence the explicit pointer to the base class around the
        // window.
        director.setView(drawn ? engine::Retained<engine::View>(engine::Make<engine::Window>("test", size))
                               : engine::Make<engine::View>(size));
        // Frames then only advance the clock and the scene; a picture is made by calling Draw.
        director.setDrawingEnabled(false);
        m_Scene = engine::Make<engine::Scene>();
        director.runWithScene(m_Scene);
        // A frame of no length lets the new scene start running without moving any animation.
        RunFrame(0);
    }

    void Draw() {
        engine::Director& director = engine::Director::instance();
        engine::Renderer& renderer = *director.getView()->beginFrame(director.getVisibleSize());
        m_Scene->visit(renderer, {});
        // The pixels are read before endFrame, while the frame is still open, and kept for Pixel.
        m_Picture = renderer.readPixels();
        director.getView()->endFrame(0);
    }
    // Takes y from the bottom like the scene, while image rows count from the top: in a picture
    // 100 high, y = 0 is row 99. Draw must have run before.
    engine::Color3 Pixel(int x, int y) const { return m_Picture.getPixel(x, m_Picture.getHeight() - 1 - y).rgb(); }

    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) RunFrame();
    }
    // Rounds up so that no less than the given time passes: 0.05 seconds are 1.5 frames and run as
    // 2. Zero seconds run no frame.
    static void RunFor(float seconds) { RunFrames(static_cast<int>(std::ceil(seconds * kFramesPerSecond))); }

    static void Press(engine::Vec2 at, int finger = 0) { Send(engine::TouchPhase::Began, at, finger); }
    static void Move(engine::Vec2 to, int finger = 0) { Send(engine::TouchPhase::Moved, to, finger); }
    static void Release(engine::Vec2 at, int finger = 0) { Send(engine::TouchPhase::Ended, at, finger); }
    static void Tap(engine::Vec2 at) {
        // No frame runs between the two touches, so the tap takes no time on the clock.
        Press(at);
        Release(at);
    }
    static void Tap(const NUiPane* widget) { Tap(widget->getWorldBoundingBox().center()); }

    void Write(const std::string& name, const pack::Bytes& bytes) {
        m_Data.Write(name, std::string(bytes.begin(), bytes.end()));
        // A name that was looked up before the file existed may be remembered, so the lookup has
        // to start afresh after each write.
        engine::FileUtils::instance().purgeCachedPaths();
    }

    // Plain rectangles side by side, in an image that the sheet names.
    void WriteSheet(const std::string& name, const std::vector<Frame>& frames) {
        // The widths must add up to at most 1024 and no frame may be higher than 128, as nothing
        // here checks it.
        constexpr int kImageWidth = 1024, kImageHeight = 128;
        engine::Image image(kImageWidth, kImageHeight);
        pack::ByteWriter out = Name(name + ".png").U16(std::ssize(frames));
        int left = 0;
        for (const auto& [size, color] : frames) {
            const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
            // Each frame has its pivot at its top left corner and neither grid. Widths of 1, 2 and
            // 3 start at 0, 1 and 3.
            out.U16(left).U16(0).U16(width).U16(height).U16(0).U16(0).U8(false).U8(false);
            // Walks the frame row by row: with a width of 4, pixel 6 is column 2 of row 1. An
            // empty frame skips the loop, so there is no division by 0.
            for (int i = 0; i < width * height; ++i) image.setPixel(left + i % width, i / width, color);
            left += width;
        }
        image.savePng(m_Data.Path() / (name + ".png"));
        Write(name, out.Data());
    }

    // A screen on the scene, loaded from those bytes.
    template <class Screen = NUiGame>
    Screen& LoadScreen(const pack::Bytes& layout) {
        // Each call overwrites the same file, so the bytes are needed only until Load returns.
        Write("test.ngui", layout);
        const auto screen = engine::Make<Screen>();
        // An expectation and not an assertion, because GoogleTest assertions cannot leave a
        // function that returns a value. Load is not tried if Init fails.
        EXPECT_TRUE(screen->Init(m_Scene) && screen->Load("test.ngui"));
        // From here the scene keeps the screen alive, and the returned reference is good for as
        // long as it does.
        m_Scene->addChild(screen);
        return *screen;
    }

    // On the scene unless a parent is given.
    template <class Widget = NUiPane>
    Widget* Add(const engine::Rect& box, engine::Node* parent = nullptr) {
        // The local reference ends with this call, so the widget then belongs to its parent and
        // the caller gets a plain pointer.
        const engine::Retained<Widget> widget = Widget::createNUi();
        (parent ? parent : m_Scene.get())->addChild(widget, 0, m_nNextTag++);
        widget->setPosition(box.origin);
        widget->setContentSize(box.size);
        return widget;
    }

    void Listen(NUiPane* widget, eCONTROL_EVENT events) {
        // All widgets listened to share one list, in the order their events arrive; which widget
        // sent one is not recorded.
        widget->addHandler(ToInt(events), [this](engine::Control*, int event, engine::Vec2) {
            m_Events.push_back(static_cast<eCONTROL_EVENT>(event));
        });
    }
    // Leaves an empty list behind, so the next call returns just what came in between.
    Events TakeEvents() { return std::exchange(m_Events, {}); }

    engine::Retained<engine::Scene> m_Scene;
    engine::Image m_Picture;
    std::vector<std::string> m_Reports;

private:
    static void Send(engine::TouchPhase phase, engine::Vec2 at, int finger) {
        engine::Director::instance().getInput().touch(phase, finger, at);
    }

    Events m_Events;
    // Runs on across parents and screens, so no two widgets from Add share a tag in a test.
    int m_nNextTag = 1;
};

}  // namespace test

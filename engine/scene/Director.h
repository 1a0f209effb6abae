// Runs the frames: owns the view, the scenes, the scheduler and the input, and knows the size of the screen.
#pragma once

#include <optional>

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/View.h"

namespace engine {

// Which side of the design size fills the view exactly; the other follows the view's shape.
enum class FitPolicy { FixedWidth, FixedHeight };

class Director {
public:
    // Usable at any time, also from the constructor or destructor of a static object.
    static Director& instance();

    Scheduler& getScheduler() { return m_scheduler; }
    InputDispatcher& getInput() { return m_input; }

    // The screen. Without a view every size is empty; without a design resolution a unit is a pixel.

    View* getView() const { return m_view; }
    void setView(Retained<View> view) { m_view = std::move(view); }
    void setDesignResolution(Size size, FitPolicy policy) { m_design = {size, policy}; }
    // In pixels.
    Size getFrameSize() const;
    // Pixels per world unit.
    float getFrameScale() const;
    float getDpi() const;
    // In world units; the origin is always (0, 0).
    Size getVisibleSize() const;
    Rect getVisibleRect() const { return {{}, getVisibleSize()}; }
    // From a pixel of the view, counted from its top-left corner.
    Vec2 frameToWorld(Vec2 pixel) const;

    // Scenes. A switch starts at the end of the frame that asks for it, or after a fade that is already running.

    // During a fade this is the scene that is coming in.
    Scene* getRunningScene() const { return m_scene; }
    void runWithScene(Retained<Scene> scene) { replaceScene(std::move(scene)); }
    // The old scene is told that its exit starts and the new one enters. After the fade through black the old one
    // exits, the new one is told that its transition has finished, and the old one is released.
    void replaceScene(Retained<Scene> scene, float fadeSeconds = 0);
    // From the request until the old scene has left.
    bool isSwitchingScene() const { return m_request || m_leavingScene; }

    // A node drawn over every scene, in the place of the platform's own views. It is on stage until it is replaced.
    void setOverlay(Retained<Node> overlay);

    // Frames.

    float getFrameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    // What one frame of authored content lasts, whatever the frame interval is.
    float getBaseFrameTime() const { return m_baseFrameTime; }
    void setBaseFrameTime(float seconds) { m_baseFrameTime = seconds; }

    // Input, calls queued for the main thread, actions, updates, timers, scene switch, drawing. Whoever calls this
    // is the clock: `Application::run` in real time, a test by hand.
    void runFrame(float dt);
    void runFrame() { runFrame(m_frameInterval); }
    // Draws the present state without advancing it, also when drawing is off.
    void drawFrame();
    void setDrawingEnabled(bool enabled) { m_drawingEnabled = enabled; }

    // While animation is stopped, a frame only polls the view.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    // Asks the application to quit after this frame.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    // Lets the scenes leave and releases them and the view.
    void shutDown();

private:
    struct Design {
        Size size;
        FitPolicy policy;
    };
    struct SceneRequest {
        Retained<Scene> scene;
        float fadeSeconds;
    };

    Director() = default;

    void advanceSceneSwitch(float dt);
    void beginSceneSwitch();
    void finishSceneSwitch();

    Scheduler m_scheduler;
    InputDispatcher m_input;
    Retained<View> m_view;
    std::optional<Design> m_design;

    Retained<Scene> m_scene;
    Retained<Scene> m_leavingScene;
    Retained<Node> m_overlay;
    std::optional<SceneRequest> m_request;
    float m_fadeSeconds = 0;
    float m_fadeElapsed = 0;

    float m_frameInterval = 1.0f / 60;
    float m_baseFrameTime = 1.0f / 60;
    bool m_drawingEnabled = true;
    bool m_animating = true;
    bool m_ended = false;

    friend class InputDispatcher;
};

}  // namespace engine

#include "engine/scene/Director.h"

#include <cmath>

#include "engine/base/MainThread.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameScope.h"

namespace engine {

Director& Director::instance() {
    // Never destroyed, because static nodes take leave of the scheduler while the process exits.
    static Director& director = *new Director;
    return director;
}

Size Director::getFrameSize() const {
    return m_view ? m_view->getFrameSize() : Size();
}

float Director::getFrameScale() const {
    if (!m_view || !m_design) return 1;
    const Size frame = getFrameSize();
    return m_design->policy == FitPolicy::FixedWidth ? frame.width / m_design->size.width
                                                     : frame.height / m_design->size.height;
}

float Director::getDpi() const {
    return m_view ? m_view->getDpi() : View::kDefaultDpi;
}

Size Director::getVisibleSize() const {
    const Size frame = getFrameSize();
    if (!m_view || !m_design) return frame;
    // The fixed side is given as it stands, free of rounding.
    const Size design = m_design->size;
    if (m_design->policy == FitPolicy::FixedWidth) return {design.width, frame.height * design.width / frame.width};
    return {frame.width * design.height / frame.height, design.height};
}

Vec2 Director::frameToWorld(Vec2 pixel) const {
    return Vec2(pixel.x, getFrameSize().height - pixel.y) / getFrameScale();
}

void Director::replaceScene(Retained<Scene> scene, float fadeSeconds) {
    if (scene) m_request = {std::move(scene), fadeSeconds};
}

void Director::setOverlay(Retained<Node> overlay) {
    if (m_overlay) m_overlay->onExit();
    m_overlay = std::move(overlay);
    if (m_overlay) m_overlay->onEnter();
}

void Director::runFrame(float dt) {
    const FrameScope scope;
    if (m_view) m_view->pollEvents();
    if (!m_animating) return;
    DrainMainThreadCalls();
    m_scheduler.advance(dt);
    advanceSceneSwitch(dt);
    if (m_drawingEnabled) drawFrame();
}

// A fade takes real time: slow motion does not stretch it.
void Director::advanceSceneSwitch(float dt) {
    if (m_leavingScene) {
        m_fadeElapsed += dt;
        if (HasElapsed(m_fadeElapsed, m_fadeSeconds)) finishSceneSwitch();
    } else if (m_request) {
        beginSceneSwitch();
    }
}

void Director::beginSceneSwitch() {
    const SceneRequest request = *std::exchange(m_request, std::nullopt);
    m_fadeSeconds = request.fadeSeconds;
    m_fadeElapsed = 0;
    m_leavingScene = m_scene;
    if (m_leavingScene) m_leavingScene->onExitTransitionDidStart();
    m_scene = request.scene;
    m_scene->onEnter();
    if (!m_leavingScene || m_fadeSeconds <= 0) finishSceneSwitch();
}

// The old scene gets no clean-up: a shared node in it may already be running actions for the new one.
void Director::finishSceneSwitch() {
    if (m_leavingScene) m_leavingScene->onExit();
    const Retained<Scene> left = std::exchange(m_leavingScene, nullptr);
    m_scene->onEnterTransitionDidFinish();
}

void Director::drawFrame() {
    const FrameScope scope;
    Renderer* renderer = m_view ? m_view->beginFrame(getVisibleSize()) : nullptr;
    if (!renderer) return;

    // The old scene darkens during the first half of a fade, and the new one brightens during the second.
    const float progress = m_leavingScene && m_fadeSeconds > 0 ? m_fadeElapsed / m_fadeSeconds : 1;
    if (Scene* shown = progress < 0.5f ? m_leavingScene : m_scene) shown->visit(*renderer, {});
    float fade = 1 - std::abs(2 * progress - 1);
    if (m_overlay) {
        // The overlay stands for the app's own views over the game's surface, which the game's fade does not reach.
        if (fade > 0) renderer->fillRect({{}, getVisibleSize()}, {}, {0, 0, 0, fade});
        fade = 0;
        m_overlay->visit(*renderer, {});
    }
    m_view->endFrame(fade);
}

void Director::shutDown() {
    m_request.reset();
    if (m_leavingScene) m_leavingScene->onExit();
    if (m_scene) {
        m_scene->onExitTransitionDidStart();
        m_scene->onExit();
    }
    m_leavingScene.reset();
    m_scene.reset();
    m_view.reset();
}

}  // namespace engine

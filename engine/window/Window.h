// A desktop window as the game's view. The mouse is a finger, Escape is the back key, and a minimised window is an
// application in the background.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/View.h"

namespace engine {

// One at a time. With SDL_VIDEODRIVER=offscreen it needs no display and still draws real pixels.
class Window : public View {
public:
    using Capture = std::function<void(const Image&)>;

    // Throws std::runtime_error, with one line for the user, when there is no display or no OpenGL ES 2.
    Window(const std::string& title, Size size);
    ~Window() override;

    Renderer& getRenderer() { return *m_renderer; }
    // Hands over the next frame as it is shown, once.
    void captureNextFrame(Capture capture) { m_capture = std::move(capture); }

    void pollEvents() override;
    Renderer* beginFrame(Size visibleSize) override;
    void endFrame(float fade) override;
    void showKeyboard(const KeyboardRequest& request) override;
    void hideKeyboard() override;

private:
    struct Native;

    const std::unique_ptr<Native> m_native;
    const std::unique_ptr<Renderer> m_renderer;
    Size m_visibleSize;
    Capture m_capture;
};

}  // namespace engine

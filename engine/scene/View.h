// The surface that the game is shown on, and the source of its input.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Renderer;

// What an edit box asks of the platform's keyboard.
struct KeyboardRequest {
    bool singleLine = true;
    // The keyboard should neither suggest words nor learn them.
    bool sensitive = true;
};

// This base only has a size and draws nothing, which is all that a test of rules needs. A window overrides the rest.
class View : public Ref {
public:
    static constexpr float kDefaultDpi = 160;

    explicit View(Size frameSize) : m_frameSize(frameSize) {}

    // In pixels.
    Size getFrameSize() const { return m_frameSize; }
    virtual float getDpi() const { return kDefaultDpi; }

    // Hands what has happened since the last call to `Director::getInput()`, `Application` and `Director::end()`.
    virtual void pollEvents() {}

    // Clears the frame, over all of which the world rectangle (0, 0, visibleSize) is to be stretched.
    // Null means that nothing is drawn, and no `endFrame` follows.
    virtual Renderer* beginFrame(Size visibleSize) { return nullptr; }
    // Covers the finished picture with black of the given strength (0 to 1, a scene fade) and shows it.
    virtual void endFrame(float fade) {}

    virtual void showKeyboard(const KeyboardRequest& request) {}
    virtual void hideKeyboard() {}

private:
    const Size m_frameSize;
};

}  // namespace engine

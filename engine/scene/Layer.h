// A node that can listen to touches and keys while it is on stage.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

enum class KeyCode { Escape = 6, Backspace = 7, Menu = 18 };

enum class TouchMode {
    // The `onTouches...` functions hear every phase of every touch, wherever it is, also while the layer is hidden.
    AllAtOnce,
    // After all of those, `onTouchBegan` may claim a touch, and the layer then hears the rest of it. Others may
    // claim it too.
    OneByOne,
};

class Layer : public Node {
public:
    // As large as the visible screen (empty before there is a view). It is placed by its corner and scales about
    // its middle.
    Layer();

    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    TouchMode getTouchMode() const { return m_touchMode; }
    void setTouchMode(TouchMode mode) { m_touchMode = mode; }

    virtual void onTouchesBegan(TouchEvent& event) {}
    virtual void onTouchesMoved(TouchEvent& event) {}
    virtual void onTouchesEnded(TouchEvent& event) {}
    virtual void onTouchesCancelled(TouchEvent& event) {}

    virtual bool onTouchBegan(Touch* touch, TouchEvent& event) { return false; }
    virtual void onTouchMoved(Touch* touch, TouchEvent& event) {}
    virtual void onTouchEnded(Touch* touch, TouchEvent& event) {}
    virtual void onTouchCancelled(Touch* touch, TouchEvent& event) {}

    bool isKeyboardEnabled() const { return m_keyboardEnabled; }
    void setKeyboardEnabled(bool enabled) { m_keyboardEnabled = enabled; }

    virtual void onKeyReleased(KeyCode key) {}

private:
    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    bool m_keyboardEnabled = false;
};

}  // namespace engine

// Takes touches, keys and typed text from the view or a test, and hands them at once to whoever listens.
#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

namespace engine {

class EditBox;
class TouchListener;

struct TouchPoint {
    int id;
    // In world units; see `Director::frameToWorld`.
    Vec2 location;
};

// A phase goes to the `TouchListener`s, then to the all-at-once layers from front to back, then to the one-by-one
// layers, until one of them stops it.
class InputDispatcher {
public:
    // While off, touches and keys reach nobody, except that a finger whose beginning was heard is cancelled when it
    // lifts. The engine itself never changes this.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // A finger that is not down can only begin, and one that is down cannot begin again.
    void touch(TouchPhase phase, int id, Vec2 location);
    void touch(TouchPhase phase, std::span<const TouchPoint> points);

    // While an edit box has the keyboard, keys do not reach the layers, and Escape closes the keyboard.
    void releaseKey(KeyCode key);

    // The edit box that has the keyboard, or null. The three calls below go to it.
    EditBox* getEditBox() const { return m_editBox; }
    void insertText(std::string_view utf8);
    void deleteBackward();
    void pressReturn();

private:
    friend class EditBox;
    friend class TouchListener;

    using Layers = std::vector<Retained<Layer>>;
    struct Claim {
        const Layer* layer;
        Lifetime lifetime;
    };
    struct Finger {
        Retained<Touch> touch;
        std::vector<Claim> claims;
        // Its beginning was dispatched.
        bool heard = false;
    };

    void addListener(TouchListener& listener);
    void removeListener(TouchListener& listener);

    static Layers getLayersFrontToBack();
    std::vector<Retained<Touch>> track(TouchPhase phase, std::span<const TouchPoint> points);
    void dispatch(TouchEvent& event);
    void offerToListeners(TouchEvent& event);
    void offerOneByOne(Layer& layer, Touch& touch, TouchEvent& event);

    bool m_enabled = true;
    std::map<int, Finger> m_fingers;
    std::vector<TouchListener*> m_listeners;
    EditBox* m_editBox = nullptr;
};

}  // namespace engine

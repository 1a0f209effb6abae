// Hears every touch ahead of all layers, for as long as it is held:
//
//     m_listener = Make<TouchListener>(-1, [this](TouchEvent& event) { ... });
#pragma once

#include <functional>

#include "engine/input/Touch.h"

namespace engine {

class TouchListener : public Ref {
public:
    using Callback = std::function<void(TouchEvent&)>;

    // Lower priorities come first.
    TouchListener(int priority, Callback callback);
    ~TouchListener() override;

private:
    friend class InputDispatcher;

    const int m_priority;
    const Callback m_callback;
};

}  // namespace engine

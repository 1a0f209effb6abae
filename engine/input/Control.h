// A layer with the states of a widget, which reports what happens to it to handlers registered by event mask.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

// Each kind of event is one bit of a mask. What the bits mean is up to the widgets that send them.
class Control : public Layer {
public:
    using Handler = std::function<void(Control* sender, int event, Vec2 worldPosition)>;

    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted) { m_highlighted = highlighted; }

    // Whether the touch lies in the bounding box.
    virtual bool isTouchInside(const Touch* touch) const;

    // `owner` is not held: once it is destroyed, its handlers are no longer called.
    void addHandler(int mask, Handler handler, const Ref* owner = nullptr);
    // Takes the events of `mask` away from the handlers of `owner`, or from all handlers when it is null.
    void removeHandlers(int mask, const Ref* owner = nullptr);
    bool hasHandler(int mask) const;

    // Calls the handlers for `event` in the order they were added. They may add and remove handlers and the control.
    void sendEvent(int event, Vec2 worldPosition = {});

private:
    struct Registration {
        int mask;
        Handler handler;
        const Ref* owner;
        Lifetime ownerLifetime;

        bool handles(int events) const { return (mask & events) != 0 && !ownerLifetime.isOver(); }
    };

    bool m_enabled = true;
    bool m_highlighted = false;
    std::vector<std::shared_ptr<Registration>> m_registrations;
};

}  // namespace engine

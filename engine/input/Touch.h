// A finger on the screen, and one phase of one or more fingers as it is handed to the listeners.
#pragma once

#include <span>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// The same object from touch-down to release, so a listener may hold it and compare it. Points are in world units.
class Touch : public Ref {
public:
    Touch(int id, Vec2 location) : m_id(id), m_start(location), m_previous(location), m_location(location) {}

    int getId() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_previous; }

    void moveTo(Vec2 location) { m_previous = std::exchange(m_location, location); }

private:
    const int m_id;
    const Vec2 m_start;
    Vec2 m_previous;
    Vec2 m_location;
};

class TouchEvent {
public:
    TouchEvent(TouchPhase phase, std::span<const Retained<Touch>> touches) : m_phase(phase), m_touches(touches) {}

    TouchPhase getPhase() const { return m_phase; }
    std::span<const Retained<Touch>> getTouches() const { return m_touches; }

    // Keeps this phase from the listeners behind; the touch's later phases reach them again.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }

private:
    const TouchPhase m_phase;
    const std::span<const Retained<Touch>> m_touches;
    bool m_stopped = false;
};

}  // namespace engine

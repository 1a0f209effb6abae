// Waits, then moves the node by a vector in one jump from where it was at the start.
#pragma once

#include "engine/actions/Action.h"

class NMoveByJump : public engine::TimedAction {
public:
    NMoveByJump(float duration, engine::Vec2 offset) : TimedAction(duration), m_Offset(offset) {}

    static engine::Retained<NMoveByJump> create(float duration, engine::Vec2 offset) {
        return engine::Make<NMoveByJump>(duration, offset);
    }
    engine::Retained<NMoveByJump> reverse() const { return create(getDuration(), -m_Offset); }

    void start(engine::Node& target) override {
        TimedAction::start(target);
        m_Start = target.getPosition();
    }
    void update(float progress) override {
        if (progress >= 1) getTarget()->setPosition(m_Start + m_Offset);
    }

private:
    const engine::Vec2 m_Offset;
    engine::Vec2 m_Start;
};

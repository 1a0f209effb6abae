// Leaves a node where it is, and at the end puts it a given vector away from where it started.
#pragma once

#include "engine/actions/Action.h"

class NMoveByJump : public engine::TimedAction {
public:
    static engine::Retained<NMoveByJump> create(float duration, engine::Vec2 move) {
        return engine::Make<NMoveByJump>(duration, move);
    }

    NMoveByJump(float duration, engine::Vec2 move) : TimedAction(duration), m_Move(move) {}

    engine::Retained<NMoveByJump> clone() const { return create(getDuration(), m_Move); }
    engine::Retained<NMoveByJump> reverse() const { return create(getDuration(), -m_Move); }

    void start(engine::Node& target) override {
        TimedAction::start(target);
        m_StartPosition = target.getPosition();
    }
    void update(float progress) override {
        if (progress >= 1 && getTarget()) getTarget()->setPosition(m_StartPosition + m_Move);
    }

private:
    engine::Vec2 m_Move;
    engine::Vec2 m_StartPosition;
};

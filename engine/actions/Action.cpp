/*
 * Keeps an action's target and run count, and turns frame times into progress for timed actions.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/base/Time.h"

namespace engine {

void Action::start(Node& target) {
    m_target = &target;
    ++m_run;
}

void Action::stop() {
    m_target = nullptr;
    ++m_run;
}

TimedAction::TimedAction(float duration) {
    setDuration(duration);
}

void TimedAction::setDuration(float duration) {
    m_duration = std::max(0.0f, duration);
}

void TimedAction::start(Node& target) {
    Action::start(target);
    m_elapsed = 0;
    m_reachedEnd = false;
}

void TimedAction::step(float dt) {
    m_elapsed += dt;
    m_reachedEnd = HasElapsed(m_elapsed, m_duration);
    // The end passes exactly 1, not the quotient: 0.55 of 0.5 seconds would give 1.1.
    update(m_reachedEnd ? 1 : m_elapsed / m_duration);
}

}  // namespace engine

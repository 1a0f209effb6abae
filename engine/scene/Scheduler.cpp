/*
 * Runs a frame's actions, then its updates, then its timers, each from its own list. Callbacks may
 * add or cancel entries during a pass, so a pass goes by index up to the count it started with:
 * newcomers wait for the next pass over that list, and cancelled entries only lose their node.
 * `Sweep` erases those as the next pass begins.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/base/Time.h"
#include "engine/scene/FrameScope.h"

namespace engine {
namespace {

// Returns how many entries are left.
template <class Entry>
std::size_t Sweep(std::vector<Entry>& entries) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.node; });
    return entries.size();
}

template <class Entry>
void Cancel(std::vector<Entry>& entries, const Node& node) {
    for (Entry& entry : entries) {
        if (entry.node == &node) entry.node = nullptr;
    }
}

}  // namespace

void Scheduler::advance(float dt) {
    const FrameScope scope;
    dt *= m_timeScale;
    stepActions(dt);
    runUpdates(dt);
    runTimers(dt);
}

void Scheduler::stepActions(float dt) {
    for (std::size_t i = 0, count = Sweep(m_actions); i < count; ++i) {
        Node* node = m_actions[i].node;
        if (!node || node->m_paused || node->m_actionsPaused) continue;
        const Retained<Action> action = m_actions[i].action;
        action->step(dt);
        // Read again by index: `step` may have moved the list by growing it, or stopped the
        // action, or started it afresh under a new entry.
        if (m_actions[i].node && action->isDone()) node->stopAction(action);
    }
}

void Scheduler::runUpdates(float dt) {
    const std::size_t count = Sweep(m_updates);
    const auto byPriority = [](const Update& a, const Update& b) { return a.priority < b.priority; };
    if (!std::is_sorted(m_updates.begin(), m_updates.end(), byPriority)) {
        // Stable, so equal priorities run in the order they were added.
        std::stable_sort(m_updates.begin(), m_updates.end(), byPriority);
    }
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = m_updates[i].node;
        if (node && !node->m_paused) node->update(dt);
    }
}

void Scheduler::runTimers(float dt) {
    for (std::size_t i = 0, count = Sweep(m_timers); i < count; ++i) {
        Timer& timer = m_timers[i];
        Node* node = timer.node;
        if (!node || node->m_paused) continue;
        timer.waited += dt;
        timer.sinceLastCall += dt;
        // At interval 1 with 3.2 waited, one call is made with the whole time since the last one,
        // and 0.2 carries over.
        if (!HasElapsed(timer.waited, timer.interval)) continue;

        // The beat is kept, but a long frame makes one call and no burst.
        timer.waited = timer.interval > 0 ? std::fmod(timer.waited - timer.interval, timer.interval) : 0;
        // Blanked before the call, so that the function can schedule itself again. The call may
        // also grow the list and move it, so `timer` is not touched afterwards.
        if (!timer.repeats) timer.node = nullptr;
        (node->*timer.function)(std::exchange(timer.sinceLastCall, 0.0f));
    }
}

// Returns only the nodes it paused itself, so `resumeActions` does not wake others; the flag also
// keeps a node with several actions from being listed twice.
std::vector<Retained<Node>> Scheduler::pauseAllActions() {
    std::vector<Retained<Node>> paused;
    for (const RunningAction& entry : m_actions) {
        if (!entry.node || entry.node->m_paused || entry.node->m_actionsPaused) continue;
        entry.node->m_actionsPaused = true;
        paused.emplace_back(entry.node);
    }
    return paused;
}

void Scheduler::resumeActions(const std::vector<Retained<Node>>& nodes) {
    for (Node* node : nodes) node->m_actionsPaused = false;
}

void Scheduler::addAction(Node& node, Action& action) {
    m_actions.push_back({&node, &action});
}

void Scheduler::removeAction(const Action& action) {
    for (RunningAction& entry : m_actions) {
        if (entry.action == &action) entry = {};
    }
}

// The same priority keeps the entry; another blanks it and appends one that the next pass sorts
// in.
void Scheduler::addUpdate(Node& node, int priority) {
    for (const Update& update : m_updates) {
        if (update.node == &node && update.priority == priority) return;
    }
    removeUpdate(node);
    m_updates.push_back({&node, priority});
}

void Scheduler::removeUpdate(const Node& node) {
    Cancel(m_updates, node);
}

void Scheduler::addTimer(const Timer& timer) {
    Timer* running = findTimer(*timer.node, timer.function);
    // Only repeating onto repeating keeps the time already waited; if either is a one-shot, a new
    // entry starts the wait afresh.
    if (running && running->repeats && timer.repeats) {
        running->interval = timer.interval;
        return;
    }
    if (running) running->node = nullptr;
    m_timers.push_back(timer);
}

Scheduler::Timer* Scheduler::findTimer(const Node& node, Node::TimerFunction function) {
    for (Timer& timer : m_timers) {
        if (timer.node == &node && timer.function == function) return &timer;
    }
    return nullptr;
}

void Scheduler::removeTimer(const Node& node, Node::TimerFunction function) {
    if (Timer* timer = findTimer(node, function)) timer->node = nullptr;
}

void Scheduler::removeTimers(const Node& node) {
    Cancel(m_timers, node);
}

}  // namespace engine

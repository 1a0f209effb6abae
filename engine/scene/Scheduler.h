// Advances everything that runs on nodes: actions, then updates by priority, then timers.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Work is registered through `Node`, and no node is held for it. What a phase registers for itself first runs in
// the next frame.
class Scheduler {
public:
    void advance(float dt);

    // Multiplies the time of all three phases.
    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    // Holds the actions of every node that is running some, and returns those nodes. Updates and timers go on, and
    // so do actions given later to a node that has none.
    std::vector<Retained<Node>> pauseAllActions();
    void resumeActions(const std::vector<Retained<Node>>& nodes);

private:
    friend class Node;

    // A cancelled entry has a null node and is swept out before its phase, so a phase can walk its list by index.
    struct RunningAction {
        Node* node;
        Action* action;
    };
    struct Update {
        Node* node;
        int priority;
    };
    struct Timer {
        Node* node;
        Node::TimerFunction function;
        float interval;
        bool repeats;
        float waited = 0;
        float sinceLastCall = 0;
    };

    void addAction(Node& node, Action& action);
    void removeAction(const Action& action);
    void addUpdate(Node& node, int priority);
    void removeUpdate(const Node& node);
    void addTimer(const Timer& timer);
    Timer* findTimer(const Node& node, Node::TimerFunction function);
    void removeTimer(const Node& node, Node::TimerFunction function);
    void removeTimers(const Node& node);

    void stepActions(float dt);
    void runUpdates(float dt);
    void runTimers(float dt);

    float m_timeScale = 1;
    std::vector<RunningAction> m_actions;
    std::vector<Update> m_updates;
    std::vector<Timer> m_timers;
};

}  // namespace engine

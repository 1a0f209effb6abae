// The bases of everything that changes a node over time. Ready-made actions are in Actions.h.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

// `Node::runAction` starts an action. From the next frame's action phase on it is stepped and then asked whether it
// is done; once it is, or is taken off its node, it is stopped. It may be run again afterwards.
class Action : public Ref {
public:
    // Null unless the action is running.
    Node* getTarget() const { return m_target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Overrides of `start` and `stop` call their base. To end an action early, use `Node::stopAction`.
    virtual void start(Node& target);
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop();

protected:
    // Changes on every start and stop, which tells an action that a callback of its own has ended or restarted it.
    unsigned getRun() const { return m_run; }

private:
    Node* m_target = nullptr;
    int m_tag = kNoTag;
    unsigned m_run = 0;
};

// An action of a known length, which can be eased and joined with others.
class TimedAction : public Action {
public:
    explicit TimedAction(float duration = 0);

    float getDuration() const { return m_duration; }
    float getElapsed() const { return m_elapsed; }

    void start(Node& target) override;
    void step(float dt) override;
    bool isDone() const override { return m_reachedEnd; }

    // Shows the state at `progress`: 0 at the start, exactly 1 at the end. An ease may overshoot on the way.
    virtual void update(float progress) {}

protected:
    void setDuration(float duration);
    void setElapsed(float elapsed) { m_elapsed = elapsed; }

private:
    float m_duration = 0;
    float m_elapsed = 0;
    bool m_reachedEnd = false;
};

}  // namespace engine

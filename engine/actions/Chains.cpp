// The actions that wait, call, and join or repeat others. Any member's callback may stop or restart the whole chain,
// so after each member the chain checks that it is still on the same run.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Time.h"

namespace engine::act {
namespace {

class CallAction : public TimedAction {
public:
    CallAction(std::function<void(Node*)> callback, const Ref* owner)
        : m_callback(std::move(callback)), m_owner(owner) {}

    void update(float) override {
        if (!m_owner.isOver()) m_callback(getTarget());
    }

private:
    const std::function<void(Node*)> m_callback;
    const Lifetime m_owner;
};

// Plays each member at its own time after the start; a sequence and a spawn differ only in those times.
class Timeline : public TimedAction {
public:
    void add(const Timed& action, float begin) {
        if (!action) return;
        m_tracks.push_back({action, begin});
        setDuration(std::max(getDuration(), begin + action->getDuration()));
    }

    void start(Node& target) override {
        TimedAction::start(target);
        for (Track& track : m_tracks) track.state = State::Waiting;
        // What begins with the chain sees the node as it is now, as it would outside a chain.
        for (Track& track : m_tracks) {
            if (track.begin > 0 || track.action->getDuration() == 0) break;
            begin(track);
        }
    }

    void update(float progress) override {
        const unsigned run = getRun();
        const float time = progress * getDuration();
        for (Track& track : m_tracks) {
            if (track.state == State::Finished) continue;
            if (track.state == State::Waiting) {
                if (!HasElapsed(time, track.begin)) return;
                begin(track);
            }
            const float duration = track.action->getDuration();
            const bool ends = progress == 1 || HasElapsed(time, track.begin + duration);
            track.action->update(ends ? 1 : (time - track.begin) / duration);
            if (getRun() != run) return;
            if (ends) finish(track);
        }
    }

    void stop() override {
        for (Track& track : m_tracks) {
            if (track.state == State::Playing) finish(track);
        }
        TimedAction::stop();
    }

private:
    enum class State { Waiting, Playing, Finished };
    struct Track {
        Timed action;
        float begin;
        State state = State::Waiting;
    };

    void begin(Track& track) {
        track.state = State::Playing;
        track.action->start(*getTarget());
    }
    static void finish(Track& track) {
        track.state = State::Finished;
        track.action->stop();
    }

    std::vector<Track> m_tracks;
};

class Forever : public Action {
public:
    explicit Forever(Timed round) : m_round(std::move(round)) {}

    void start(Node& target) override {
        Action::start(target);
        m_round->start(target);
    }

    void step(float dt) override {
        const unsigned run = getRun();
        while (true) {
            m_round->step(dt);
            if (getRun() != run || !m_round->isDone()) return;
            dt = m_round->getElapsed() - m_round->getDuration();
            m_round->stop();
            m_round->start(*getTarget());
            // A round that takes no time plays once a frame.
            if (dt <= 0 || HasElapsed(0, m_round->getDuration())) return;
        }
    }

    bool isDone() const override { return false; }

    void stop() override {
        m_round->stop();
        Action::stop();
    }

private:
    const Timed m_round;
};

}  // namespace

Timed Delay(float duration) {
    return Make<TimedAction>(duration);
}

Timed CallWithNode(std::function<void(Node*)> callback, const Ref* owner) {
    return Make<CallAction>(std::move(callback), owner);
}

Timed Call(std::function<void()> callback, const Ref* owner) {
    return CallWithNode([callback = std::move(callback)](Node*) { callback(); }, owner);
}

Timed SequenceOf(const std::vector<Member>& members) {
    const auto timeline = Make<Timeline>();
    for (const Member& member : members) timeline->add(member.action, timeline->getDuration());
    return timeline;
}

Timed SpawnOf(const std::vector<Member>& members) {
    const auto timeline = Make<Timeline>();
    for (const Member& member : members) timeline->add(member.action, 0);
    return timeline;
}

Timed After(float delay, const Member& member) {
    return Sequence(Delay(delay), member);
}

Timed Repeat(const Timed& action, int times) {
    return SequenceOf(std::vector<Member>(std::max(times, 0), action));
}

Retained<Action> RepeatForever(const Timed& action) {
    return Make<Forever>(action);
}

}  // namespace engine::act

// The actions that bend another action's progress.
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

// Takes its duration from the wrapped action when built, then drives that action's start, update
// and stop itself, so both cover the same run.
class Ease : public TimedAction {
public:
    using Curve = std::function<float(float)>;

    Ease(const Timed& action, Curve curve)
        : TimedAction(action->getDuration()), m_action(action), m_curve(std::move(curve)) {}

    void start(Node& target) override {
        TimedAction::start(target);
        m_action->start(target);
    }

    // The ends are exact, whatever the curve makes of them.
    void update(float progress) override {
        // In between, a curve may leave the range from 0 to 1, and the wrapped action must cope
        // with that: BackIn(0.5) is about -0.088. The ends bypass the curve because
        // ExponentialIn(0), for one, is 2^-10 and not 0.
        m_action->update(progress > 0 && progress < 1 ? m_curve(progress) : std::clamp(progress, 0.0f, 1.0f));
    }

    void stop() override {
        m_action->stop();
        TimedAction::stop();
    }

private:
    const Timed m_action;
    const Curve m_curve;
};

float SineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float BackIn(float t) {
    constexpr float kOvershoot = 1.70158f;  // Swings out by a tenth of the way.
    // Negative until t is about 0.63, and lowest, about -0.1, near t = 0.42.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float ExponentialIn(float t) {
    constexpr float kDoublings = 10;
    return std::exp2(kDoublings * (t - 1));
}

// Reverses both time and value, so a slow start becomes a slow end: BackIn's -0.088 at 0.5 turns
// into 1.088.
template <float (*In)(float)>
float Mirrored(float t) {
    return 1 - In(1 - t);
}

}  // namespace

Timed EaseIn(const Timed& action, float rate) {
    return Make<Ease>(action, [rate](float t) { return std::pow(t, rate); });
}

Timed EaseOut(const Timed& action, float rate) {
    // Rate 0 avoids the division and gives power 0, so any progress above 0 already shows the end.
    return EaseIn(action, rate != 0 ? 1 / rate : 0);
}

Timed EaseSineIn(const Timed& action) {
    return Make<Ease>(action, SineIn);
}

Timed EaseSineOut(const Timed& action) {
    return Make<Ease>(action, Mirrored<SineIn>);
}

Timed EaseBackIn(const Timed& action) {
    return Make<Ease>(action, BackIn);
}

Timed EaseBackOut(const Timed& action) {
    return Make<Ease>(action, Mirrored<BackIn>);
}

Timed EaseExponentialIn(const Timed& action) {
    return Make<Ease>(action, ExponentialIn);
}

Timed EaseExponentialOut(const Timed& action) {
    return Make<Ease>(action, Mirrored<ExponentialIn>);
}

}  // namespace engine::act

// The actions that change one property of a node.
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

// Gives exactly `to` at progress 1.
Vec2 Mix(Vec2 from, Vec2 to, float progress) {
    // std::lerp also extrapolates, which the overshooting eases rely on: from 0 to 100, progress
    // -0.1 gives -10.
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// An overshooting ease can push the value out of a byte's range, where the cast would be
// undefined: from 0 to 255, progress 1.1 gives 280.5, clamped to 255. The cast drops the fraction,
// so halfway from 255 to 0 is 127.
std::uint8_t MixChannel(float from, float to, float progress) {
    return static_cast<std::uint8_t>(std::clamp(std::lerp(from, to, progress), 0.0f, 255.0f));
}

// `begin` looks at the node when the action starts, and returns the function that shows each progress.
class Change : public TimedAction {
public:
    using Show = std::function<void(float progress)>;
    using Begin = std::function<Show(Node&)>;

    Change(float duration, Begin begin) : TimedAction(duration), m_begin(std::move(begin)) {}

    void start(Node& target) override {
        TimedAction::start(target);
        // Built anew at each start, so a repeated action reads the node's state again and keeps
        // nothing from its last round.
        m_show = m_begin(target);
    }
    void update(float progress) override { m_show(progress); }

private:
    const Begin m_begin;
    // Empty until the first start; an update before that would throw std::bad_function_call.
    Show m_show;
};

}  // namespace

// Leaves the elapsed time alone: the next update puts the node on the new line at the current
// progress, so at 0.5 it lands midway between the new points. Call it after start(), which
// overwrites the start point.
void MoveToAction::setEndPoint(Vec2 end, Vec2 start) {
    m_start = start;
    m_end = end;
}

void MoveToAction::start(Node& target) {
    TimedAction::start(target);
    m_start = target.getPosition();
}

void MoveToAction::update(float progress) {
    getTarget()->setPosition(Mix(m_start, m_end, progress));
}

namespace act {

Retained<MoveToAction> MoveTo(float duration, Vec2 end) {
    return Make<MoveToAction>(duration, end);
}

Timed MoveBy(float duration, Vec2 offset) {
    return Make<Change>(duration, [offset](Node& node) {
        // `covered` is the part of the offset already added, and only the difference is applied.
        // With an offset of 100, progress 0.25 and then 0.5 add 25 each. A new start makes a new
        // closure, so it counts from zero again.
        return [&node, offset, covered = Vec2()](float progress) mutable {
            const Vec2 before = std::exchange(covered, offset * progress);
            node.setPosition(node.getPosition() + (covered - before));
        };
    });
}

Timed BlinkBy(float duration, Vec2 offset) {
    // A member of zero duration gets a single update with progress 1, so MoveBy adds its whole
    // offset in one step.
    return After(duration, MoveBy(0, offset));
}

Timed BezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return Make<Change>(duration, [=](Node& node) {
        return [=, &node, start = node.getPosition()](float t) {
            const float u = 1 - t;
            // The four weights sum to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At t = 0 only
            // the start counts, at t = 1 only `end`.
            node.setPosition(start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                             end * (t * t * t));
        };
    });
}

Timed ScaleTo(float duration, float scale) {
    return ScaleTo(duration, scale, scale);
}

Timed ScaleTo(float duration, float x, float y) {
    return Make<Change>(duration, [to = Vec2(x, y)](Node& node) {
        return [&node, to, from = Vec2(node.getScaleX(), node.getScaleY())](float progress) {
            const Vec2 scale = Mix(from, to, progress);
            node.setScaleXY(scale.x, scale.y);
        };
    });
}

Timed FadeTo(float duration, std::uint8_t opacity) {
    return Make<Change>(duration, [opacity](Node& node) {
        return [&node, opacity, from = node.getOpacity()](float progress) {
            node.setOpacity(MixChannel(from, opacity, progress));
        };
    });
}

// Fades from the node's present opacity, not from 0, so a node that is already opaque shows no
// change.
Timed FadeIn(float duration) {
    return FadeTo(duration, kOpaque);
}

Timed FadeOut(float duration) {
    return FadeTo(duration, 0);
}

Timed TintTo(float duration, Color3 color) {
    return Make<Change>(duration, [color](Node& node) {
        return [&node, color, from = node.getColor()](float progress) {
            node.setColor({MixChannel(from.r, color.r, progress), MixChannel(from.g, color.g, progress),
                           MixChannel(from.b, color.b, progress)});
        };
    });
}

Timed Tween(float duration, float from, float to, std::function<void(float)> apply) {
    return Make<Change>(duration, [from, to, apply = std::move(apply)](Node&) {
        // The reference points at the `apply` stored inside m_begin, which is const and lives as
        // long as the action, so it stays valid for each run.
        return [from, to, &apply](float progress) { apply(std::lerp(from, to, progress)); };
    });
}

}  // namespace act
}  // namespace engine

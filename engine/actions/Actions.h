// The ready-made actions. Times are seconds, and a plain lambda serves as a member of a chain:
//
//     using namespace engine::act;
//     tip->runAction(Sequence(EaseBackIn(ScaleTo(0.25f, 1, 0)), Delay(1), [tip] { tip->setVisible(false); }), kTag);
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// A straight move whose course can be changed while it runs.
class MoveToAction : public TimedAction {
public:
    MoveToAction(float duration, Vec2 end) : TimedAction(duration), m_end(end) {}

    void setEndPoint(Vec2 end, Vec2 start);

    void start(Node& target) override;
    void update(float progress) override;

private:
    Vec2 m_start;
    Vec2 m_end;
};

namespace act {

using Timed = Retained<TimedAction>;

// Changes of the node. Each begins from the node's state at the moment when its turn comes.

Retained<MoveToAction> MoveTo(float duration, Vec2 end);
// Adds to the position step by step, so it combines with whatever else moves the node.
Timed MoveBy(float duration, Vec2 offset);
// Stays put, then covers the whole offset at the end.
Timed BlinkBy(float duration, Vec2 offset);
// A cubic curve; all three points are in the parent's space.
Timed BezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
Timed ScaleTo(float duration, float scale);
Timed ScaleTo(float duration, float x, float y);
Timed FadeTo(float duration, std::uint8_t opacity);
Timed FadeIn(float duration);
Timed FadeOut(float duration);
Timed TintTo(float duration, Color3 color);
// Hands `apply` the values from `from` to `to`; for instance the progress of a `RadialTimer`.
Timed Tween(float duration, float from, float to, std::function<void(float)> apply);

// Waiting and calling.

Timed Delay(float duration);
// `callback` gets the node that the action runs on. It is skipped when `owner` has been destroyed meanwhile.
Timed CallWithNode(std::function<void(Node*)> callback, const Ref* owner = nullptr);
Timed Call(std::function<void()> callback, const Ref* owner = nullptr);

// Calls a member function that takes nothing, or the node that the action runs on. `object` is not held.
template <class T, class Method>
requires std::is_member_function_pointer_v<Method> Timed Call(T* object, Method method) {
    const Ref* owner = nullptr;
    if constexpr (std::derived_from<T, Ref>) owner = object;
    return CallWithNode(
        [object, method](Node* node) {
            if constexpr (std::invocable<Method, T*>) {
                (object->*method)();
            } else {
                (object->*method)(node);
            }
        },
        owner);
}

// Joining.

// One member of a chain: a timed action, or a function to call. A null action is left out.
struct Member {
    template <std::derived_from<TimedAction> T>
    Member(const Retained<T>& action) : action(action) {}
    Member(TimedAction* action) : action(action) {}
    template <std::invocable Callback>
    Member(Callback callback) : action(Call(std::move(callback))) {}

    Timed action;
};

// One after another. However long a frame is, no member is skipped.
Timed SequenceOf(const std::vector<Member>& members);
// All at once, for as long as the longest lasts.
Timed SpawnOf(const std::vector<Member>& members);

template <class... Members>
Timed Sequence(const Members&... members) {
    return SequenceOf({Member(members)...});
}
template <class... Members>
Timed Spawn(const Members&... members) {
    return SpawnOf({Member(members)...});
}
Timed After(float delay, const Member& member);

Timed Repeat(const Timed& action, int times);
Retained<Action> RepeatForever(const Timed& action);

// Eases.

// Progress to the power `rate`, and to the power 1 / `rate`.
Timed EaseIn(const Timed& action, float rate);
Timed EaseOut(const Timed& action, float rate);
Timed EaseSineIn(const Timed& action);
Timed EaseSineOut(const Timed& action);
// These overshoot, at the start and at the end.
Timed EaseBackIn(const Timed& action);
Timed EaseBackOut(const Timed& action);
Timed EaseExponentialIn(const Timed& action);
Timed EaseExponentialOut(const Timed& action);

}  // namespace act
}  // namespace engine

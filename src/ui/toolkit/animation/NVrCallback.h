// How an animation player tells its owner what happened.
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

class NVrAniAction;
struct stActionFrameEventData;

enum class eVR_CALLBACK_TYPE {
    Loop = 0,
    Jump = 1,
    Hold = 3,
    End = 4,
    Sound = 5,
    Collision = 6,
    Effect = 7,
    Trigger = 8
};

struct stVrEvent {
    NVrAniAction* sender = nullptr;
    int value = 0;
    // Only for the effect signal of an action sequence, which has this record in place of a value.
    const stActionFrameEventData* frameEvent = nullptr;
};

// A member function or a lambda that takes nothing, the event's `int` value or the whole `const stVrEvent&`.
class NVrCallback {
public:
    NVrCallback() = default;
    template <class Function>
    requires std::invocable<Function> || std::invocable<Function, int> || std::invocable<Function, const stVrEvent&>
    NVrCallback(Function function) : m_Function(Adapt(std::move(function))) {}
    // The target is not held, and is no longer called once it is gone. Empty when either is null.
    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> NVrCallback(Target* target, Method method) {
        if (!target || !method) return;
        if constexpr (std::derived_from<Target, engine::Ref>) m_Target = engine::Lifetime(target);
        m_Function = Adapt(std::bind_front(method, target));
    }

    explicit operator bool() const { return static_cast<bool>(m_Function); }

    void RunFun(const stVrEvent& event) const {
        if (m_Function && !m_Target.isOver()) m_Function(event);
    }

private:
    template <class Function>
    static std::function<void(const stVrEvent&)> Adapt(Function function) {
        return [function](const stVrEvent& event) mutable {
            if constexpr (std::invocable<Function&, const stVrEvent&>) {
                function(event);
            } else if constexpr (std::invocable<Function&, int>) {
                function(event.value);
            } else {
                function();
            }
        };
    }

    std::function<void(const stVrEvent&)> m_Function;
    engine::Lifetime m_Target{nullptr};
};

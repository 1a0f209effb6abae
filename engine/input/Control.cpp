/*
 * Hit-tests touches and passes events to the handlers registered for them. The list holds shared
 * registrations, so a change made to one during sending also reaches the copy being walked.
 */
#include "engine/input/Control.h"

#include <algorithm>

#include "engine/scene/FrameScope.h"

namespace engine {

bool Control::isTouchInside(const Touch* touch) const {
    const Vec2 location = touch->getLocation();
    // The bounding box is in the parent's space; without a parent, the touch location is compared
    // as it is.
    return getBoundingBox().contains(getParent() ? getParent()->convertToNodeSpace(location) : location);
}

void Control::addHandler(int mask, Handler handler, const Ref* owner) {
    if (!handler) return;
    m_registrations.push_back(
        std::make_shared<Registration>(Registration{mask, std::move(handler), owner, Lifetime(owner)}));
}

void Control::removeHandlers(int mask, const Ref* owner) {
    for (const auto& registration : m_registrations) {
        // A null owner matches every registration. Only the given bits go: mask 3 without 1 leaves
        // 2.
        if (!owner || registration->owner == owner) registration->mask &= ~mask;
    }
    std::erase_if(m_registrations, [](const auto& registration) { return registration->mask == 0; });
}

bool Control::hasHandler(int mask) const {
    return std::any_of(m_registrations.begin(), m_registrations.end(),
                       [mask](const auto& registration) { return registration->handles(mask); });
}

void Control::sendEvent(int event, Vec2 worldPosition) {
    const FrameScope scope;
    // A handler may add or remove handlers, which would invalidate iteration over the member
    // itself. Handlers added meanwhile miss this event.
    const auto registrations = m_registrations;
    for (const auto& registration : registrations) {
        if (registration->handles(event)) registration->handler(this, event, worldPosition);
    }
}

}  // namespace engine

/*
 * Routes touch phases, key releases and typed text to listeners, layers or the edit box. A touch
 * phase first passes through `track`, which drops points that do not fit the state of their
 * finger; `dispatch` then takes a snapshot of the layers and offers the event around. The record
 * of a finger carries what outlives a phase: the `Touch` itself, the layers that claimed it and
 * whether its beginning was heard. Handlers may change the scene or drop listeners, so each
 * receiver is checked again at its turn.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>

#include "engine/input/EditBox.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameScope.h"

namespace engine {
namespace {

// The reverse of the drawing order, hidden nodes included.
void CollectLayers(Node& node, std::vector<Retained<Layer>>& layers) {
    // Relies on children sorted by rising z order. Children at -1, 0 and 2 give 2, 0, the node
    // itself, then -1, since negative ones lie behind their parent.
    const Node::Children& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) CollectLayers(**child, layers);
    if (auto* layer = dynamic_cast<Layer*>(&node)) layers.emplace_back(layer);
    for (; child != children.rend(); ++child) CollectLayers(**child, layers);
}

// Asked at the layer's turn, since an earlier listener may have removed it or switched it off.
bool Listens(const Layer& layer, TouchMode mode) {
    return layer.isRunning() && layer.isTouchEnabled() && layer.getTouchMode() == mode;
}

void OfferAllAtOnce(Layer& layer, TouchEvent& event) {
    switch (event.getPhase()) {
        case TouchPhase::Began: return layer.onTouchesBegan(event);
        case TouchPhase::Moved: return layer.onTouchesMoved(event);
        case TouchPhase::Ended: return layer.onTouchesEnded(event);
        case TouchPhase::Cancelled: return layer.onTouchesCancelled(event);
    }
}

}  // namespace

void InputDispatcher::touch(TouchPhase phase, int id, Vec2 location) {
    const TouchPoint point{id, location};
    touch(phase, {&point, 1});
}

void InputDispatcher::touch(TouchPhase phase, std::span<const TouchPoint> points) {
    const FrameScope scope;
    const std::vector<Retained<Touch>> touches = track(phase, points);
    const bool lifts = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (m_enabled && !touches.empty()) {
        if (phase == TouchPhase::Began) {
            // Marked before the dispatch, so that a handler which switches input off still leaves
            // the finger due for a cancel.
            for (const Touch* begun : touches) m_fingers.at(begun->getId()).heard = true;
        }
        TouchEvent event(phase, touches);
        dispatch(event);
    } else if (lifts) {
        // A finger that was heard to begin and is lifted while input is off is cancelled, so that whoever holds it
        // lets go, and the next finger of the same id does not end its press.
        std::vector<Retained<Touch>> heard;
        for (const Retained<Touch>& lifted : touches) {
            if (m_fingers.at(lifted->getId()).heard) heard.push_back(lifted);
        }
        if (!heard.empty()) {
            TouchEvent event(TouchPhase::Cancelled, heard);
            dispatch(event);
        }
    }
    if (lifts) {
        // Erased only after the dispatch, because `offerOneByOne` looks up the claims in this
        // record.
        for (const Touch* lifted : touches) m_fingers.erase(lifted->getId());
    }
}

std::vector<Retained<Touch>> InputDispatcher::track(TouchPhase phase, std::span<const TouchPoint> points) {
    std::vector<Retained<Touch>> touches;
    for (const auto& [id, location] : points) {
        const bool begins = phase == TouchPhase::Began;
        // Skips a beginning for a finger that is down and any other phase for one that is not.
        // Past this line, only a beginning adds a record.
        if (begins == m_fingers.contains(id)) continue;
        Retained<Touch>& touch = m_fingers[id].touch;
        if (begins) touch = Make<Touch>(id, location);
        // A new touch moves to where it already is, so its delta is zero. Touches are moved even
        // while input is off, which keeps their locations current.
        touch->moveTo(location);
        touches.push_back(touch);
    }
    return touches;
}

InputDispatcher::Layers InputDispatcher::getLayersFrontToBack() {
    const Director& director = Director::instance();
    Layers layers;
    // The layers of the current scene come ahead of those of the scene that is leaving.
    if (director.m_scene) CollectLayers(*director.m_scene, layers);
    if (director.m_leavingScene) CollectLayers(*director.m_leavingScene, layers);
    return layers;
}

void InputDispatcher::dispatch(TouchEvent& event) {
    // Taken first, so that a popup which this event opens does not hear it.
    const Layers layers = getLayersFrontToBack();
    offerToListeners(event);
    for (Layer* layer : layers) {
        if (!event.isStopped() && Listens(*layer, TouchMode::AllAtOnce)) OfferAllAtOnce(*layer, event);
    }
    // One touch goes through all layers before the next touch starts. The stop flag belongs to the
    // event, so stopping at the first of two touches also keeps the second from the layers.
    for (Touch* touch : event.getTouches()) {
        for (Layer* layer : layers) {
            if (!event.isStopped() && Listens(*layer, TouchMode::OneByOne)) offerOneByOne(*layer, *touch, event);
        }
    }
}

void InputDispatcher::offerToListeners(TouchEvent& event) {
    // A copy, since a callback may add or remove listeners and so change `m_listeners`. The list
    // holds bare pointers, hence a lifetime beside each to tell which are gone.
    std::vector<std::pair<TouchListener*, Lifetime>> listeners;
    for (TouchListener* listener : m_listeners) listeners.emplace_back(listener, listener);
    for (const auto& [listener, lifetime] : listeners) {
        if (event.isStopped() || lifetime.isOver()) continue;
        // Keeps the listener alive through its own callback, which may let go of the last other
        // reference.
        const Retained<TouchListener> held = listener;
        held->m_callback(event);
    }
}

// A layer that returns true from `onTouchBegan` claims the touch and gets its later phases; other
// layers do not. Claiming does not stop the event, so several layers may claim the same touch.
void InputDispatcher::offerOneByOne(Layer& layer, Touch& touch, TouchEvent& event) {
    std::vector<Claim>& claims = m_fingers.at(touch.getId()).claims;
    const bool claimed = std::any_of(claims.begin(), claims.end(), [&layer](const Claim& claim) {
        // The address alone is not enough: a new layer may be created where a destroyed one was.
        return claim.layer == &layer && !claim.lifetime.isOver();
    });
    if (!claimed && event.getPhase() != TouchPhase::Began) return;

    switch (event.getPhase()) {
        case TouchPhase::Began:
            if (layer.onTouchBegan(&touch, event)) claims.push_back({&layer, Lifetime(&layer)});
            return;
        case TouchPhase::Moved: return layer.onTouchMoved(&touch, event);
        case TouchPhase::Ended: return layer.onTouchEnded(&touch, event);
        case TouchPhase::Cancelled: return layer.onTouchCancelled(&touch, event);
    }
}

void InputDispatcher::addListener(TouchListener& listener) {
    // Finds the first listener of a higher priority number, so equal ones keep the order in which
    // they were added: a new 0 among -1, 0 and 5 goes just before the 5.
    const auto later = std::find_if(m_listeners.begin(), m_listeners.end(), [&listener](const TouchListener* other) {
        return other->m_priority > listener.m_priority;
    });
    m_listeners.insert(later, &listener);
}

void InputDispatcher::removeListener(TouchListener& listener) {
    std::erase(m_listeners, &listener);
}

void InputDispatcher::releaseKey(KeyCode key) {
    const FrameScope scope;
    // Comes before the check of `m_enabled`, so Escape closes the keyboard even while input is
    // off.
    if (m_editBox) {
        if (key == KeyCode::Escape) m_editBox->hideKeyboard();
        return;
    }
    if (!m_enabled) return;
    for (Layer* layer : getLayersFrontToBack()) {
        // Asked at each layer's turn, since an earlier layer may have changed the scene. A key has
        // no stop flag, so it reaches all layers that pass this check.
        if (layer->isRunning() && layer->isKeyboardEnabled()) layer->onKeyReleased(key);
    }
}

void InputDispatcher::insertText(std::string_view utf8) {
    const FrameScope scope;
    if (m_editBox) m_editBox->insertText(utf8);
}

void InputDispatcher::deleteBackward() {
    const FrameScope scope;
    if (m_editBox) m_editBox->deleteBackward();
}

void InputDispatcher::pressReturn() {
    const FrameScope scope;
    if (m_editBox) m_editBox->pressReturn();
}

}  // namespace engine

/*
 * Keeps a tree in which a parent holds its children and a child only points back. Setters of place
 * and shape drop the cached matrix to the parent, and the next conversion or drawing builds it
 * again. Adding and removing link the child and, on stage, walk it through entering and leaving,
 * which each node passes down its subtree. Actions, updates and timers are also entered in the
 * director's scheduler, so stopping them must clear the entries there too.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameScope.h"

namespace engine {
namespace {

std::uint64_t g_arrivals = 0;

Scheduler& TheScheduler() {
    return Director::instance().getScheduler();
}

}  // namespace

Node::Node() = default;

// The scheduler's entries name this node, so they go first. Children that others still hold would
// be left pointing at a dead parent.
Node::~Node() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : m_children) child->m_parent = nullptr;
    // Only a node that its count does not own, such as a static one, can end while it has a parent.
    if (m_parent) m_parent->dropChild(*this);
}

bool Node::postponeDestruction() {
    return FrameScope::keep(*this);
}

void Node::setPosition(Vec2 position) {
    m_position = position;
    m_toParent.reset();
}

void Node::setContentSize(Size size) {
    m_contentSize = size;
    m_toParent.reset();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

void Node::setAnchorPoint(Vec2 anchor) {
    m_anchorPoint = anchor;
    m_toParent.reset();
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    m_ignoreAnchor = ignore;
    m_toParent.reset();
}

void Node::setScaleXY(float x, float y) {
    m_scale = {x, y};
    m_toParent.reset();
}

void Node::setRotation(float degrees) {
    m_rotation = {degrees, degrees};
    m_toParent.reset();
}

void Node::setRotationSkewX(float degrees) {
    m_rotation.x = degrees;
    m_toParent.reset();
}

void Node::setRotationSkewY(float degrees) {
    m_rotation.y = degrees;
    m_toParent.reset();
}

void Node::setAdditionalTransform(const std::optional<Transform>& transform) {
    m_additionalTransform = transform;
    m_toParent.reset();
}

// The reference leads into the cache, so it must not be kept across a call to a setter.
const Transform& Node::getNodeToParentTransform() const {
    if (m_toParent) return *m_toParent;

    Transform shape = Transform::scaling(m_scale.x, m_scale.y);
    if (!m_rotation.isZero()) {
        const float x = ToRadians(m_rotation.x);
        const float y = ToRadians(m_rotation.y);
        // Turns after scaling. With both angles at 90 degrees, (1, 0) goes to (0, -1), which is
        // clockwise with y pointing up.
        shape = Transform{std::cos(y), -std::sin(y), std::sin(x), std::cos(x), 0, 0} * shape;
    }
    // The anchor's terms are summed first: for an unscaled layer they cancel exactly and leave the position as it is.
    const Vec2 anchor = getAnchorPointInPoints();
    // Size 100 by 50, anchor (0.5, 0.5), scale 2, position (200, 100): the anchor (50, 25) scales
    // to (100, 50), so the corner lands at (100, 50). With the anchor ignored it lands at (150,
    // 75), and the middle stays at (250, 125) whatever the scale.
    const Vec2 corner = m_position + ((m_ignoreAnchor ? anchor : Vec2()) - shape.apply(anchor));
    shape.tx = corner.x;
    shape.ty = corner.y;
    return m_toParent.emplace(m_additionalTransform ? shape * *m_additionalTransform : shape);
}

Transform Node::getNodeToWorldTransform() const {
    return m_parent ? m_parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Vec2 Node::getWorldPosition() const {
    return m_parent ? m_parent->convertToWorldSpace(m_position) : m_position;
}

Rect Node::getBoundingBox() const {
    const Rect content({}, getContentSize());
    return getNodeToParentTransform().apply(content);
}

Rect Node::getWorldBoundingBox() const {
    const Rect content({}, getContentSize());
    return getNodeToWorldTransform().apply(content);
}

bool Node::hasVisibleParents() const {
    return !m_parent || m_parent->isVisibleInTree();
}

void Node::setLocalZOrder(int z) {
    // Setting the same z keeps the node's place among its equals.
    if (z == m_z) return;
    m_z = z;
    if (m_parent) m_parent->noteArrival(*this);
}

void Node::noteArrival(Node& child) {
    child.m_arrival = ++g_arrivals;
    m_childrenSorted = false;
}

// Sorting waits until the list is read, so adding many children in a row costs one sort. The (z,
// arrival) pairs (0, 5), (-1, 9), (0, 7) end up as (-1, 9), (0, 5), (0, 7).
const Node::Children& Node::getChildren() const {
    if (!m_childrenSorted) {
        std::sort(m_children.begin(), m_children.end(), [](const Retained<Node>& a, const Retained<Node>& b) {
            return std::tie(a->m_z, a->m_arrival) < std::tie(b->m_z, b->m_arrival);
        });
        m_childrenSorted = true;
    }
    return m_children;
}

Node* Node::getChildByTag(int tag) const {
    // Untagged children all carry `kNoTag`, and the first of them would match.
    if (tag == kNoTag) return nullptr;
    for (Node* child : getChildren()) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::findDescendantByTag(int tag) const {
    if (tag == kNoTag) return nullptr;
    for (Node* child : getChildren()) {
        if (child->m_tag == tag) return child;
        if (Node* found = child->findDescendantByTag(tag)) return found;
    }
    return nullptr;
}

void Node::addChild(const Retained<Node>& child) {
    if (child) addChild(child, child->m_z, child->m_tag);
}

void Node::addChild(const Retained<Node>& child, int z) {
    if (child) addChild(child, z, child->m_tag);
}

void Node::addChild(const Retained<Node>& child, int z, int tag) {
    // The argument may be an element of the very list that the child is about to leave.
    const Retained<Node> held = child;
    if (!held) return;
    // This goes through the old parent's virtual `removeChild`, so a `ParallaxNode` forgets its
    // follower too.
    held->removeFromParent(false);
    attachChild(held, z, tag);
}

void Node::attachChild(Node* child, int z, int tag) {
    child->m_parent = this;
    child->m_z = z;
    child->m_tag = tag;
    m_children.emplace_back(child);
    noteArrival(*child);

    if (!m_running) return;
    // A node entered by hand before it had a parent is already running and must not enter twice.
    if (!child->m_running) child->onEnter();
    // Entering may have taken the child out again. If this node's own transition has not finished,
    // it passes the step on later.
    if (m_transitionFinished && child->m_parent == this) child->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    // The list may be the last holder, and the callbacks below can shorten it.
    const Retained<Node> held = child;
    if (child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // A callback may already have removed the child, and then there is nothing left to erase.
    if (child->m_parent == this) dropChild(*child);
}

void Node::dropChild(Node& child) {
    // The link goes first: erasing may destroy the child, whose destructor would come back here if
    // it still had a parent. The rest keep their order, so the list stays sorted.
    child.m_parent = nullptr;
    m_children.erase(std::find(m_children.begin(), m_children.end(), &child));
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    forEachChild([&](Node& child) { removeChild(&child, cleanup); });
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

// `step` may change the children; those that it removes are passed over.
template <class Step>
void Node::forEachChild(Step step) {
    const Children children = getChildren();
    for (Node* child : children) {
        if (child->m_parent == this) step(*child);
    }
}

void Node::onEnter() {
    if (m_running) return;
    // Set before the children enter: one that a callback adds now is entered by `attachChild`, as
    // the copy being walked lacks it.
    m_running = true;
    resume();
    forEachChild([](Node& child) {
        if (!child.m_running) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    m_transitionFinished = true;
    forEachChild([](Node& child) {
        if (!child.m_transitionFinished) child.onEnterTransitionDidFinish();
    });
}

// No flag changes here: the node counts as running until `onExit`.
void Node::onExitTransitionDidStart() {
    forEachChild([](Node& child) { child.onExitTransitionDidStart(); });
}

void Node::onExit() {
    // Cleared first, so that a child added by a callback during the exit does not enter.
    m_running = false;
    m_transitionFinished = false;
    pause();
    forEachChild([](Node& child) {
        if (child.m_running) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild([](Node& child) { child.cleanup(); });
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (m_visible) visitContent(renderer, parentToWorld * getNodeToParentTransform());
}

void Node::visitContent(Renderer& renderer, const Transform& toWorld) {
    // By index, so that a child that changes the list while it is drawn does no harm.
    const Children& children = getChildren();
    // The list is sorted by z, so with children at -2, 0 and 3 the order is -2, the node's own
    // picture, 0, 3.
    std::size_t i = 0;
    for (; i < children.size() && children[i]->m_z < 0; ++i) children[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < children.size(); ++i) children[i]->visit(renderer, toWorld);
}

Action* Node::runAction(const Retained<Action>& action) {
    const Retained<Action> held = action;
    if (!held) return nullptr;
    if (Node* previous = held->getTarget()) previous->stopAction(held);
    m_actions.push_back(held);
    TheScheduler().addAction(*this, *held);
    held->start(*this);
    return held.get();
}

Action* Node::runAction(const Retained<Action>& action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

Action* Node::getActionByTag(int tag) const {
    if (tag == kNoTag) return nullptr;
    for (Action* action : m_actions) {
        if (action->getTag() == tag) return action;
    }
    return nullptr;
}

// A pointer that is not in the list, null included, is ignored; `stopActionByTag` relies on this.
void Node::stopAction(Action* action) {
    const auto found = std::find(m_actions.begin(), m_actions.end(), action);
    if (found == m_actions.end()) return;
    const Retained<Action> held = action;
    m_actions.erase(found);
    // Otherwise the next action given to this node would start out paused.
    if (m_actions.empty()) m_actionsPaused = false;
    TheScheduler().removeAction(*action);
    action->stop();
}

// One at a time from the back, so an action added while another stops is stopped as well.
void Node::stopAllActions() {
    while (!m_actions.empty()) stopAction(m_actions.back());
}

void Node::scheduleUpdate(int priority) {
    m_hasUpdate = true;
    TheScheduler().addUpdate(*this, priority);
}

void Node::unscheduleUpdate() {
    if (!std::exchange(m_hasUpdate, false)) return;
    TheScheduler().removeUpdate(*this);
}

void Node::unscheduleAll() {
    unscheduleUpdate();
    TheScheduler().removeTimers(*this);
}

void Node::startTimer(TimerFunction function, float interval, bool repeats) {
    TheScheduler().addTimer({this, function, interval, repeats});
}

void Node::stopTimer(TimerFunction function) {
    TheScheduler().removeTimer(*this, function);
}

bool Node::hasTimer(TimerFunction function) const {
    return TheScheduler().findTimer(*this, function) != nullptr;
}

}  // namespace engine

/*
 * Keeps chosen children out of step with the node by rewriting their positions when the travel,
 * the sum of the positions from this node up to the root, has changed. `setPosition` does so at
 * once, and `visit` does so before drawing, which catches moves of ancestors. A follower is a bare
 * pointer beside the normal child list, so removal has to clear both.
 */
#include "engine/scene/ParallaxNode.h"

#include <algorithm>

namespace engine {
namespace {

template <class Followers>
auto* Find(Followers& followers, const Node* child) {
    const auto found =
        std::find_if(followers.begin(), followers.end(), [child](const auto& entry) { return entry.child == child; });
    return found != followers.end() ? &*found : nullptr;
}

}  // namespace

void ParallaxNode::addParallaxChild(const Retained<Node>& child, int z, Vec2 ratio, Vec2 offset) {
    const Retained<Node> held = child;
    if (!held) return;
    // A child that is already a follower here first leaves through `removeChild`, which drops its
    // old entry and prevents a duplicate.
    addChild(held, z);
    // Entering may have removed the child again.
    if (held->getParent() != this) return;
    m_followers.push_back({held, ratio, offset});
    place(m_followers.back(), getTravel());
}

Vec2 ParallaxNode::getChildOffset(const Node* child) const {
    const Follower* follower = Find(m_followers, child);
    return follower ? follower->offset : Vec2();
}

void ParallaxNode::setChildOffset(const Node* child, Vec2 offset) {
    if (Follower* follower = Find(m_followers, child)) {
        follower->offset = offset;
        place(*follower, getTravel());
    }
}

Vec2 ParallaxNode::getChildRatio(const Node* child) const {
    const Follower* follower = Find(m_followers, child);
    return follower ? follower->ratio : Vec2(1, 1);
}

void ParallaxNode::setChildRatio(const Node* child, Vec2 ratio) {
    if (Follower* follower = Find(m_followers, child)) {
        follower->ratio = ratio;
        place(*follower, getTravel());
    }
}

void ParallaxNode::setPosition(Vec2 position) {
    Node::setPosition(position);
    follow();
}

void ParallaxNode::removeChild(Node* child, bool cleanup) {
    // Done before the base call, which may release the child's last holder.
    std::erase_if(m_followers, [child](const Follower& follower) { return follower.child == child; });
    Node::removeChild(child, cleanup);
}

void ParallaxNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    // An ordinary ancestor does not tell when it moves.
    follow();
    Node::visit(renderer, parentToWorld);
}

// Scales are left out, so zooming the map does not make its layers slide against each other.
Vec2 ParallaxNode::getTravel() const {
    Vec2 travel;
    for (const Node* node = this; node; node = node->getParent()) travel += node->getPosition();
    return travel;
}

void ParallaxNode::follow() {
    const Vec2 travel = getTravel();
    if (m_followedTravel == travel) return;
    m_followedTravel = travel;
    for (const Follower& follower : m_followers) place(follower, travel);
}

void ParallaxNode::place(const Follower& follower, Vec2 travel) {
    // With travel 100, ratio 0.25 and offset 10 the lag is -75 and the position -65; the node's
    // own 100 then puts the child at 35, which is the offset plus a quarter of the travel.
    const Vec2 lag(travel.x * (follower.ratio.x - 1), travel.y * (follower.ratio.y - 1));
    follower.child->setPosition(follower.offset + lag);
}

}  // namespace engine

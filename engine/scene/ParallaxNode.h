// A node whose children follow its movement each by their own ratio: 1 moves along, 0 stays where it is on screen.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class ParallaxNode : public Node {
public:
    // `offset` is the child's position while this node is at the world's origin. A child added with plain `addChild`
    // is an ordinary child.
    virtual void addParallaxChild(const Retained<Node>& child, int z, Vec2 ratio, Vec2 offset);

    // An ordinary child has offset (0, 0) and ratio (1, 1), and cannot be given others.
    Vec2 getChildOffset(const Node* child) const;
    void setChildOffset(const Node* child, Vec2 offset);
    Vec2 getChildRatio(const Node* child) const;
    void setChildRatio(const Node* child, Vec2 ratio);

    void setPosition(Vec2 position) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    struct Follower {
        Node* child;
        Vec2 ratio;
        Vec2 offset;
    };

    Vec2 getTravel() const;
    void follow();
    static void place(const Follower& follower, Vec2 travel);

    std::vector<Follower> m_followers;
    std::optional<Vec2> m_followedTravel;
};

}  // namespace engine

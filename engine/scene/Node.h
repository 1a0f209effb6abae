// A node of the scene tree: a place, a size, a colour, children, and the actions and timers that run on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Renderer;

constexpr int kNoTag = -1;

// A node that loses its last holder during a frame lives until that frame ends, so a callback may remove any node,
// also its own. No virtual setter is overloaded: an override hides nothing.
class Node : public Ref {
public:
    using Children = std::vector<Retained<Node>>;
    using TimerFunction = void (Node::*)(float elapsed);

    Node();
    ~Node() override;

    // Place and size. A child's origin is its parent's bottom-left corner.

    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }

    virtual Size getContentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size);

    // The point that scaling and rotation keep still, as a fraction of the size; (0, 0) at first.
    Vec2 getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setAnchorPoint(Vec2 anchor);
    // When set, the position places the bottom-left corner and not the anchor.
    bool isIgnoreAnchorForPosition() const { return m_ignoreAnchor; }
    void setIgnoreAnchorForPosition(bool ignore);

    virtual Vec2 getScaleXY() const { return m_scale; }
    float getScale() const { return getScaleX(); }
    float getScaleX() const { return getScaleXY().x; }
    float getScaleY() const { return getScaleXY().y; }
    virtual void setScaleXY(float x, float y);
    void setScale(float scale) { setScaleXY(scale, scale); }
    void setScaleX(float x) { setScaleXY(x, getScaleY()); }
    void setScaleY(float y) { setScaleXY(getScaleX(), y); }

    // Clockwise degrees. Unequal angles skew the node: x leans its upright edges, y its level ones.
    float getRotation() const { return m_rotation.x; }
    float getRotationSkewX() const { return m_rotation.x; }
    float getRotationSkewY() const { return m_rotation.y; }
    void setRotation(float degrees);
    void setRotationSkewX(float degrees);
    void setRotationSkewY(float degrees);

    // Applied to the node's content before its own scale, rotation and position.
    void setAdditionalTransform(const std::optional<Transform>& transform);

    // Conversions and boxes; always current, also off stage.

    const Transform& getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Transform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getWorldToNodeTransform().apply(world); }
    // The position, converted from the parent's space.
    Vec2 getWorldPosition() const;
    // In the parent's space.
    virtual Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;

    // Look. Colour and opacity do not reach the children by themselves.

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool hasVisibleParents() const;
    bool isVisibleInTree() const { return m_visible && hasVisibleParents(); }

    Color3 getColor() const { return m_color; }
    virtual void setColor(Color3 color) { m_color = color; }
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }

    // Tree.

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const std::string& getName() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }
    int getLocalZOrder() const { return m_z; }
    // A new z also counts as a new arrival.
    void setLocalZOrder(int z);

    Node* getParent() const { return m_parent; }
    // In drawing order: by z, then by arrival. Walk a copy when the loop adds, removes or reorders children.
    const Children& getChildren() const;
    int getChildrenCount() const { return static_cast<int>(m_children.size()); }
    // The first direct child with the tag. `kNoTag` finds nothing.
    Node* getChildByTag(int tag) const;
    // The first node with the tag anywhere below this one, depth first.
    Node* findDescendantByTag(int tag) const;

    // Null is ignored. A child that has a parent leaves it first, without clean-up.
    void addChild(const Retained<Node>& child);
    void addChild(const Retained<Node>& child, int z);
    void addChild(const Retained<Node>& child, int z, int tag);

    // Clean-up stops the subtree's actions and timers; without it they pause until it is on stage again.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    // Life on stage. An override calls its base, which passes the step on to the children.

    bool isRunning() const { return m_running; }
    // May be called by hand on a node without a parent, to let its actions and timers run.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();

    // Drawing.

    // Draws the subtree when the node is visible.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    // Draws the node's own picture.
    virtual void draw(Renderer& renderer, const Transform& toWorld) {}

    // Actions (engine/actions/Actions.h). Those given to a node off stage wait for it to enter.

    // Null is ignored. An action that is already running starts afresh.
    Action* runAction(const Retained<Action>& action);
    Action* runAction(const Retained<Action>& action, int tag);
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const { return static_cast<int>(m_actions.size()); }
    void stopAction(Action* action);
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActions();

    // The per-frame update. Lower priorities run first.

    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt) {}

    // Timers, one for each member function: `schedule(&Clock::OnTick, 1.0f)`. Interval 0 means every frame.
    // Scheduling a running timer again only changes its interval.

    template <class T>
    void schedule(void (T::*function)(float), float interval = 0) {
        startTimer(static_cast<TimerFunction>(function), interval, true);
    }
    // Scheduling it again starts the delay afresh.
    template <class T>
    void scheduleOnce(void (T::*function)(float), float delay) {
        startTimer(static_cast<TimerFunction>(function), delay, false);
    }
    template <class T>
    void unschedule(void (T::*function)(float)) {
        stopTimer(static_cast<TimerFunction>(function));
    }
    template <class T>
    bool isScheduled(void (T::*function)(float)) const {
        return hasTimer(static_cast<TimerFunction>(function));
    }
    // The timers and the update.
    void unscheduleAll();

    // Holds this node's actions, update and timers, not its children's. Leaving pauses and entering resumes.
    void pause() { m_paused = true; }
    void resume() { m_paused = m_actionsPaused = false; }

protected:
    // Every form of `addChild` ends here, with a child that is not null.
    virtual void attachChild(Node* child, int z, int tag);
    // The children with a negative z, `draw`, then the other children.
    void visitContent(Renderer& renderer, const Transform& toWorld);

    bool postponeDestruction() override;

private:
    friend class Scheduler;

    void startTimer(TimerFunction function, float interval, bool repeats);
    void stopTimer(TimerFunction function);
    bool hasTimer(TimerFunction function) const;
    void noteArrival(Node& child);
    void dropChild(Node& child);
    template <class Step>
    void forEachChild(Step step);

    Vec2 m_position;
    Size m_contentSize;
    Vec2 m_anchorPoint;
    Vec2 m_scale{1, 1};
    Vec2 m_rotation;
    bool m_ignoreAnchor = false;
    std::optional<Transform> m_additionalTransform;
    mutable std::optional<Transform> m_toParent;

    bool m_visible = true;
    Color3 m_color = kWhite;
    std::uint8_t m_opacity = kOpaque;

    int m_tag = kNoTag;
    std::string m_name;
    int m_z = 0;
    std::uint64_t m_arrival = 0;
    Node* m_parent = nullptr;
    mutable Children m_children;
    mutable bool m_childrenSorted = true;

    bool m_running = false;
    bool m_transitionFinished = false;
    bool m_paused = true;
    bool m_actionsPaused = false;
    // Spares the scheduler's search for the many nodes that never asked for an update, when a large tree goes.
    bool m_hasUpdate = false;
    std::vector<Retained<Action>> m_actions;
};

}  // namespace engine

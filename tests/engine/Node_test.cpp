/*
 * Tests the scene tree: the order of children, tags, ownership, what happens to actions on
 * removal, and the transforms between a node and the world. The NodeTree tests run on the stage's
 * scene and advance time by hand with runFrame, while the geometry tests need no stage. Where a
 * node's lifetime matters, a test holds a raw pointer and leaves the scene or parent as the owner.
 */
#include <climits>

#include "engine/actions/Actions.h"
#include "engine/scene/ParallaxNode.h"
#include "tests/engine/StageFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using NodeTree = StageFixture;

// A named handle may pass as a raw pointer because it goes on holding the node afterwards.
static_assert(std::is_convertible_v<Retained<Layer>&, Node*>);
static_assert(!std::is_convertible_v<Retained<Node>, Node*>, "a pointer into a temporary would dangle");

// Built before the engine starts. The child is destroyed first, while its parent still holds it.
Node g_staticParent;
Layer g_staticChild;

std::vector<int> TagsOf(const Node& parent) {
    std::vector<int> tags;
    for (const Node* child : parent.getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST_F(NodeTree, ChildrenAreOrderedByZThenArrival) {
    // The extreme z makes sure that the order does not come from a subtraction, as INT_MAX - (-5)
    // overflows.
    scene->addChild(Make<Node>(), INT_MAX, 1);
    scene->addChild(Make<Node>(), 0, 2);
    scene->addChild(Make<Node>(), -5, 3);
    scene->addChild(Make<Node>(), 0, 4);
    EXPECT_THAT(TagsOf(*scene), ElementsAre(3, 2, 4, 1));

    // Node 3 moves to z 0 and counts as the last to arrive there, after 4. Node 2 already has z 0
    // and keeps its place.
    scene->getChildByTag(3)->setLocalZOrder(0);
    scene->getChildByTag(2)->setLocalZOrder(0);
    EXPECT_THAT(TagsOf(*scene), ElementsAre(2, 4, 3, 1));
}

TEST_F(NodeTree, TagsAreFoundAtAnyDepthButTheDefaultTagNever) {
    const auto branch = Add();
    const auto leaf = Make<Node>();
    branch->addChild(leaf, 0, 0);

    // Zero is a tag like others. The second lookup finds nothing because getChildByTag looks at
    // direct children alone.
    EXPECT_EQ(scene->findDescendantByTag(0), leaf.get());
    EXPECT_EQ(scene->getChildByTag(0), nullptr);
    EXPECT_EQ(scene->getChildByTag(kNoTag), nullptr);
}

TEST_F(NodeTree, AddingAChildTakesItFromItsOldParent) {
    const auto from = Add();
    const auto to = Add();
    from->addChild(Make<Node>(), 3, 7);

    // The old parent holds the only reference, so the child must be kept alive while it changes
    // hands. Its z order and tag go with it.
    to->addChild(from->getChildren().front());

    EXPECT_EQ(from->getChildrenCount(), 0);
    ASSERT_THAT(TagsOf(*to), ElementsAre(7));
    EXPECT_EQ(to->getChildByTag(7)->getLocalZOrder(), 3);
    EXPECT_TRUE(to->getChildByTag(7)->isRunning());
}

TEST_F(NodeTree, ANodeReleasedDuringAFrameLivesUntilItEnds) {
    Node* node = Add().get();
    const Lifetime lifetime(node);
    // The action removes the very node that runs it and then still uses that node, so the release
    // has to wait for the end of the frame.
    node->runAction(act::Call([&, node] {
        node->removeFromParent();
        node->setTag(1);
        EXPECT_FALSE(lifetime.isOver());
    }));

    director.runFrame();
    EXPECT_TRUE(lifetime.isOver());
}

TEST_F(NodeTree, StaticNodesOutliveTheirParentsAndTheEngine) {
    auto parent = Make<Node>();
    parent->addChild(&g_staticParent);
    g_staticParent.addChild(&g_staticChild);
    // The action and the update are left running on purpose, so that the static node still has
    // them when the engine is gone.
    g_staticChild.runAction(act::Delay(1));
    g_staticChild.scheduleUpdate();

    parent.reset();

    EXPECT_EQ(g_staticParent.getParent(), nullptr);
    // A count of zero must not delete these nodes, as they were never allocated with new.
    EXPECT_EQ(g_staticParent.getReferenceCount(), 0);
    EXPECT_EQ(g_staticChild.getNumberOfRunningActions(), 1);
}

TEST_F(NodeTree, RemovalPausesTheSubtreeAndCleanUpStopsIt) {
    const auto branch = Add();
    const auto leaf = Make<Node>();
    branch->addChild(leaf);
    leaf->runAction(act::MoveTo(4, {40, 0}));

    // Passing false keeps the action but pauses it, so the second that passes outside the scene
    // does not count. The move covers 40 in 4 seconds, hence x 10 after one second back in the
    // scene.
    branch->removeFromParent(false);
    director.runFrame(1);
    scene->addChild(branch);
    director.runFrame(1);
    EXPECT_THAT(leaf->getPosition(), IsAt(10, 0));

    // Without the argument the removal also ends the action, so the leaf stays at 10 after its
    // return.
    branch->removeFromParent();
    scene->addChild(branch);
    director.runFrame(1);
    EXPECT_THAT(leaf->getPosition(), IsAt(10, 0));
}

TEST(NodeSpace, ScalesAndTurnsClockwiseAboutTheAnchor) {
    Node parent;
    parent.setPosition({1000, 0});
    const auto node = Make<Node>();
    parent.addChild(node);
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition({100, 100});
    // The box is in the parent's space and leaves out its offset of 1000: 100 - 20 = 80 and 100 -
    // 10 = 90.
    EXPECT_EQ(node->getBoundingBox(), Rect(80, 90, 40, 20));

    node->setScaleXY(-2, 1);
    EXPECT_EQ(node->getWorldBoundingBox(), Rect(1060, 90, 80, 20));
    // The corner is 20 left of the anchor, and the scale of -2 puts it 40 to the right: 1100 + 40.
    EXPECT_THAT(node->convertToWorldSpace({0, 0}), IsAt(1140, 90));

    node->setScale(2);
    node->setRotation(90);
    // The point is 20 right of the anchor, 40 when scaled, and a clockwise quarter turn makes that
    // 40 down.
    EXPECT_THAT(node->convertToWorldSpace({40, 10}), IsAt(1100, 60));
    EXPECT_THAT(node->convertToNodeSpace({1100, 60}), IsAt(40, 10));

    node->setRotationSkewY(0);
    // Now just the node's y axis is turned and points right: 40 along x and 20 along the turned y
    // give 60 to the right.
    EXPECT_THAT(node->convertToWorldSpace({40, 20}), IsAt(1160, 100));

    node->setRotation(0);
    node->setAdditionalTransform(Transform::translation({5, 0}));
    // The extra shift is applied before the node's scale, so 5 becomes 10.
    EXPECT_THAT(node->convertToWorldSpace({20, 10}), IsAt(1110, 100));

    node->setScale(0);
    // A scale of 0 has no inverse, yet the result must not be infinite or NaN.
    EXPECT_TRUE(std::isfinite(node->convertToNodeSpace({1, 1}).x));
}

TEST_F(NodeTree, ALayerIsPlacedByItsCornerAndScalesAboutItsMiddle) {
    const auto layer = Add<Layer>();
    layer->setPosition({10, 10});
    EXPECT_EQ(layer->getBoundingBox(), Rect(10, 10, 800, 600));
    layer->setScale(0.5f);
    // The middle stays at (410, 310), so the halved box starts at 410 - 200 and 310 - 150.
    EXPECT_EQ(layer->getBoundingBox(), Rect(210, 160, 400, 300));
}

TEST(Rects, IncludeTheirEdges) {
    constexpr Rect box(0, 0, 10, 10);
    EXPECT_TRUE(box.contains({10, 0}));
    EXPECT_FALSE(box.contains({10.01f, 0}));
    EXPECT_TRUE(box.intersects({10, 10, 5, 5}));
    EXPECT_EQ(box.intersection({5, -5, 20, 8}), Rect(5, 0, 5, 3));
    // The boxes are 10 apart, and the width must stop at 0 instead of going negative.
    EXPECT_EQ(box.intersection({20, 0, 5, 5}).size.width, 0);
}

TEST_F(NodeTree, ParallaxChildrenFollowByTheirRatioWithoutBeingDrawn) {
    const auto map = Add<ParallaxNode>();
    const auto sky = Make<Node>();
    const auto hills = Make<ParallaxNode>();
    const auto cloud = Make<Node>();
    map->addParallaxChild(sky, 0, {0, 0}, {5, 5});
    map->addParallaxChild(hills, 1, {0.5f, 1}, {0, 0});
    hills->addParallaxChild(cloud, 0, {0.5f, 1}, {100, 0});

    map->setPosition({-200, -20});
    EXPECT_THAT(sky->getWorldPosition(), IsAt(5, 5));
    EXPECT_THAT(hills->getWorldPosition(), IsAt(-100, -20));
    // The cloud follows the world position of the hills: half of -100, plus its offset of 100, is
    // 50. No frame is drawn before these checks.
    EXPECT_THAT(cloud->getWorldPosition(), IsAt(50, -20));

    map->setChildRatio(sky, {1, 1});
    map->setChildOffset(sky, {30, 0});
    EXPECT_THAT(sky->getWorldPosition(), IsAt(-170, -20));

    sky->removeFromParent();
    map->setPosition({0, 0});
    // The map forgets a removed child, so its offset reads as zero.
    EXPECT_EQ(map->getChildOffset(sky), Vec2());
}

}  // namespace
}  // namespace engine

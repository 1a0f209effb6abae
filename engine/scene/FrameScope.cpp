#include "engine/scene/FrameScope.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

int g_openScopes = 0;

Node::Children& KeptNodes() {
    // Never destroyed, in case the process exits in the middle of a frame.
    static Node::Children& nodes = *new Node::Children;
    return nodes;
}

}  // namespace

FrameScope::FrameScope() {
    ++g_openScopes;
}

FrameScope::~FrameScope() {
    if (--g_openScopes > 0) return;
    Node::Children released;
    released.swap(KeptNodes());
}

bool FrameScope::keep(Node& node) {
    if (g_openScopes == 0) return false;
    KeptNodes().emplace_back(&node);
    return true;
}

}  // namespace engine

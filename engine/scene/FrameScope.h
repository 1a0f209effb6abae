// While one of these exists, a node that loses its last holder is kept; the outermost scope frees them as it ends.
#pragma once

namespace engine {

class Node;

class FrameScope {
public:
    FrameScope();
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
    ~FrameScope();

    // False when no scope is open.
    static bool keep(Node& node);
};

}  // namespace engine

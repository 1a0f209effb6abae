// The root of one screenful of nodes. The director shows one at a time.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    // As large as the visible screen.
    Scene();
};

}  // namespace engine

// The arena: opponents, ranking and defence team.
#pragma once

#include "engine/scene/Node.h"

class NUiGameArena : public engine::Node {
public:
    void UpdatePvPCount();
};

// The guild-battle screen.
#pragma once

#include "engine/scene/Node.h"

class NUiGameGuildBattle : public engine::Node {
public:
    void UpdateGuildTimeBar();
};

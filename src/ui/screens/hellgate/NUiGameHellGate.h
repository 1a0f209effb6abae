// The screen of the hell gate tower.
#pragma once

#include "engine/scene/Node.h"

class NUiGameHellGate : public engine::Node {
public:
    // Shows the selected floor.
    void UpdateHellGateInfo();
};

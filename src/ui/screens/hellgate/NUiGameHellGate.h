// The screen of the hell gate tower.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiGameHellGate : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
    void UpdateHellGateTime();

    // Shows the selected floor.
    void UpdateHellGateInfo();
    void UpdateHellGate();
    // For the tutorial.
    NUiPane* GetReadyBtn() const;
};

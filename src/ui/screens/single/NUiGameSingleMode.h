// The screen of single mode: its chapters and their stages.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiGameSingleMode : public NUiGame {
public:
    bool Init(engine::Node* parent) override;

    void UpdateMission();
    // The button that the tutorial points at.
    NUiPane* GetTutoBtn(int index) const;
};

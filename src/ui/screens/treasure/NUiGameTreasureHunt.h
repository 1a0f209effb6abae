// The treasure hunt and its board.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiGameTreasureHunt : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
    void UpdateTime(float dt);
    void UpdateTimeText();
};

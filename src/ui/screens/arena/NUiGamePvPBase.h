// What the arena and the day PvP share: opponents, ranking and defence team.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiGamePvPBase : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
    void UpdateWaitTime();

    void UpdatePvPCount();
    void UpdatePvPEnemyInfo();
    void UpdateDefenderSelect();
};

// The raid lobby: the bosses and their open rooms.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiGameRaid : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
};

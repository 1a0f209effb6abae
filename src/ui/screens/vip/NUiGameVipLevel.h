// The screen of the VIP levels and their benefits.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiGameVipLevel : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
};

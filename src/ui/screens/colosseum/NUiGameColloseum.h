// The colosseum screen: its zones and its ranking.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiGameColloseum : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
};

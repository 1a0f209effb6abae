// The calendar of daily log-in rewards.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiGameAttendance : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
};

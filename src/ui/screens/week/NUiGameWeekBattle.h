// The screen of the battles that change with the weekday.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiGameWeekBattle : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
    // The day tab chosen, 0 to 6 from Monday.
    int GetSelectMenu() const;
};

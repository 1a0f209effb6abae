// The day PvP: the arena's fights on a ladder of their own, whose prize changes with the server's weekday.
#pragma once

#include "ui/screens/arena/NUiGamePvPBase.h"

class NUiGameDayPvP : public NUiGamePvPBase {
public:
    NUiGameDayPvP();

private:
    void FillReward(const WidgetScope& row, int index) override;
    int GetRewardCount() const override;
};

// The arena: ranked fights against the stored defence teams of other players.
#pragma once

#include "ui/screens/arena/NUiGamePvPBase.h"

class NUiGameArena : public NUiGamePvPBase {
public:
    NUiGameArena();

private:
    void FillReward(const WidgetScope& row, int index) override;
    int GetRewardCount() const override;
    void OnShopUp() override;
};

// The treasure hunt and its board.
#pragma once

#include "core/enums/eREWARD_TYPE.h"
#include "ui/toolkit/NUiGame.h"

class NUiGameTreasureHunt : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
    void UpdateTime(float dt);
    void UpdateTimeText();

    void SetItem();
    void UpdateTreasureInfo();
    void SetItemRewardInfo(int id, eREWARD_TYPE type, int count);
    // Starts the reveal, and sees to it that the busy indicator falls. `tile` is unchecked.
    void AddSelecrID(int tile);
};

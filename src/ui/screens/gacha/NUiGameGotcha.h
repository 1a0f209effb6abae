// The gacha screen, where heroes and items are drawn.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiGameGotcha : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
    void SetSelectMenu(int menu);
    void UpdateTime();
};

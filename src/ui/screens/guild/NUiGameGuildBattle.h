// The guild-battle screen.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiScrollBase;

class NUiGameGuildBattle : public NUiGame {
public:
    bool Init(engine::Node* parent) override;

    void UpdateGuildTimeBar();
    void UpdateGuild();
    NUiScrollBase* getScrollRank() const;
};

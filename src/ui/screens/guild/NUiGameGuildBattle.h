// The guild-battle screen.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiScrollBase;

class NUiGameGuildBattle : public NUiGame {
public:
    void UpdateGuildTimeBar();
    void UpdateGuild();
    NUiScrollBase* getScrollRank() const;
};

// Owns every character of a battle.
#pragma once

#include "core/NSingleton.h"

class NCharMgr : public NSingleton<NCharMgr> {
public:
    // Gives the player control of that hero.
    void SwapMainPlayer(int heroId);
};

extern NCharMgr* const g_pNCharMgr;

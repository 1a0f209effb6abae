// The party set buffs that a hero takes part in, with the heroes that complete each.
#pragma once

#include "ui/lists/NUiScrollBase.h"

class NUiScrollSetBuffInfo : public NUiScrollBase {
public:
    // Lists the sets of that hero, from the start.
    void SetHeroID(int heroId);
};

// The shop for gems, gold, stamina, items and packages.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiGameShop : public NUiGame {
public:
    void SetSelectMenu(int tab);
};

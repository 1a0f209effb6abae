// The shop for gems, gold, stamina, items and packages.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiScrollShopInfo;

class NUiGameShop : public NUiGame {
public:
    bool Init(engine::Node* parent) override;

    void SetSelectMenu(int tab);
    void UpdatePackageInfo();
    NUiScrollShopInfo* getScrollShop() const;
};

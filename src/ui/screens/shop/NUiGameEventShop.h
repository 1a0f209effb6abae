// The screen of the six rotating shops.
#pragma once

#include "engine/scene/Node.h"

class NUiScrollEvShopInfo;

class NUiGameEventShop : public engine::Node {
public:
    void UpdateInfo();
    NUiScrollEvShopInfo* getScrollShop() const;
    // Writes the amount, as plain digits, into the currency text.
    void ShowCurrency(int amount);
};

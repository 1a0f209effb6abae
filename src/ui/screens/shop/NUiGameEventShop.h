// The screen of the six rotating shops.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiScrollEvShopInfo;

class NUiGameEventShop : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
    void UpdateTimeInfo();

    void UpdateInfo();
    NUiScrollEvShopInfo* getScrollShop() const;
    // Writes the amount, as plain digits, into the currency text.
    void ShowCurrency(int amount);
    void RefreshInfo();
    void PlayRefreshList();
    void PlaySoldOut(int offerId);
    void PlayBuySlot(int slotId);
};

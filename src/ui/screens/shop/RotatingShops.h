// What the event-shop screen and its list know of each rotating shop.
#pragma once

#include <optional>

#include "state/records/ShopRecords.h"

class NHttpConnector;
class NMyInfo;

struct stRotatingShopUi {
    ShopKind kind;
    int captionId;
    // The shop's own currency, which its offers cost and its screen shows; the event shop has none.
    int NMyInfo::*currency;
    int currencyFrame;
    void (NHttpConnector::*requestList)();
    // Played the first time the shop is shown.
    std::optional<int> tutorial;
};

// Null for a kind that is none of the six.
const stRotatingShopUi* GetRotatingShopUi(ShopKind kind);
const stRotatingShopUi* GetShownRotatingShopUi();

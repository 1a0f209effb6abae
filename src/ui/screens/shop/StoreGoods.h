// Goods priced by the app store are shown but cannot be bought: this game does not reach the store.
#pragma once

#include "ui/toolkit/WidgetSetters.h"

inline constexpr engine::Color3 kUnpurchasableTint{140, 140, 150};

// A buy button that declines touches looks it.
inline void SetPurchasable(NUiButton* button, bool purchasable) {
    SetEnabled(button, purchasable);
    SetRestingColor(button, purchasable ? engine::kWhite : kUnpurchasableTint);
}

/*
 * Fills one text-table line with the VIP level from the player's state and both counts.
 */
#include "ui/popups/shop/StaminaPurchases.h"

#include "state/NMyInfo.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {
enum Text { kPurchasesLeft = 1952 };
}

void ShowStaminaPurchases(NUiText* text, int left, int maximum) {
    SetTextTable(text, kPurchasesLeft, g_pNMyInfo->m_nVipLevel, left, maximum);
}

/*
 * Ignores both numbers passed for the purchase count, leaving the popup as it was.
 */
#include "ui/popups/shop/NUiGamePopUpBuyStamina.h"

void NUiGamePopUpBuyStamina::SetBuyCount(int, int) {}

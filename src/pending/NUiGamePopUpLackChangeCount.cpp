/*
 * Ignores both numbers passed for the purchase count, leaving the popup as it was.
 */
#include "ui/popups/shop/NUiGamePopUpLackChangeCount.h"

void NUiGamePopUpLackChangeCount::SetBuyCount(int, int) {}

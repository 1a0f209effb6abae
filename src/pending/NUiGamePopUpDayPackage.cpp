/*
 * Ignores the offer it is passed, so the package popup stays unchanged.
 */
#include "ui/popups/shop/NUiGamePopUpDayPackage.h"

void NUiGamePopUpDayPackage::UpdateInfo(Offer) {}

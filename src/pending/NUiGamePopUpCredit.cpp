/*
 * Takes no action when a gift is received, so no reward is credited here.
 */
#include "ui/popups/option/NUiGamePopUpCredit.h"

void NUiGamePopUpCredit::OnRecvGift() {}

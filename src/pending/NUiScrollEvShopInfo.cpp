/*
 * SetVisibleTip has an empty body, so its argument changes nothing.
 */
#include "ui/lists/NUiScrollEvShopInfo.h"

void NUiScrollEvShopInfo::SetVisibleTip(int) {}

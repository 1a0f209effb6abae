#include "ui/screens/shop/NUiGameEventShop.h"

void NUiGameEventShop::ShowCurrency(int) {}

#include "ui/screens/shop/NUiGameEventShop.h"

void NUiGameEventShop::ShowCurrency(int) {}
void NUiGameEventShop::UpdateInfo() {}
NUiScrollEvShopInfo* NUiGameEventShop::getScrollShop() const {
    return nullptr;
}

/*
 * Ignores shop refreshes and animations, reports failure from Init and has no scroll list to give.
 */
#include "ui/screens/shop/NUiGameEventShop.h"

void NUiGameEventShop::ShowCurrency(int) {}
void NUiGameEventShop::UpdateInfo() {}
// Null before and after RefreshInfo, so callers must check it before scrolling or filling the
// list.
NUiScrollEvShopInfo* NUiGameEventShop::getScrollShop() const {
    return nullptr;
}
bool NUiGameEventShop::Init(engine::Node*) {
    return false;
}
void NUiGameEventShop::UpdateTimeInfo() {}
void NUiGameEventShop::RefreshInfo() {}
void NUiGameEventShop::PlayRefreshList() {}
void NUiGameEventShop::PlaySoldOut(int) {}
void NUiGameEventShop::PlayBuySlot(int) {}

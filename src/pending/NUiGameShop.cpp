/*
 * Ignores menu choices and package updates, reports failure from Init and returns null for the
 * shop list.
 */
#include "ui/screens/shop/NUiGameShop.h"

void NUiGameShop::SetSelectMenu(int) {}
bool NUiGameShop::Init(engine::Node*) {
    return false;
}
void NUiGameShop::UpdatePackageInfo() {}
NUiScrollShopInfo* NUiGameShop::getScrollShop() const {
    return nullptr;
}

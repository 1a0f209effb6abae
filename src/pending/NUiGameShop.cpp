#include "ui/screens/shop/NUiGameShop.h"

void NUiGameShop::SetSelectMenu(int) {}

/*
 * The maximum given here is a fixed 0, whatever was loaded.
 */
#include "ui/lists/items/NUiScrollItemInfo.h"

int NUiScrollItemInfo::GetMaxUiItemCount() const {
    return 0;
}

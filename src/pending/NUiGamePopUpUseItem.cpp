/*
 * Ignores list and slot refreshes, so counts on screen do not follow item use.
 */
#include "ui/popups/item/NUiGamePopUpUseItem.h"

void NUiGamePopUpUseItem::ReUpdateList() {}
void NUiGamePopUpUseItem::UpdateSlot() {}

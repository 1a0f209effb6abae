/*
 * Ignores the result type and hero or item data; a bare nullptr is ambiguous between the two
 * overloads and needs a cast.
 */
#include "ui/popups/hero/NUiGamePopUpUpgradeResult.h"

void NUiGamePopUpUpgradeResult::SetType(eUPGRADE_RESULT_TYPE, const stCharInfo*) {}
void NUiGamePopUpUpgradeResult::SetType(eUPGRADE_RESULT_TYPE, const stItemInfo*) {}

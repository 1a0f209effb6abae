/*
 * Ignores the open kind and does not read the pane pointer, so null has no effect.
 */
#include "ui/popups/hero/NUiGamePopUpSort.h"

void NUiGamePopUpSort::SetOpenType(Kind) {}
void NUiGamePopUpSort::UpdateInfo(const NUiPane*) {}

/*
 * Discards the reward's numbers and type, so the popup displays nothing from them.
 */
#include "ui/popups/reward/NUiGamePopUpClassPieceOpen.h"

void NUiGamePopUpClassPieceOpen::SetItem(int, eREWARD_TYPE, int) {}

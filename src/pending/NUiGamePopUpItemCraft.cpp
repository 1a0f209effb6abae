/*
 * Plays no animation at the end of a craft and signals no completion.
 */
#include "ui/popups/item/NUiGamePopUpItemCraft.h"

void NUiGamePopUpItemCraft::PlayOverAni() {}

/*
 * Plays no animation at the end of an enhancement and signals no completion.
 */
#include "ui/popups/item/NUiGamePopUpItemOverEn.h"

void NUiGamePopUpItemOverEn::PlayOverAni() {}

/*
 * Plays no enhancement animation and fills in no hero details, so the two calls have no required
 * order.
 */
#include "ui/popups/hero/NUiGamePopUpHeroEnhance.h"

void NUiGamePopUpHeroEnhance::PlayOverAni(bool) {}
void NUiGamePopUpHeroEnhance::SetInfo() {}

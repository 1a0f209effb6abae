/*
 * Ignores login event refreshes, whichever way the flag is set.
 */
#include "ui/popups/reward/NUiGamePopUpEventLogin.h"

void NUiGamePopUpEventLogin::UpdateInfo(bool) {}

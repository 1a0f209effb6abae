/*
 * Ignores the time value, so no countdown is started or shown from it.
 */
#include "ui/popups/pvp/NUiGamePopUpColloseumExit.h"

void NUiGamePopUpColloseumExit::SetTime(int) {}

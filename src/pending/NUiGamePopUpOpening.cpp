/*
 * Takes no action on skip, so the opening carries on as before.
 */
#include "ui/popups/script/NUiGamePopUpOpening.h"

void NUiGamePopUpOpening::OnSkipUp() {}

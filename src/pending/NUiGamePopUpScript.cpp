/*
 * Takes no action on skip, so the running script is not stopped from here.
 */
#include "ui/popups/script/NUiGamePopUpScript.h"

void NUiGamePopUpScript::OnSkipUp() {}

/*
 * Ignores the pane state and nickname result, so the title screen does not switch or show text.
 */
#include "ui/lobby/NUiGameTitle.h"

void NUiGameTitle::SetOpenPane(eUI_TITLE_OPEN_STATE) {}
void NUiGameTitle::SetNickResultText(int) {}

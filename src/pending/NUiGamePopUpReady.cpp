/*
 * Ignores the ready type and refresh requests, so the hero list, counts and button stay unchanged.
 */
#include "ui/popups/battle/NUiGamePopUpReady.h"

void NUiGamePopUpReady::RefreshOpenHeroList() {}
void NUiGamePopUpReady::UpdateResetSingleCount() {}
void NUiGamePopUpReady::UpdateAutoStageBtn() {}
void NUiGamePopUpReady::SetReadyType(eREADY_TYPE) {}

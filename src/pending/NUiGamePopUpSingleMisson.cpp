/*
 * Ignores the number it is passed, so the mission details do not change.
 */
#include "ui/popups/single/NUiGamePopUpSingleMisson.h"

void NUiGamePopUpSingleMisson::UpdateMissionInfo(int) {}

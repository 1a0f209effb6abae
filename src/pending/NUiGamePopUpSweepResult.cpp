/*
 * Returns null for the sweep list, so callers must check before adding rows.
 */
#include "ui/popups/battle/NUiGamePopUpSweepResult.h"

NUiScrollSweep* NUiGamePopUpSweepResult::getUiScrollSweep() const {
    return nullptr;
}

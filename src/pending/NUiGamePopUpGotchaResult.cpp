/*
 * Answers that no reveal is running, so a caller waiting on it proceeds at once.
 */
#include "ui/popups/reward/NUiGamePopUpGotchaResult.h"

bool NUiGamePopUpGotchaResult::IsRevealing() const {
    return false;
}

/*
 * Ignores both flags, so the raid result is neither shown nor hidden.
 */
#include "ui/popups/raid/NUiGamePopUpRaidResult.h"

void NUiGamePopUpRaidResult::SetVisibleResult(bool, bool) {}

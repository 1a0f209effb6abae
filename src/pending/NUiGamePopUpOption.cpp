/*
 * Leaves the option popup's Facebook entry unchanged.
 */
#include "ui/popups/option/NUiGamePopUpOption.h"

void NUiGamePopUpOption::SetFaceBook() {}

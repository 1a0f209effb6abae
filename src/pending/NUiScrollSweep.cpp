/*
 * OnShowOpenAction has an empty body, so no action starts here.
 */
#include "ui/lists/NUiScrollSweep.h"

void NUiScrollSweep::OnShowOpenAction() {}

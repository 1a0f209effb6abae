/*
 * Ignores requests to refresh the invasion log, so its contents do not change.
 */
#include "ui/popups/world/NUiGamePopUpInvadeLog.h"

void NUiGamePopUpInvadeLog::UpdateInfo() {}

/*
 * Ignores the room type number, leaving the popup as it was.
 */
#include "ui/popups/raid/NUiGamePopUpRaidRoom.h"

void NUiGamePopUpRaidRoom::SetType(int) {}

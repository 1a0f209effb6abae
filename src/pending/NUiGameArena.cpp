/*
 * Ignores requests to refresh the PvP count, so the arena screen does not change.
 */
#include "ui/screens/arena/NUiGameArena.h"

void NUiGameArena::UpdatePvPCount() {}

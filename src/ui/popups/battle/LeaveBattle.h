// The way out of a battle to the lobby, for the popups that end one.
#pragma once

#include "core/enums/eLOBBY_SHOW_TYPE.h"

// Waits behind the busy popup: the lobby scene follows once its lists have been fetched again.
void LeaveBattle();
// The same, with the lobby opening on that screen.
void LeaveBattleFor(eLOBBY_SHOW_TYPE screen);

// The requests that start a battle, for the preparation popup and for the question that it asks about a small party.
#pragma once

#include "core/enums/eGAME_MODE.h"

// Starts the selected city, floor, stage or week battle. False, with nothing done, for the arena, day PvP and raids.
bool SendBattleStart(eGAME_MODE mode);
// Of the arena or of day PvP. Does nothing in another mode, or when no opponent is selected.
void SendStartAgainstSelectedOpponent(eGAME_MODE mode);

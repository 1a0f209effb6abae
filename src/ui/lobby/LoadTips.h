// The tips that are shown while the player waits for a battle, or for the lobby after one.
#pragma once

#include <string>

#include "core/enums/eGAME_MODE.h"

// One of the mode's tips at random; empty when it has none.
std::string PickLoadTip(eGAME_MODE mode);

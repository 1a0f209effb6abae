// The zone file and the map file of the battle that the stage's mode and the player's choices describe.
#pragma once

#include <string>

// Both are empty when the chart has no row for that choice.
std::string GetBattleZoneFile();
std::string GetBattleMapFile();

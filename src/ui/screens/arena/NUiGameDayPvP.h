// The screen of the day PvP, whose rules change with the weekday.
#pragma once

#include "ui/screens/arena/NUiGamePvPBase.h"

class NUiGameDayPvP : public NUiGamePvPBase {};

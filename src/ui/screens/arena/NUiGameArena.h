// The arena screen.
#pragma once

#include "ui/screens/arena/NUiGamePvPBase.h"

class NUiGameArena : public NUiGamePvPBase {};

// The missions of one list.
#pragma once

#include "ui/lists/NUiScrollBase.h"

class NUiScrollMission : public NUiScrollBase {};

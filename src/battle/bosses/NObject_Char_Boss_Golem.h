// The raid's Golem.
#pragma once

#include "battle/bosses/NObject_Character_Boss.h"

class NObject_Char_Boss_Golem : public NObject_Character_Boss {};

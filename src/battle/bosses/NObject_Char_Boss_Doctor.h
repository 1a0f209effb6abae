// The raid's Doctor.
#pragma once

#include "battle/bosses/NObject_Character_Boss.h"

class NObject_Char_Boss_Doctor : public NObject_Character_Boss {};

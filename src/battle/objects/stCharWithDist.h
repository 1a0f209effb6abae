// One candidate in a skill's list of targets.
#pragma once

class NObject_Character;

struct stCharWithDist {
    NObject_Character* character = nullptr;
    float distance = 0;
};

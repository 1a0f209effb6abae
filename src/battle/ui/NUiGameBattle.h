// The interface laid over every battle.
#pragma once

#include "engine/scene/Node.h"

class NUiGameBattle : public engine::Node {
public:
    void InitStatus();
    void InitSkillIcon();
    // The players in the colosseum.
    void SetUserCount(int count);
};

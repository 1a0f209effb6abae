// The lobby's hub: the player's panel, the currencies and the buttons that lead to every other screen.
#pragma once

#include "engine/scene/Node.h"

class NUiGameLobby : public engine::Node {
public:
    void UpdateUserInfo();
    void UpdateVipLevel();
    void UpdateLobbyFace();
    void SetPackageBonus();
};

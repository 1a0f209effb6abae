// The switchboard of the lobby: owns its screens and decides which is shown.
#pragma once

#include "core/enums/eLOBBY_UI_TYPE.h"

class NUiGameFriend;

class NUiGameLobbyMgr {
public:
    // A screen is null until it is first opened.
    NUiGameFriend* getUiGameFriend() const;
};

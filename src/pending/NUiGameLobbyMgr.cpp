#include "ui/lobby/NUiGameLobbyMgr.h"

NUiGameFriend* NUiGameLobbyMgr::getUiGameFriend() const {
    return nullptr;
}

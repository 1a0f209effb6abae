// The lobby's hub: the player's panel, the currencies and the buttons that lead to every other screen.
#pragma once

#include "state/records/ChatRecords.h"
#include "ui/toolkit/NUiGame.h"

class NUiGameLobby : public NUiGame {
public:
    void SetLobbyChatMsg(const std::string& label, const std::string& name, const std::string& message,
                         eLANGUAGE_TYPE language, ChatType type);
    void UpdateUserInfo();
    void UpdateVipLevel();
    void UpdateLobbyFace();
    void SetPackageBonus();
    void UpdateCaveNew();
    void UpdateWorldNew();
    void UpdateFriendNew();
    void UpdateLockImg();
};

#include "ui/lobby/NUiGameLobby.h"

void NUiGameLobby::UpdateUserInfo() {}
void NUiGameLobby::UpdateVipLevel() {}
void NUiGameLobby::UpdateLobbyFace() {}
void NUiGameLobby::SetPackageBonus() {}
void NUiGameLobby::SetLobbyChatMsg(const std::string&, const std::string&, const std::string&, eLANGUAGE_TYPE,
                                   ChatType) {}
void NUiGameLobby::UpdateCaveNew() {}
void NUiGameLobby::UpdateWorldNew() {}
void NUiGameLobby::UpdateFriendNew() {}
void NUiGameLobby::UpdateLockImg() {}

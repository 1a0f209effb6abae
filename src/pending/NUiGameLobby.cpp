#include "ui/lobby/NUiGameLobby.h"

void NUiGameLobby::UpdateUserInfo() {}
void NUiGameLobby::UpdateVipLevel() {}
void NUiGameLobby::UpdateLobbyFace() {}
void NUiGameLobby::SetPackageBonus() {}

/*
 * Attaches the lobby screen to its parent once the base class is set up, and offers itself as the
 * screen area. Updates of currency, badges, chat and visibility have empty bodies and show
 * nothing.
 */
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
// The base setup must succeed before the parent is touched. NUiGame::Init returns false, so the
// early return is taken and the node is not attached. Parent must not be null on the success path,
// where it is dereferenced.
bool NUiGameLobby::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent)) return false;
    parent->addChild(this);
    return true;
}
void NUiGameLobby::Update(float) {}
// The node itself serves as the area, so children added to the result become direct children of
// the lobby screen.
engine::Node* NUiGameLobby::GetScreenArea() {
    return this;
}
void NUiGameLobby::SetVisibleLobbyUi(eLOBBY_UI_TYPE, eLOBBY_UI_TYPE) {}
void NUiGameLobby::OnBackUp() {}
void NUiGameLobby::UpdateBackInfo() {}
void NUiGameLobby::SetMoney(int) {}
void NUiGameLobby::SetMoney(int, int) {}
void NUiGameLobby::SetCash(int) {}
void NUiGameLobby::SetStamina(int, int) {}
void NUiGameLobby::SetPopular(int) {}
void NUiGameLobby::SetPackgeTime() {}
void NUiGameLobby::UpdateMissionNew() {}
void NUiGameLobby::UpdateMailNew() {}
void NUiGameLobby::UpdateEventLoginNew() {}
void NUiGameLobby::SetEventInfo() {}
NUiPane* NUiGameLobby::getUiPaneTreasureNew() const {
    return nullptr;
}

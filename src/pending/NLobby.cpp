/*
 * Binds the lobby singleton to a global pointer and gives it sole ownership of the lobby UI
 * manager, while its lookups answer null.
 */
#include "core/NLobby.h"

#include "ui/lobby/NUiGameLobbyMgr.h"

NLobby* const g_pNLobby = NLobby::GetInstance();

NLobby::NLobby() : m_pLobbyMgr(std::make_unique<NUiGameLobbyMgr>()) {}
// Defaulted here, where NUiGameLobbyMgr is a complete type, because unique_ptr needs that to
// delete the manager.
NLobby::~NLobby() = default;

void NLobby::ShowDeepLinkUi() {}
const NLobby::stGotchaResult* NLobby::GetGotchaResult(int) const {
    return nullptr;
}
engine::Node* NLobby::GetLobbyInvenEnhanceNode() const {
    return nullptr;
}
engine::Node* NLobby::GetLobbyWingNode() const {
    return nullptr;
}

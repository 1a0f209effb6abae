#include "platform/social/NFacebookBase.h"

#include "core/NLobby.h"
#include "net/web/NHttpConnector.h"
#include "platform/NIgaWorks.h"
#include "ui/lobby/NUiGameLobbyMgr.h"

namespace {}  // namespace

void NFacebookBase::SetUserInfo(const std::string& account) {
    SetAccount(account);
    g_Http->SendSetFacebookReq(account);
}

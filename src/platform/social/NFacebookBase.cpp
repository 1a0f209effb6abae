/*
 * Carries a Facebook sign-in through its events: SignedIn asks for the user's id, and UserInfo
 * loads the friends, frees the input and updates the captions. The id itself is stored and sent to
 * the server by SetUserInfo, which nativeEventCallback runs before Update hands the event to
 * OnEvent.
 */
#include "platform/social/NFacebookBase.h"

#include "core/NLobby.h"
#include "net/web/NHttpConnector.h"
#include "platform/NIgaWorks.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/option/NUiGamePopUpOption.h"
#include "ui/screens/friends/NUiGameFriend.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

void RefreshCaptions(bool signedIn) {
    // The options popup and the friends screen may each be absent, and then need no new caption.
    if (auto* options = g_pNPopUpMgr->GetPopUp<NUiGamePopUpOption>()) {
        options->SetFaceBook();
    }
    if (NUiGameFriend* friends = g_pNLobby->GetLobbyMgr()->getUiGameFriend()) friends->SetFBText(signedIn);
}

}  // namespace

void NFacebookBase::SetUserInfo(const std::string& account) {
    SetAccount(account);
    g_Http->SendSetFacebookReq(account);
}

void NFacebookBase::OnEvent(eSOCIAL_EVENT event) {
    switch (event) {
        case eSOCIAL_EVENT::SignedIn:
            HoldIndicator();
            GetUserInfo();
            break;
        case eSOCIAL_EVENT::SignedOut:
            // A sign-out ends a sign-in that was still waiting, and its wait with it.
            ReleaseIndicator();
            RefreshCaptions(false);
            break;
        case eSOCIAL_EVENT::UserInfo: OnUserInfo(); break;
        case eSOCIAL_EVENT::Failure: OnFailure(); break;
        default: break;
    }
}

void NFacebookBase::OnUserInfo() {
    g_Http->SendGetFBFriendReq(false);
    ReleaseIndicator();
    g_pNIgaWorks->ReportStep("Connect Facebook");
    RefreshCaptions(true);
    // The id has arrived by now, so this second check can compare it with the linked one, which
    // the first could not.
    if (m_eCallType == enUserInfoCallType::CheckLink) CheckLinkAccount(m_strLinkedAccount);
}

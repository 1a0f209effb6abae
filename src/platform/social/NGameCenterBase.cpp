/*
 * Handles the events of Game Center, for which signing in is optional: a refused sign-in lets the
 * title go on as a successful one does. Once the user's id is known, the call type decides whether
 * the title continues or the id is linked to the game account.
 */
#include "platform/social/NGameCenterBase.h"

#include "core/NGameConfig.h"
#include "net/web/NHttpConnector.h"
#include "platform/NIgaWorks.h"

void NGameCenterBase::SetUserInfoCallType(enUserInfoCallType callType) {
    // A link starts with input free: the player has Game Center's own view to answer.
    if (callType == enUserInfoCallType::Link) {
        // The indicator is raised later, by SignedIn, once the player has answered that view.
        m_eCallType = callType;
    } else {
        NSocialBase::SetUserInfoCallType(callType);
    }
}

void NGameCenterBase::OnEvent(eSOCIAL_EVENT event) {
    switch (event) {
        case eSOCIAL_EVENT::SignedIn:
            HoldIndicator();
            DeleteLoginView();
            GetUserInfo();
            break;
        case eSOCIAL_EVENT::SignInNeeded:
            // The game goes on without Game Center.
            ReleaseIndicator();
            ContinueTitle();
            break;
        case eSOCIAL_EVENT::UserInfo: OnUserInfo(); break;
        case eSOCIAL_EVENT::Failure: OnFailure(); break;
        default: break;
    }
}

void NGameCenterBase::OnUserInfo() {
    ReleaseIndicator();
    if (m_eCallType == enUserInfoCallType::SignIn) {
        ContinueTitle();
        g_pNIgaWorks->ReportStep("Connect GameCenter");
    } else if (m_eCallType == enUserInfoCallType::Link) {
        g_Http->SendGameCenterLinkReq(g_pNGameConfig->GetAccountID(), g_pNGameConfig->GetPassword(), GetAccount());
    }
}

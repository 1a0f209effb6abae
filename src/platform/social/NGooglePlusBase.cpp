#include "platform/social/NGooglePlusBase.h"

#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "platform/NIgaWorks.h"

void NGooglePlusBase::SetUserInfo(const std::string& account) {
    SetAccount(account);
    if (account.empty()) nativeEventCallback(eSOCIAL_EVENT::Failure, 0, "");
}

void NGooglePlusBase::OnEvent(eSOCIAL_EVENT event) {
    switch (event) {
        case eSOCIAL_EVENT::SignedIn: GetUserInfo(); break;
        case eSOCIAL_EVENT::SignInNeeded:
            // The service asked for this sign-in, so nobody raised the indicator for it.
            m_eCallType = enUserInfoCallType::SignIn;
            Login();
            break;
        case eSOCIAL_EVENT::SignedOut:
            // A sign-out ends a sign-in that was still waiting, and its wait with it.
            ReleaseIndicator();
            g_pNGameConfig->ClearGameAccount();
            g_pNStage->GoTitleScene();
            break;
        case eSOCIAL_EVENT::UserInfo: OnUserInfo(); break;
        case eSOCIAL_EVENT::Failure: OnFailure(); break;
        default: break;
    }
}

void NGooglePlusBase::OnUserInfo() {
    ReleaseIndicator();
    if (m_eCallType == enUserInfoCallType::CheckLink) {
        CheckLinkAccount(m_strLinkedAccount);
    } else if (m_eCallType == enUserInfoCallType::SignIn) {
        ContinueTitle();
        g_pNIgaWorks->ReportStep("Connect GooglePlus");
    }
}

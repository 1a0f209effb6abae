/*
 * Keeps the state that the sign-in services share: the account, the reason for asking it and the
 * newest event. nativeEventCallback stores an event and its account at once, and Update later
 * hands the event to the derived class. The busy indicator is raised and lowered through one flag,
 * so repeated events do not unbalance it.
 */
#include "platform/social/NSocialBase.h"

#include <utility>

#include "battle/stage/NStage.h"
#include "core/NIndicator.h"
#include "core/scenes/NTitleScene.h"

void NSocialBase::SetUserInfoCallType(enUserInfoCallType callType) {
    m_eCallType = callType;
    if (callType == enUserInfoCallType::SignIn || callType == enUserInfoCallType::Link) HoldIndicator();
}

void NSocialBase::nativeEventCallback(eSOCIAL_EVENT event, int value, const std::string& data) {
    // Set before SetUserInfo, which may replace it: Google Plus turns an empty account into a
    // Failure.
    m_ePendingEvent = event;
    m_nEventValue = value;
    if (event == eSOCIAL_EVENT::AccountReset) {
        SetAccount("");
        CheckLinkAccount("");
    } else if (event == eSOCIAL_EVENT::UserInfo) {
        SetUserInfo(data);
    }
}

void NSocialBase::Update(float) {
    // Emptied first, so that an event raised by the handler waits for the next Update.
    const eSOCIAL_EVENT event = std::exchange(m_ePendingEvent, eSOCIAL_EVENT::None);
    if (event != eSOCIAL_EVENT::None) OnEvent(event);
}

void NSocialBase::CheckLinkAccount(std::string linkedAccount) {
    m_strLinkedAccount = std::move(linkedAccount);
    if (!GetHasToken()) return;
    if (m_strAccount.empty()) {
        // The account is still unknown. The UserInfo event brings the check back here with it.
        SetUserInfoCallType(enUserInfoCallType::CheckLink);
        GetUserInfo();
    } else if (m_strAccount != m_strLinkedAccount) {
        Unregister();
    }
}

void NSocialBase::HoldIndicator() {
    if (!std::exchange(m_bHoldsIndicator, true)) g_pNIndicator->StartIndicator();
}

void NSocialBase::ReleaseIndicator() {
    if (std::exchange(m_bHoldsIndicator, false)) g_pNIndicator->StopIndicator();
}

void NSocialBase::OnFailure() {
    ReleaseIndicator();
    // Covers SignIn, Link and CheckLink; with None there is no attempt to undo.
    if (m_eCallType >= enUserInfoCallType::SignIn && m_eCallType <= enUserInfoCallType::CheckLink) Unregister();
}

void NSocialBase::ContinueTitle() {
    using State = NTitleScene::eTitle_State;
    NTitleScene* title = g_pNStage->GetSceneType() == eSCENE_TYPE::Title ? NTitleScene::GetRunning() : nullptr;
    if (title && title->GetTitleState() == State::PlatformSignIn) title->SetTitleState(State::LoadCharts);
}

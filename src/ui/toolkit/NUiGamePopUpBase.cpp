#include "ui/toolkit/NUiGamePopUpBase.h"

#include "battle/stage/NStage.h"
#include "core/NLobby.h"
#include "data/GameText.h"
#include "ui/popups/battle/NUiGamePopUpDamage.h"
#include "ui/popups/battle/NUiGamePopUpResult.h"
#include "ui/popups/raid/NUiGamePopUpRaidResult.h"
#include "ui/popups/reward/NUiGamePopUpGotchaResult.h"
#include "ui/popups/script/NScript.h"
#include "ui/popups/script/NUiGamePopUpOpening.h"
#include "ui/popups/script/NUiGamePopUpScript.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/PopUpTraits.h"
#include "ui/toolkit/PopUpTutorials.h"

namespace {

enum Text { kQuitTitle = 243, kQuitQuestion = 244 };
enum TitleString { kLeaveTitle = 2, kLeaveQuestion = 3 };

NUiGame::eUI_OPEN_TYPE ChooseOpenType(ePOPUP_TYPE type) {
    const bool singleDraw = type == ePOPUP_TYPE::GotchaResult && !g_pNLobby->GetGotchaResult(1);
    return singleDraw ? NUiGame::eUI_OPEN_TYPE::Fade : GetPopUpTraits(type).openType;
}

// Its words come from the title's strings, since a blocking popup may show before the other charts are loaded.
void AskToLeave() {
    if (g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::AskQuit)) {
        g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::AskQuit);
    } else if (!g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::AskQuitAtTitle)) {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskQuitAtTitle, TitleText(kLeaveTitle), TitleText(kLeaveQuestion));
    }
}

// A story can be skipped; the only way out of a tutorial is to quit.
bool SkipScript(NUiGamePopUpScript* dialogue) {
    if (g_pNScript->GetTutorialID() < NScript::kFirstStoryId) {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskQuit, kQuitTitle, kQuitQuestion);
        return false;
    }
    if (dialogue) dialogue->OnSkipUp();
    return true;
}

void LeaveResult(NUiGamePopUpResult* result) {
    if (!result || !result->IsRevealFinished() || g_pNScript->GetIsPlayScript()) return;
    const eGAME_MODE mode = g_pNStage->GetGameMode();
    if (mode == eGAME_MODE::World || mode == eGAME_MODE::Invade) {
        result->OnGetWorldBtnUp();
    } else {
        result->OnGetLobbyBtnUp();
    }
}

}  // namespace

NUiGamePopUpBase::NUiGamePopUpBase() {
    m_bKeepAttached = true;
}

// A scene switch may cut an animation short, which would leave the input gate shut.
NUiGamePopUpBase::~NUiGamePopUpBase() {
    if (m_bOpen) LockInput(false);
}

bool NUiGamePopUpBase::Init(ePOPUP_TYPE type, engine::Node* parent) {
    m_ePopUpType = type;
    m_eOpenType = ChooseOpenType(type);
    if (!NUiGame::Init(parent) || !Load(GetPopUpTraits(type).layout)) return false;
    CustomizeByType();
    m_bOpen = true;
    setVisible(false);
    SetUiVisible(true, parent);
    return true;
}

// A popup that has closed stays closed: a close asked for again on the way, once it is over, would start a second
// animation that shuts the input gate, and the manager removes the popup before that could end.
void NUiGamePopUpBase::SetUiVisible(bool show, engine::Node* parent) {
    if (!show && !m_bOpen) return;
    NUiGame::SetUiVisible(show, parent);
    if (show) m_bOpen = true;
}

// An animation that is cut short here would never open the input gate that it shut.
void NUiGamePopUpBase::Clear() {
    if (IsOpening(this) || IsClosing(this)) LockInput(false);
    removeFromParent();
}

void NUiGamePopUpBase::OnCompleteOpen() {
    AdvanceTutorialOnOpen(*this);
}

void NUiGamePopUpBase::OnCompleteClose() {
    m_bOpen = false;
    NUiGame::OnCompleteClose();
    AdvanceTutorialOnClose(*this);
}

bool NUiGamePopUpBase::IsBackKeyClose() {
    switch (GetPopUpTraits(m_ePopUpType).backKey) {
        case eBACK_KEY_RULE::Close: return true;
        case eBACK_KEY_RULE::Blocking: AskToLeave(); return false;
        case eBACK_KEY_RULE::CloseAfterReveal: {
            const auto* draws = dynamic_cast<NUiGamePopUpGotchaResult*>(this);
            return !draws || !draws->IsRevealing();
        }
        case eBACK_KEY_RULE::SkipScript: return SkipScript(dynamic_cast<NUiGamePopUpScript*>(this));
        case eBACK_KEY_RULE::LeaveResult: LeaveResult(dynamic_cast<NUiGamePopUpResult*>(this)); return false;
        case eBACK_KEY_RULE::LeaveDamageRanking:
            if (auto* ranking = dynamic_cast<NUiGamePopUpDamage*>(this)) ranking->OnCloseUp();
            return false;
        case eBACK_KEY_RULE::SkipOpening:
            if (auto* opening = dynamic_cast<NUiGamePopUpOpening*>(this)) opening->OnSkipUp();
            return true;
        case eBACK_KEY_RULE::LeaveRaidResult:
            if (auto* result = dynamic_cast<NUiGamePopUpRaidResult*>(this)) result->OnGetLobbyBtnUp();
            return false;
    }
    return true;
}

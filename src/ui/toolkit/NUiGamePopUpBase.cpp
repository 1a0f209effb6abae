#include "ui/toolkit/NUiGamePopUpBase.h"

#include "core/NLobby.h"
#include "data/GameText.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/PopUpTraits.h"
#include "ui/toolkit/PopUpTutorials.h"

namespace {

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
    if (GetPopUpTraits(m_ePopUpType).backKey == eBACK_KEY_RULE::Close) return true;
    AskToLeave();
    return false;
}

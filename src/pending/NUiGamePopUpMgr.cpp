/*
 * Provides the base behaviour of screens and popups together with the popup manager singleton.
 * AddPopUp creates a base popup, tags it with its type and attaches it as a child of the manager;
 * Clear detaches all children. GetPopUp and ClosePopUp do not consult those tags, so the pointer
 * from AddPopUp is the handle to keep.
 */
#include "ui/toolkit/NUiGamePopUpMgr.h"

#include "ui/toolkit/CommonPopUps.h"

NUiGame::NUiGame() = default;
// Screens that call this first and stop on false, as NUiGameLobby does, go no further.
bool NUiGame::Init(engine::Node*) {
    return false;
}
void NUiGame::SetUiVisible(bool, engine::Node*) {}
void NUiGame::setOpacity(std::uint8_t) {}
void NUiGame::OnCompleteClose() {}
void NUiGame::OnEndUiOpen(engine::Node*) {}
void NUiGame::OnEndUiClose(engine::Node*) {}

NUiGamePopUpBase::NUiGamePopUpBase() = default;
NUiGamePopUpBase::~NUiGamePopUpBase() = default;
bool NUiGamePopUpBase::Init(ePOPUP_TYPE, engine::Node*) {
    return false;
}
void NUiGamePopUpBase::SetUiVisible(bool, engine::Node*) {}
void NUiGamePopUpBase::Clear() {}
void NUiGamePopUpBase::OnCompleteOpen() {}
void NUiGamePopUpBase::OnCompleteClose() {}

// Ignores the string, so building one from nullptr is harmless; the two-argument AddPopUp depends
// on that.
PopUpText::PopUpText(const char*) {}

NUiGamePopUpMgr* const g_pNPopUpMgr = NUiGamePopUpMgr::GetInstance();

// Popup pointers returned earlier may dangle after this, because the child list was what kept
// those popups alive.
void NUiGamePopUpMgr::Clear() {
    removeAllChildren();
}
void NUiGamePopUpMgr::Update(float) {}
// Adding the same type twice gives two children with equal tags, since nothing looks for an
// existing one. Neither text is used, and popup Init is not called.
NUiGamePopUpBase* NUiGamePopUpMgr::AddPopUp(ePOPUP_TYPE type, const PopUpText&, const PopUpText&) {
    const auto popup = engine::Make<NUiGamePopUpBase>();
    popup->setTag(static_cast<int>(type));
    // Must happen before the return: the local handle lets go at the end of the function, and the
    // raw pointer handed back then relies on the child list to keep the popup alive.
    addChild(popup);
    return popup;
}
NUiGamePopUpBase* NUiGamePopUpMgr::AddPopUp(ePOPUP_TYPE type, const PopUpText& contents) {
    // The nullptr becomes an untitled PopUpText. Three arguments select the overload above, so
    // this does not call itself.
    return AddPopUp(type, nullptr, contents);
}
// Returns null even for a type just added through AddPopUp.
NUiGamePopUpBase* NUiGamePopUpMgr::GetPopUp(ePOPUP_TYPE) const {
    return nullptr;
}
void NUiGamePopUpMgr::ClosePopUp(ePOPUP_TYPE) {}

// Opens no popup and reports no answer, so whatever waits for a confirmation is not triggered.
void AskToConfirm(ePOPUP_TYPE, const PopUpText&, const PopUpText&, std::int64_t, std::optional<std::int64_t>) {}

#include "ui/toolkit/NUiGamePopUpMgr.h"

#include <algorithm>

#include "battle/stage/NStage.h"
#include "core/ToInt.h"
#include "data/GameText.h"
#include "engine/scene/Director.h"
#include "ui/toolkit/PopUpTraits.h"

using engine::Retained;

NUiGamePopUpMgr* const g_pNPopUpMgr = NUiGamePopUpMgr::GetInstance();

PopUpText::PopUpText(const char* text) {
    if (text) m_Text = text;
}

PopUpText::PopUpText(int stringId) : m_Text(GameText(stringId)) {}

// A popup that is still open at exit opens the stage's input gate, so the stage must be built first and end last.
NUiGamePopUpMgr::NUiGamePopUpMgr() {
    NStage::GetInstance();
}

NUiGamePopUpMgr::~NUiGamePopUpMgr() {
    Clear();
}

// Sized to what the design resolution shows, in which the popups lay out, rather than to the device's pixels.
bool NUiGamePopUpMgr::Init() {
    setContentSize(engine::Director::instance().getVisibleSize());
    onEnter();
    scheduleUpdate();
    return true;
}

void NUiGamePopUpMgr::Clear() {
    removeAllChildren();
}

std::vector<Retained<NUiGamePopUpBase>> NUiGamePopUpMgr::ListPopUps() const {
    std::vector<Retained<NUiGamePopUpBase>> popUps;
    for (engine::Node* child : getChildren()) {
        if (auto* popUp = dynamic_cast<NUiGamePopUpBase*>(child)) popUps.emplace_back(popUp);
    }
    return popUps;
}

void NUiGamePopUpMgr::Update(float dt) {
    for (NUiGamePopUpBase* popUp : ListPopUps()) {
        const bool clearedByAnother = popUp->getParent() != this;
        if (clearedByAnother) continue;
        popUp->Update(dt);
        if (!popUp->IsOpen()) popUp->Clear();
    }
}

NUiGamePopUpBase* NUiGamePopUpMgr::AddPopUp(ePOPUP_TYPE type, const PopUpText& contents) {
    return AddPopUp(type, nullptr, contents);
}

NUiGamePopUpBase* NUiGamePopUpMgr::AddPopUp(ePOPUP_TYPE type, const PopUpText& title, const PopUpText& contents) {
    const bool isNew = !IsShowPopUp(type);
    NUiGamePopUpBase* popUp = isNew ? CreatePopUp(type) : GetPopUp(type);
    if (!isNew) popUp->SetUiVisible(true, this);
    popUp->SetTitleText(title.Get());
    if (contents.Get()) popUp->SetContentsText(*contents.Get());
    if (isNew) popUp->UpdateCustomizeByType();
    return popUp;
}

// One whose `Init` fails is removed by the next update.
NUiGamePopUpBase* NUiGamePopUpMgr::CreatePopUp(ePOPUP_TYPE type) {
    const stPopUpTraits& traits = GetPopUpTraits(type);
    const Retained<NUiGamePopUpBase> popUp = traits.create ? traits.create() : engine::Make<NUiGamePopUpBase>();
    addChild(popUp, traits.zOrder, ToInt(type));
    if (!popUp->Init(type, this)) popUp->MarkClosed();
    return popUp;
}

// A closing popup and its replacement share the tag; callers mean the replacement, so it wins over the older one.
NUiGamePopUpBase* NUiGamePopUpMgr::GetPopUp(ePOPUP_TYPE type) const {
    NUiGamePopUpBase* closing = nullptr;
    for (engine::Node* child : getChildren()) {
        auto* popUp = child->getTag() == ToInt(type) ? dynamic_cast<NUiGamePopUpBase*>(child) : nullptr;
        if (!popUp || !popUp->IsOpen()) continue;
        if (!NUiGame::IsClosing(popUp)) return popUp;
        closing = popUp;
    }
    return closing;
}

bool NUiGamePopUpMgr::IsShowPopUp(ePOPUP_TYPE type) const {
    const NUiGamePopUpBase* popUp = GetPopUp(type);
    return popUp && !NUiGame::IsClosing(popUp);
}

void NUiGamePopUpMgr::ClosePopUp(ePOPUP_TYPE type) {
    if (NUiGamePopUpBase* popUp = GetPopUp(type)) popUp->SetUiVisible(false, this);
}

bool NUiGamePopUpMgr::CloseFrontPopUp() {
    const std::vector<Retained<NUiGamePopUpBase>> popUps = ListPopUps();
    const auto front = std::find_if(popUps.rbegin(), popUps.rend(), [](const NUiGamePopUpBase* popUp) {
        return popUp->IsOpen() && !NUiGame::IsOpening(popUp);
    });
    if (front == popUps.rend()) return false;
    // A popup on its way out has had its answer and takes the key without a second one, which would run its buttons
    // again: a result's world button after its lobby button, for a screen that has gone meanwhile.
    if (NUiGame::IsClosing(*front)) return true;
    if ((*front)->IsBackKeyClose()) (*front)->SetUiVisible(false, this);
    return true;
}

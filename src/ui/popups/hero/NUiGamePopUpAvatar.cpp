/*
 * Lists the player's heroes under class tabs and sends the avatar choice with the OK button. A tab
 * sets the list's class filter and updates the list. The choice itself is not kept here: OnCloseUp
 * reads it from the player model.
 */
#include "ui/popups/hero/NUiGamePopUpAvatar.h"

#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/heroes/ClassTabs.h"

namespace {

// The layout is shared with the experience potions.
enum Tag {
    kFirstTab = 3,
    kHeroList = 23,
    kPotionFooter = 70,
    kAvatarFooter = 77,
    kHint = 78,
    kOkButton = 79,
    kOkCaption = 81,
};
enum Text { kOk = 13, kChooseAvatar = 363 };

constexpr int kHintFontSize = 24;
constexpr int kAvatarTutorial = 30;

}  // namespace

void NUiGamePopUpAvatar::CustomizeByType() {
    AddClassTabs(m_HeroTabs, *this, kFirstTab);
    m_HeroTabs.BindTaps(*this, &NUiGamePopUpAvatar::SetSelectHeorMenu);

    m_UiScrollChar->Init(this, kHeroList);
    m_UiScrollChar->CreateItem();

    SetCaptions({{kHint, kChooseAvatar}, {kOkCaption, kOk}});
    SetFontSize(FindText(kHint), kHintFontSize);
    BindTap(kOkButton, &NUiGamePopUpAvatar::OnCloseUp);
    // The layout holds a footer for each of its two uses, so one has to be hidden.
    Hide(Find(kPotionFooter));
    Show(Find(kAvatarFooter));
}

void NUiGamePopUpAvatar::SetUiVisible(bool show, engine::Node* parent) {
    // The list is updated before the base shows the popup, so it does not appear with old
    // contents.
    if (show) UpdateHero();
    NUiGamePopUpBase::SetUiVisible(show, parent);
}

void NUiGamePopUpAvatar::OnCompleteOpen() {
    NUiGamePopUpBase::OnCompleteOpen();
    // The tutorial waits until the popup has opened, and is skipped once the player has its event
    // id.
    if (!g_pNMyInfo->GetIsEventID(kAvatarTutorial)) g_pNScript->PlayScriptTutorial(kAvatarTutorial);
}

void NUiGamePopUpAvatar::SetSelectHeorMenu(int tab) {
    // When the tab bar does not take the selection, the filter and the list stay as they are.
    if (!m_HeroTabs.Select(tab)) return;
    m_UiScrollChar->m_nClassFilter = ClassFilterOfTab(tab);
    UpdateHero();
}

void NUiGamePopUpAvatar::UpdateHero() {
    m_UiScrollChar->UpdateList();
}

void NUiGamePopUpAvatar::RefreshHero() {
    m_UiScrollChar->ReUpdateList();
}

// The reply closes the popup.
void NUiGamePopUpAvatar::OnCloseUp() {
    g_Http->SendSetAvatarIDReq(g_pNMyInfo->m_nAvatarID);
}

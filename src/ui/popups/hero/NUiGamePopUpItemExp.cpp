/*
 * Gathers the potions fed to each hero and reports them to the server in one request.
 * AddUseItemInfo collects the uses and restarts a countdown, UpdateSendTick runs it down, and
 * SendPendingUses sends the collected uses and empties them. Hiding the popup stops the ticks and
 * sends what is left. The heroes are shown by a scroll list, which the class tabs filter.
 */
#include "ui/popups/hero/NUiGamePopUpItemExp.h"

#include "core/Containers.h"
#include "state/NMyInfo.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/heroes/ClassTabs.h"

namespace {

// The layout is shared with the avatar.
enum Tag {
    kFirstTab = 3,
    kHeroList = 23,
    kPotionFooter = 70,
    kPotionIcon = 71,
    kPotionCount = 72,
    kHint = 73,
    kCloseButton = 74,
    kCloseCaption = 76,
    kAvatarFooter = 77,
};
enum Text { kClose = 330, kFeedHint = 600 };

constexpr int kPotionTutorial = 52;
constexpr int kPotionOpenedKey = 55;

}  // namespace

void NUiGamePopUpItemExp::CustomizeByType() {
    AddClassTabs(m_HeroTabs, *this, kFirstTab);
    m_HeroTabs.BindTaps(*this, &NUiGamePopUpItemExp::SetSelectHeorMenu);

    m_UiScrollChar->Init(this, kHeroList);
    m_UiScrollChar->CreateItem();

    m_UiTextCount = FindText(kPotionCount);
    SetCaptions({{kHint, kFeedHint}, {kCloseCaption, kClose}});
    BindTap(kCloseButton, &NUiGamePopUpBase::Close);
    // The layout holds both footers, so each popup that uses it has to pick its own.
    Show(Find(kPotionFooter));
    Hide(Find(kAvatarFooter));
}

void NUiGamePopUpItemExp::SetUiVisible(bool show, engine::Node* parent) {
    if (show) {
        UpdateHero();
    } else {
        // Whatever was fed reaches the server before the popup goes, and a button still held feeds no more after it.
        unschedule(&NUiGamePopUpItemExp::UpdateSendTick);
        unschedule(&NUiGamePopUpItemExp::OnSlotBtnDownTimeTick);
        SendPendingUses();
    }
    NUiGamePopUpBase::SetUiVisible(show, parent);
}

void NUiGamePopUpItemExp::OnCompleteOpen() {
    NUiGamePopUpBase::OnCompleteOpen();
    // The script is released once opening is complete, and for tutorial 52 alone; another running
    // script is left as it is.
    if (g_pNScript->GetIsPlayScript() && g_pNScript->GetTutorialID() == kPotionTutorial) {
        g_pNScript->SetPause(false, kPotionOpenedKey, -1);
    }
}

void NUiGamePopUpItemExp::SetSelectHeorMenu(int tab) {
    if (!m_HeroTabs.Select(tab)) return;
    // The filter is set before the rebuild, so that the list is filled for the new class.
    m_UiScrollChar->m_nClassFilter = ClassFilterOfTab(tab);
    UpdateHero();
}

void NUiGamePopUpItemExp::UpdateHero() {
    m_UiScrollChar->UpdateList();
}

void NUiGamePopUpItemExp::RefreshHero() {
    m_UiScrollChar->ReUpdateList();
}

void NUiGamePopUpItemExp::SetSelectItemSID(int serial) {
    const stItemInfo* potion = g_pNMyInfo->GetItemInfoSID(serial);
    // An unknown serial leaves the earlier potion, its picture and its count in place.
    if (!potion) return;
    m_nItemSID = serial;
    NUiHelper::SetEquipItemImg(Find(kPotionIcon), potion->nID);
    SetNumber(m_UiTextCount, potion->nCount);
}

void NUiGamePopUpItemExp::UpdateItemCount() {
    if (const stItemInfo* potion = g_pNMyInfo->GetItemInfoSID(m_nItemSID)) SetNumber(m_UiTextCount, potion->nCount);
}

void NUiGamePopUpItemExp::AddUseItemInfo(int heroId, int count) {
    // Uses are kept as one entry per hero: 3 potions and then 2 for the same hero become one entry
    // of 5.
    if (stUseExpInfo* use = FindIf(m_vecUseInfo, [&](const stUseExpInfo& pending) { return pending.nHID == heroId; })) {
        use->nCount += count;
    } else {
        m_vecUseInfo.push_back({heroId, count});
    }
    // Each use puts the report off again.
    m_fSendTime = kSendDelay;
    // Uses at 0 and at 1.5 seconds are thus reported together at about 3.5 seconds. The check
    // keeps a tick that already runs from being scheduled again.
    if (!isScheduled(&NUiGamePopUpItemExp::UpdateSendTick)) schedule(&NUiGamePopUpItemExp::UpdateSendTick);
}

void NUiGamePopUpItemExp::UpdateSendTick(float dt) {
    m_fSendTime -= dt;
    if (m_fSendTime > 0) return;
    m_fSendTime = 0;
    SendPendingUses();
}

void NUiGamePopUpItemExp::SendPendingUses() {
    // The tick stays scheduled after a report, so while nothing new is fed, each later one ends
    // here without a request.
    if (m_vecUseInfo.empty()) return;
    g_Http->SendUseExpPotionReq(m_nItemSID, m_vecUseInfo);
    m_vecUseInfo.clear();
}

void NUiGamePopUpItemExp::OnSlotBtnDownTimeTick(float dt) {
    m_UiScrollChar->OnSlotBtnDownTimeTick(dt);
}

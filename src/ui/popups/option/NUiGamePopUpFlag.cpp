/*
 * Five area tabs drive one flag list: picking a tab writes the area into the list and refreshes
 * it. The pick itself lives in m_nSelectFlagID, which starts as the player's current nation. The
 * done button stores and sends it only if it differs, while the close button leaves the nation
 * alone.
 */
#include "ui/popups/option/NUiGamePopUpFlag.h"

#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lists/NUiScrollFlag.h"
#include "ui/lists/NUiScrollList.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/popups/script/NScript.h"

namespace {
enum Tag { kFirstAreaTab = 3, kTitle = 24, kFlagView = 25, kDoneButton = 40, kDoneCaption = 42, kCloseButton = 43 };
enum Text { kOk = 13, kChooseFlag = 752, kFirstAreaName = 1401 };

constexpr int kAreaCount = 5;
constexpr int kTabTagStep = 3;
constexpr int kRowPoolCount = 10;
constexpr int kFlagTutorial = 46;
}  // namespace

void NUiGamePopUpFlag::CustomizeByType() {
    SetCaptions({{kTitle, kChooseFlag}, {kDoneCaption, kOk}});
    for (int area = 0; area < kAreaCount; ++area) {
        // Area 2 has its tab at tag 3 + 2 * 3 = 9 and its name in text 1403.
        m_AreaTabs.Add(*this, kFirstAreaTab + area * kTabTagStep, kFirstAreaName + area);
    }
    m_AreaTabs.BindTaps(*this, &NUiGamePopUpFlag::SetSelectStatusMenu);
    BindTap(kDoneButton, &NUiGamePopUpFlag::OnDoneBtnUp);
    BindTap(kCloseButton, &NUiGamePopUpBase::Close);
    m_Scroll = CreateList<NUiScrollFlag>(*this, {kFlagView, kRowPoolCount});
    m_nSelectFlagID = g_pNMyInfo->m_nNation;
}

void NUiGamePopUpFlag::SetUiVisible(bool show, engine::Node* parent) {
    NUiGamePopUpBase::SetUiVisible(show, parent);
    // Each showing starts at the first area, whichever area the current flag belongs to.
    if (show) SetSelectStatusMenu(0);
}

void NUiGamePopUpFlag::OnCompleteOpen() {
    NUiGamePopUpBase::OnCompleteOpen();
    if (!g_pNMyInfo->GetIsEventID(kFlagTutorial)) g_pNScript->PlayScriptTutorial(kFlagTutorial);
}

void NUiGamePopUpFlag::SetSelectStatusMenu(int area) {
    if (!m_Scroll || !m_AreaTabs.Select(area)) return;
    m_Scroll->m_nArea = area;
    m_Scroll->UpdateList();
}

void NUiGamePopUpFlag::OnDoneBtnUp() {
    if (m_nSelectFlagID != g_pNMyInfo->m_nNation) {
        g_pNMyInfo->m_nNation = m_nSelectFlagID;
        // The request takes no argument, so the new nation is stored before it is sent.
        g_Http->SendSetNationReq();
        if (NUiGameLobby* hub = screens::LobbyHub()) hub->UpdateFlag();
    }
    Close();
}

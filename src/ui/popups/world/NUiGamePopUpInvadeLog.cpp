/*
 * Creates the list at the first UpdateInfo, not at set-up, and refreshes that same list
 * afterwards. The tutorial waits until the popup has finished opening.
 */
#include "ui/popups/world/NUiGamePopUpInvadeLog.h"

#include "state/NMyInfo.h"
#include "ui/lists/NUiScrollInvadeLog.h"
#include "ui/lists/NUiScrollList.h"
#include "ui/popups/script/NScript.h"

namespace {
enum Tag { kTitle = 5, kLogView = 7, kOkButton = 25, kOkCaption = 27 };
enum Text { kOk = 13, kInvasionLog = 612 };

constexpr int kInvasionLogTutorial = 36;
}  // namespace

void NUiGamePopUpInvadeLog::CustomizeByType() {
    SetCaptions({{kTitle, kInvasionLog}, {kOkCaption, kOk}});
    BindTap(kOkButton, &NUiGamePopUpBase::Close);
}

void NUiGamePopUpInvadeLog::UpdateInfo() {
    // A second reply refills the rows that there are; building them again would show each twice.
    if (!m_Scroll) m_Scroll = CreateList<NUiScrollInvadeLog>(*this, kLogView);
    m_Scroll->UpdateList();
}

void NUiGamePopUpInvadeLog::OnCompleteOpen() {
    NUiGamePopUpBase::OnCompleteOpen();
    // Checked at every opening, so the tutorial is offered until the player's state holds its
    // event.
    if (!g_pNMyInfo->GetIsEventID(kInvasionLogTutorial)) g_pNScript->PlayScriptTutorial(kInvasionLogTutorial);
}

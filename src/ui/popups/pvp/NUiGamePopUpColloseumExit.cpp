/*
 * Fills the countdown popup and takes its number through SetTime; hiding it through SetUiVisible
 * also resets the stage's exit time.
 */
#include "ui/popups/pvp/NUiGamePopUpColloseumExit.h"

#include "battle/stage/NStage.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiNumberPane.h"

namespace {
enum Tag { kCloseButton = 3, kCancelCaption = 5, kLeaving = 8, kSecondsWord = 9, kSeconds = 10 };
enum Text { kCancel = 14, kLeavingIn = 357, kSecondsLeft = 364 };

// Negative, so that it differs from a countdown that has run down to 0.
constexpr float kNoCountdown = -1;
}  // namespace

void NUiGamePopUpColloseumExit::CustomizeByType() {
    SetCaptions({{kCancelCaption, kCancel}, {kLeaving, kLeavingIn}, {kSecondsWord, kSecondsLeft}});
    BindTap(kCloseButton, &NUiGamePopUpBase::Close);
    m_UiNumTime = Find<NUiNumberPane>(kSeconds);
}

void NUiGamePopUpColloseumExit::SetTime(int seconds) {
    SetNumber(m_UiNumTime, seconds + 1);
}

void NUiGamePopUpColloseumExit::SetUiVisible(bool show, engine::Node* parent) {
    // Only hiding touches the stage; showing leaves its time as it is.
    if (!show) g_pNStage->SetColloseumExitTime(kNoCountdown);
    NUiGamePopUpBase::SetUiVisible(show, parent);
}

/*
 * Discards battle results and hero details, and takes no action on the world and lobby buttons.
 */
#include "ui/popups/battle/NUiGamePopUpResult.h"

// Stays false after SetVisibleResult as well, so a caller that waits for true keeps waiting.
bool NUiGamePopUpResult::IsRevealFinished() const {
    return false;
}
void NUiGamePopUpResult::OnGetWorldBtnUp() {}
void NUiGamePopUpResult::OnGetLobbyBtnUp() {}
void NUiGamePopUpResult::SetResult(const stBattleResult&) {}
void NUiGamePopUpResult::SetResultCharInfo(int, const stResultCharInfo&) {}
void NUiGamePopUpResult::SetVisibleResult(bool, bool) {}

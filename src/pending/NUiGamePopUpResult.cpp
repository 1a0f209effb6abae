#include "ui/popups/battle/NUiGamePopUpResult.h"

bool NUiGamePopUpResult::IsRevealFinished() const {
    return false;
}
void NUiGamePopUpResult::OnGetWorldBtnUp() {}
void NUiGamePopUpResult::OnGetLobbyBtnUp() {}

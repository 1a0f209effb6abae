// The outcome of a battle, revealed step by step.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpResult : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Result;

    // Whether the reveal has reached its last step, at which everything is shown.
    bool IsRevealFinished() const;

    void OnGetWorldBtnUp();
    void OnGetLobbyBtnUp();
};

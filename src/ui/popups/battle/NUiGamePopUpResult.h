// The outcome of a battle, revealed step by step.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

struct stBattleResult;

class NUiGamePopUpResult : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Result;

    // Whether the reveal has reached its last step, at which everything is shown.
    bool IsRevealFinished() const;

    void OnGetWorldBtnUp();
    void OnGetLobbyBtnUp();
    struct stResultCharInfo {
        int nID = 0;
        int nLevelBefore = 0;
        int nLevelAfter = 0;
        int nExpBefore = 0;
        int nExpAfter = 0;
    };

    // Both come before `SetVisibleResult`. A slot outside the five is ignored.
    void SetResult(const stBattleResult& result);
    void SetResultCharInfo(int slot, const stResultCharInfo& hero);
    void SetVisibleResult(bool show, bool win);
};

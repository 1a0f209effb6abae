// The outcome of a boss raid.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpRaidResult : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::RaidResult;

    void SetVisibleResult(bool show, bool win);
};

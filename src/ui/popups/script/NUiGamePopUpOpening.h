// The prologue.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpOpening : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Opening;

    void OnSkipUp();
};

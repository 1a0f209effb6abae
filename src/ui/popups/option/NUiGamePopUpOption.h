// The settings popup.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpOption : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Option;

    // Shows whether the account is linked to Facebook.
    void SetFaceBook();
};

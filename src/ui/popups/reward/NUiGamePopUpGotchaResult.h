// What a gacha draw has given, revealed one result after another.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpGotchaResult : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::GotchaResult;

    bool IsRevealing() const;
};

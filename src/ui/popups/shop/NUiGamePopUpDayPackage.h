// A package that is on offer today.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpDayPackage : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::DayPackage;

    // The lobby's offer, and the shop's.
    enum class Offer { First = 2, Second = 3 };

    void UpdateInfo(Offer offer);
};

// A package that is on offer today, which the player may ask not to see again until tomorrow.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpDayPackage : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::DayPackage;

    // The lobby's offer, and the shop's.
    enum class Offer { First = 2, Second = 3 };

    // Closes the popup when that offer has no package.
    void UpdateInfo(Offer offer);
    bool IsNotToday() const { return m_bTodayNo; }

private:
    void CustomizeByType() override;
    void OnTodayNoUp();
    void OnCloseUp();

    bool m_bTodayNo = false;
    Offer m_eOffer = Offer::First;
};

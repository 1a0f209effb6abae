// Raises the selected hero's enhance level, for gold or for gems.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpHeroEnhance : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::HeroEnhance;

    // Shows the selected hero's next enhance level and its prices.
    void SetInfo();
    void PlayOverAni(bool success);
    // Whether a failed attempt found no level to take away.
    void SetLevelKept(bool kept) { m_bLevelKept = kept; }

private:
    bool m_bLevelKept = false;
};

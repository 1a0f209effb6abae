// The four heroes that defend a city: the player's own, or those of the city to be invaded.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpDefender : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Defender;

    enum class eDEFENDER_TYPE { Own = 0, Target = 1 };

    eDEFENDER_TYPE GetType() const { return m_eType; }

private:
    void CustomizeByType() override;

    eDEFENDER_TYPE m_eType = eDEFENDER_TYPE::Own;
};

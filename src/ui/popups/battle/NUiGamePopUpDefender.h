// The four heroes that defend a city: the player's own, or those of the city to be invaded.
#pragma once

#include "state/records/HeroRecords.h"
#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpDefender : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Defender;

    enum class eDEFENDER_TYPE { Own = 0, Target = 1 };

    eDEFENDER_TYPE GetType() const { return m_eType; }
    using Heroes = std::array<stCharInfo, kPartySize>;
    // `heroes` is the target's team; null for the player's own.
    void SetType(eDEFENDER_TYPE type, const Heroes* heroes);
    void UpdateDefenderSelect(const Heroes* heroes);

private:
    void CustomizeByType() override;

    eDEFENDER_TYPE m_eType = eDEFENDER_TYPE::Own;
};

// The four heroes that defend a city: the player's own, or those of the city to be invaded.
#pragma once

#include "state/records/HeroRecords.h"
#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/heroes/DefenderSlots.h"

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
    void OnCompleteOpen() override;
    void OnCompleteClose() override;

    void ArrangeForOwnTeam();
    void ArrangeForTarget();
    const stCharInfo* FindDefender(int slot, const Heroes* heroes) const;

    void OnDefenderDoneUp();
    void OnDefenderSelectUp();
    void OnDefCharSlotUp();
    void OnGoBattleUp();
    void OnGoSearchUp();

    DefenderSlots m_Slots;
    eDEFENDER_TYPE m_eType = eDEFENDER_TYPE::Own;
    // The search starts once the popup has closed.
    bool m_bSearchAgain = false;
};

// The popup in which a party or a defence team is put together.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpReady : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Ready;

    enum class eREADY_TYPE {
        World = 0,
        ArenaDefense = 1,
        Cave = 2,
        HellGate = 3,
        Arena = 4,
        Colloseum = 5,
        CityDefense = 6,
        DayPvPDefense = 7,
        Invade = 8,
        Mercenary = 9,
        GuildBattle = 10,
        SingleMode = 11,
        WeekBattle = 12,
        DayPvP = 13,
        RaidQuickJoin = 14,
        RaidCreateRoom = 15,
        RaidEnterRoom = 16,
    };

    // Refills the hero list (UpdateList) of the open popup; does nothing when none is open.
    static void RefreshOpenHeroList();

    void UpdateAutoStageBtn();

    void SetReadyType(eREADY_TYPE type);
    eREADY_TYPE GetReadyType() const { return m_eReadyType; }
    void UpdateResetSingleCount();

private:
    eREADY_TYPE m_eReadyType = eREADY_TYPE::World;
};

// The rooms, members and results of a boss raid.
#pragma once

#include <cstdint>
#include <string>

#include "state/records/HeroRecords.h"

struct stRaidPartyInfo {
    stHeroInfo HeroInfo;  // its nUID is the member
    bool bHost = false;
    bool bReady = false;        // pressed ready; a new host is ready, and stays so after handing on
    bool bBattleReady = false;  // has spawned the monsters
    bool bOut = false;          // left after the start
};

struct stRaidRoomInfo {
    int nRoomID = 0;  // the lobby's room number, one above NRaidInfo::m_nRoomID
    int nValue = 0;
    std::string strTitle;
    std::string strText;
    bool bLock = false;  // has a password
    int nRaidID = 0;
};

// One entry of the raid-end message.
struct stDamage {
    std::int32_t nUID = 0;
    std::int32_t nDamage = 0;
};
static_assert(sizeof(stDamage) == 8);

struct stRaidResutInfo {
    int nUID = 0;
    int nDamage = 0;  // the member's share, in percent
};

// What a battle did for the player, as its result popup shows it.
#pragma once

#include "core/enums/eREWARD_TYPE.h"

struct stBattleResult {
    int nLevelBefore = 0;
    int nLevelAfter = 0;
    int nExpBefore = 0;  // within the level, as is the next
    int nExpAfter = 0;
    int nAddGold = 0;
    int nAddExp = 0;  // also for each hero

    int nColloseumStone = 0;
    int nColloseumKill = 0;
    int nStar = 0;  // in single mode

    // The hell gate announces these after the reveal: the soul stones gained, and what a ticket drew.
    int nAddSoulStone = 0;
    int nRewardID = -1;
    eREWARD_TYPE eRewardType = eREWARD_TYPE::None;
    int nRewardCount = 0;

    bool bFirstCity = false;  // its conquest leads on to a tutorial
};

// The stages that a battle goes through.
#pragma once

enum class eGAME_STATE {
    None = -1,
    RaidWaiting = 0,  // the party waits for the boss to appear
    Start = 1,
    StageTitle = 2,
    Go = 3,  // the party walks on to the next zone
    ZoneBattleBegin = 4,
    Fighting = 5,
    ZoneCleared = 6,
    Defeat = 7,          // time over, given up or all dead; leads to Lose
    AllEnemiesDead = 8,  // leads to Win
    Win = 9,
    Lose = 10,
};

// Holds the battle interface while a battle runs.
#pragma once

class NUiGameBattle;

class NUiGameBattleMgr {
public:
    NUiGameBattle* getUiGameBattle() const;
};

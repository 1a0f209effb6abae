// Holds the battle interface while a battle runs.
#pragma once

#include <string>

class NUiGameBattle;

class NUiGameBattleMgr {
public:
    NUiGameBattle* getUiGameBattle() const;
    bool Init();
    void Clear();
    void Update(float dt);
    void SetZoneClearTime(float seconds);
    void PlayGoAni(bool show);
    void ClearZone(int zoneIndex);
    void SetDropGold(int from, int to);
    void SetDropItem();
    void PlayStageTitle(const std::string& text);
    void SetCombo(int combo);
};

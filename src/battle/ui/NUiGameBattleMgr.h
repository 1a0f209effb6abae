// Holds the battle interface while a battle runs.
#pragma once

#include <string>

class NUiGameBattle;
enum class HpState;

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
    // `key` is the member's user id in a raid, else its hero id.
    void SetHp(int hp, int maxHp, int key, HpState state);
    void SetSp(int sp, int maxSp, int key);
    void SetEnemyHp(int hp, int maxHp, int slot);
    void SetQuickItemCount(int slot, int count);
    void SetQuickCooltime(int index, float seconds, bool isSkill, float startRate);
    void PlayRegenAlram(bool onRight);
};

// Holds the battle interface while a battle runs, and passes the battle's news on to it. Without an interface every
// call does nothing, so no caller has to ask.
#pragma once

#include <string>

#include "engine/base/Ref.h"

class NUiGameBattle;
enum class HpState;

class NUiGameBattleMgr {
public:
    NUiGameBattle* getUiGameBattle() const { return m_UiGameBattle; }

    // Both need the stage's interface node.
    bool Init();
    void Clear();
    void Update(float dt);

    // `key` is the member's user id in a raid, else its hero id.
    void SetHp(int hp, int maxHp, int key, HpState state);
    void SetSp(int sp, int maxSp, int key);
    void SetEnemyHp(int hp, int maxHp, int slot);
    void SetQuickItemCount(int slot, int count);
    // `index` counts among the potions or among the skills.
    void SetQuickCooltime(int index, float seconds, bool isSkill, float startRate);
    void SetZoneClearTime(float seconds);
    void ClearZone(int zoneIndex);
    void SetDropGold(int from, int to);
    void SetDropItem();
    void SetCombo(int combo);
    void PlayGoAni(bool show);
    void PlayStageTitle(const std::string& text);
    void PlayRegenAlram(bool onRight);

private:
    engine::Retained<NUiGameBattle> m_UiGameBattle;
};

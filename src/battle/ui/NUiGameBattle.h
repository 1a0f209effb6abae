// The interface laid over every battle.
#pragma once

#include "engine/scene/Node.h"
#include "state/records/ChatRecords.h"

class NUiPane;

class NUiGameBattle : public engine::Node {
public:
    void OnAutoUp();

    void SetLobbyChatMsg(const std::string& label, const std::string& name, const std::string& message,
                         eLANGUAGE_TYPE language, ChatType type, bool fromTop);
    void InitStatus();
    void InitSkillIcon();
    void SetPause(bool pause);
    void TogglePauseColloseum();
    void PlayCoolTimeEffect(int index, bool isSkill);
    void UpdateWave(int current, int total);
    void SetBossBarHp(int hp, int maxHp);
    void OnBossMonsterDie();
    void RaidStartFadeInProc();
    void RaidStartFadeOutProc();
    void RaidStartBossShowProc();
    void WeekBattleStartProc();
    NUiPane* getUiPaneGoldIcon() const;
    NUiPane* getUiPaneBoxIcon() const;
    // The players in the colosseum.
    void SetUserCount(int count);
};

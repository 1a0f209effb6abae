/*
 * Takes battle screen updates such as wave, boss HP, cooldown and raid intro steps and discards
 * them. No call depends on an earlier one, because nothing is stored.
 */
#include "battle/ui/NUiGameBattle.h"

void NUiGameBattle::InitStatus() {}
void NUiGameBattle::InitSkillIcon() {}
void NUiGameBattle::SetUserCount(int) {}
void NUiGameBattle::SetLobbyChatMsg(const std::string&, const std::string&, const std::string&, eLANGUAGE_TYPE,
                                    ChatType, bool) {}
// Has no effect on game time or on the screen, and a later toggle has no pause state to flip.
void NUiGameBattle::SetPause(bool) {}
void NUiGameBattle::TogglePauseColloseum() {}
void NUiGameBattle::PlayCoolTimeEffect(int, bool) {}
void NUiGameBattle::UpdateWave(int, int) {}
void NUiGameBattle::SetBossBarHp(int, int) {}
void NUiGameBattle::RaidStartFadeInProc() {}
void NUiGameBattle::RaidStartFadeOutProc() {}
void NUiGameBattle::RaidStartBossShowProc() {}
void NUiGameBattle::WeekBattleStartProc() {}
// Returns null, as does the box icon getter below, so code aiming a drop at either icon must check
// first.
NUiPane* NUiGameBattle::getUiPaneGoldIcon() const {
    return nullptr;
}
NUiPane* NUiGameBattle::getUiPaneBoxIcon() const {
    return nullptr;
}
void NUiGameBattle::OnBossMonsterDie() {}
void NUiGameBattle::OnAutoUp() {}

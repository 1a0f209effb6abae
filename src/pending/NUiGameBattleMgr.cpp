/*
 * Answers null for the battle UI and false from Init, and lets HP, SP, combo, drop and item
 * updates pass without effect.
 */
#include "battle/ui/NUiGameBattleMgr.h"

// NStage::GetUiGameBattle returns this value unchanged, so its callers get null too.
NUiGameBattle* NUiGameBattleMgr::getUiGameBattle() const {
    return nullptr;
}
// Builds no battle UI; getUiGameBattle gives null before and after this call.
bool NUiGameBattleMgr::Init() {
    return false;
}
void NUiGameBattleMgr::Clear() {}
void NUiGameBattleMgr::Update(float) {}
void NUiGameBattleMgr::SetZoneClearTime(float) {}
void NUiGameBattleMgr::PlayGoAni(bool) {}
void NUiGameBattleMgr::ClearZone(int) {}
void NUiGameBattleMgr::SetDropGold(int, int) {}
void NUiGameBattleMgr::SetDropItem() {}
void NUiGameBattleMgr::PlayStageTitle(const std::string&) {}
void NUiGameBattleMgr::SetCombo(int) {}
void NUiGameBattleMgr::SetHp(int, int, int, HpState) {}
void NUiGameBattleMgr::SetSp(int, int, int) {}
void NUiGameBattleMgr::SetEnemyHp(int, int, int) {}
void NUiGameBattleMgr::SetQuickItemCount(int, int) {}
void NUiGameBattleMgr::SetQuickCooltime(int, float, bool, float) {}
void NUiGameBattleMgr::PlayRegenAlram(bool) {}
